/*
 * Owns the process-wide connection KoneksiData and the location of its database file.
 * programFolder and databasePath locate fix.fap; BukaKoneksi upgrades, opens and checks it;
 * TutupKoneksi releases it. endProgram ends the process, except in a test session, where it only
 * records the exit code.
 */
#include "app/shell/koneksi.h"

#include "app/shell/msgbox.h"
#include "app/shell/testhooks.h"
#include "db/dbschema.h"

#include <QCoreApplication>
#include <QDir>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace ravo {

db::Connection KoneksiData;

namespace {

// A function-local static, so it stays empty until setProgramFolder fills it; an empty override
// means the executable's folder.
QString &folderOverride()
{
    static QString folder;
    return folder;
}

// What the program reads and writes; a database without them is not ours.
const char *const kRequired[] = {
    "tUsulan", "tInstansiPelaksana", "tLokasiKegiatan", "tNilaiPembiayaan", "tRencanaKeluarBiaya",
    "tDokTercantum", "tKegiatanLain", "zCekInstansi", "tBentukKegiatan", "tPrioritasBidang",
    "tPropinsi", "tKabKota", "tKL", "tBUMN", "listUsulan", "rptRAVO",
};

} // namespace

QString programFolder()
{
    return folderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : folderOverride();
}

void setProgramFolder(const QString &folder)
{
    folderOverride() = folder;
}

QString databasePath()
{
    return QDir(programFolder()).filePath(QStringLiteral("fix.fap"));
}

bool BukaKoneksi()
{
    // A new object: recordsets still holding the earlier one keep it until
    // they let go.
    KoneksiData = db::Connection();
    const std::string path = databasePath().toStdString();
    try {
        std::string reason;
        // The file is upgraded before it is opened, so the required tables are checked against the
        // upgraded schema.
        if (!db::upgradeDatabase(path, &reason))
            throw db::DbError(SQLITE_CANTOPEN, "Berkas basis data \"" + path + "\" tidak dapat diperbarui: " + reason + ".");
        KoneksiData.open(path);
        for (const char *name : kRequired) {
            if (!KoneksiData.hasTableOrQuery(name))
                throw db::DbError(SQLITE_NOTADB, "Berkas basis data \"" + path + "\" tidak memuat tabel " + name + ".");
        }
        return true;
    } catch (const db::DbError &e) {
        KoneksiData.close();
        MsgBox(QString::number(e.code()) + QLatin1Char('\n') + QString::fromUtf8(e.what()) + QLatin1Char('\n') +
                   QStringLiteral("Please, contact your administrator.") + QLatin1Char('\n') +
                   QStringLiteral("System will be shutdown!!!"),
               16, QStringLiteral("Error"));
        endProgram(1);
        // Reached only when endProgram returns, which happens in a test session.
        return false;
    }
}

void TutupKoneksi()
{
    KoneksiData.close();
    KoneksiData = db::Connection();
}

void endProgram(int code)
{
    if (testhooks::active()) {
        testhooks::detail::recordExit(code);
        return;
    }
    // _Exit runs no destructors or atexit handlers, so the C streams are flushed by hand first.
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace ravo
