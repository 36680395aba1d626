/*
 * Copies the program's database file into a folder the user picks, as data.ravo, and reports the
 * outcome in a message box. PilihFolder asks for the folder, or hands the question to a
 * FolderChooser set beforehand. salinDataRavo copies through a QSaveFile, so nothing replaces the
 * target until the whole source has been read. alasan turns a failed file operation into the
 * reason text the messages show.
 */
#include "app/shell/ekspor.h"

#include "app/shell/koneksi.h"
#include "app/shell/msgbox.h"
#include "platform/db/db.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <utility>

namespace ravo {

namespace {

// Made on first use and shared by PilihFolder and setFolderChooser; it stays empty until a chooser
// is set, so the dialog is used by default.
FolderChooser &chooser()
{
    static FolderChooser f;
    return f;
}

// The reason of a failed file operation in Indonesian, with the system's own
// text after it. Qt gives the text only, so the error number is found again
// from it.
QString alasan(const QFileDevice &file)
{
    const QString system = file.errorString();
    // Tries each error number from 1 to 255 and stops at the first whose system text equals the
    // device's text; with no match, or no meaning for the match, only the generic lead goes before
    // the system text.
    for (int error = 1; error < 256; ++error) {
        if (qt_error_string(error) != system)
            continue;
        const std::string meaning = db::systemFailureMeaning(error);
        if (!meaning.empty())
            return QString::fromStdString(meaning) + QStringLiteral(" (") + system + QLatin1Char(')');
        break;
    }
    return QStringLiteral("kesalahan sistem (") + system + QLatin1Char(')');
}

} // namespace

QString PilihFolder(QWidget *owner)
{
    // A non-empty chooser answers instead of the dialog.
    if (chooser())
        return chooser()(owner);
    // The browse starts at the desktop, as the folder choice has no root of its own.
    QString start = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!QDir(start).exists())
        start = QDir::homePath();
    return QFileDialog::getExistingDirectory(owner, QStringLiteral("C:\\"), start, QFileDialog::ShowDirsOnly);
}

void setFolderChooser(FolderChooser f)
{
    chooser() = std::move(f);
}

bool salinDataRavo(const QString &source, const QString &folder, QString *error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Berkas %1 tidak dapat dibaca: %2").arg(source, alasan(in));
        return false;
    }
    const QString target = QDir(folder).filePath(QStringLiteral("data.ravo"));
    // The target name is fixed; a folder already named data.ravo is refused before QSaveFile tries
    // to write over it.
    if (QFileInfo(target).isDir()) {
        *error = QStringLiteral("Berkas data.ravo tidak dapat dibuat di %1: sudah ada folder bernama data.ravo.").arg(folder);
        return false;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("Berkas data.ravo tidak dapat dibuat di %1: %2").arg(folder, alasan(out));
        return false;
    }
    // Copies in chunks of 1 << 16 bytes; a short write only leaves the loop, and QSaveFile then
    // refuses to commit, so the earlier data.ravo stays.
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            break;
        if (out.write(chunk) != chunk.size())
            break;
    }
    // A read error discards the partial copy with cancelWriting, so the commit below never runs
    // for it.
    if (in.error() != QFileDevice::NoError) {
        out.cancelWriting();
        *error = QStringLiteral("Berkas %1 tidak dapat dibaca: %2").arg(source, alasan(in));
        return false;
    }
    if (!out.commit()) {
        *error = QStringLiteral("Berkas data.ravo tidak dapat disimpan di %1: %2").arg(folder, alasan(out));
        return false;
    }
    return true;
}

void eksporMenuUtama(QWidget *owner)
{
    const QString path = PilihFolder(owner);
    // The connection is closed even when the choice was cancelled.
    TutupKoneksi();
    if (path.isEmpty())
        return;
    QString error;
    if (!salinDataRavo(QDir(programFolder()).filePath(QStringLiteral("xj.mdb")), path, &error)) {
        XMsgBox(QStringLiteral("Ekspor data gagal.\n") + error, 16, QStringLiteral("Kesalahan"));
        return;
    }
    XMsgBox(QStringLiteral("File sudah disimpan.\nFile dapat dilihat pada ") + path +
                QStringLiteral("\nDengan nama file adalah data.ravo"),
            64, QStringLiteral("Ekspor Data"));
}

} // namespace ravo
