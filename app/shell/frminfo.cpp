/*
 * The launcher window: four buttons open the entry wizard and the proposal list, export the
 * database or reset it, and a "Tutup" label ends the program. Esc and the window manager cannot
 * close it; the export, the reset and the label end the program through endProgram. A click on the
 * window's own background opens the institution registration when no institution is registered
 * yet. hapusSemuaData and adaInstansi act on the shared connection KoneksiData.
 */
#include "app/shell/frminfo.h"

#include "app/shell/ekspor.h"
#include "app/shell/frmcekinstansi.h"
#include "app/shell/glintelhost.h"
#include "app/shell/guard.h"
#include "app/shell/koneksi.h"
#include "app/shell/msgbox.h"
#include "app/shell/pictures.h"
#include "app/shell/validasi.h"
#include "app/shell/windows.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <memory>

namespace ravo {

namespace {

// Tooltips by position: the constructor gives kToolTips[i] to the i-th button made, so this list
// must follow the order of the buttons in that call.
const char *const kToolTips[] = {
    "Menambah usulan kegiatan baru.",
    "Menampilkan dan mencetak usulan kegiatan yang telah diinput sebelumnya.",
    "Mengekspor data usulan ke format file ravo. Hasil ekspor data ini harus disertakan dalam pengiriman usulan "
    "kegiatan.",
    "Mereset ulang aplikasi termasuk menghapus semua usulan kegiatan yang diinput dan mereset instansi pengusul.",
};

QLabel *hiddenLabel(QWidget *parent, const char *name, const char *text)
{
    auto *label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromUtf8(name));
    label->hide();
    return label;
}

} // namespace

frmInfo::frmInfo(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmInfo"));
    setFixedSize(twipsToPixels(7920), twipsToPixels(4740));

    // Turns a member function into a button callback that runs it through guarded, so every
    // button's click goes the same way.
    auto handler = [this](void (frmInfo::*click)()) { return [this, click] { guarded([&] { (this->*click)(); }); }; };
    const auto made = createGlintelButtons(QStringLiteral("frmInfo"), this,
                                           {{QStringLiteral("cmdTambah"), handler(&frmInfo::cmdTambah_Click)},
                                            {QStringLiteral("cmdDaftar"), handler(&frmInfo::cmdDaftar_Click)},
                                            {QStringLiteral("cmdEkspor"), handler(&frmInfo::cmdEkspor_Click)},
                                            {QStringLiteral("cmdReset"), handler(&frmInfo::cmdReset_Click)}});
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i] = made[i];
        buttons_[i]->setToolTip(QString::fromUtf8(kToolTips[i]));
    }

    tutup_ = new QLabel(QStringLiteral("Tutup"), this);
    tutup_->setObjectName(QStringLiteral("Label5"));
    tutup_->move(twipsToPixels(6600), twipsToPixels(120));
    tutup_->setCursor(Qt::PointingHandCursor);
    QPalette palette = tutup_->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    tutup_->setPalette(palette);
    QFont font = tutup_->font();
    font.setBold(true);
    font.setUnderline(true);
    tutup_->setFont(font);
    tutup_->adjustSize();
    // The label has no click signal; the event filter below turns its left-button release into
    // Label5_Click.
    tutup_->installEventFilter(this);

    hiddenLabel(this, "Label1", "Aplikasi Tavrinel 2010-2014 (V.2)");
    hiddenLabel(this, "Label2", "Tavrinel");
    hiddenLabel(this, "Label3",
                "Aplikasi RAVO ini merupakan alat bantu untuk mengisi usulan kegiatan yang termasuk dalam pinjaman "
                "atau hibah");

    registerWindow(this);
}

frmInfo::~frmInfo()
{
    unregisterWindow(this);
}

void frmInfo::reject()
{
    // Only the launcher's own ways out leave it; Esc is none.
}

void frmInfo::closeEvent(QCloseEvent *event)
{
    // Every close request is ignored.
    event->ignore();
}

void frmInfo::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, pictures::launcherBackground(size()));
}

void frmInfo::mouseReleaseEvent(QMouseEvent *event)
{
    // A left-button release inside the window counts as a click on it; a release dragged off the
    // window does not.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        guarded([this] { Form_Click(); });
}

bool frmInfo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tutup_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Label5_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmInfo::cmdTambah_Click()
{
    showWindowModal(QStringLiteral("frmWizard1"), this);
}

void frmInfo::cmdDaftar_Click()
{
    showWindowModal(QStringLiteral("frm_List_Usulan"), this);
}

void frmInfo::cmdEkspor_Click()
{
    const QString path = PilihFolder(this);
    // The connection is closed before the copy and stays closed; the program then ends whether the
    // folder was chosen, the choice was cancelled or the copy failed.
    TutupKoneksi();
    if (!path.isEmpty()) {
        QString error;
        if (salinDataRavo(databasePath(), path, &error))
            XMsgBox(QStringLiteral("File sudah disimpan.\nTerima kasih Anda telah mengeskpor database ini.\n"
                                   "File dapat dilihat pada ") +
                        path + QStringLiteral("\nDengan nama file adalah data.ravo"),
                    64, QStringLiteral("RAVO"));
        else
            XMsgBox(QStringLiteral("Ekspor data gagal.\n") + error, 16, QStringLiteral("Kesalahan"));
    }
    MsgBox(QStringLiteral("Perhatian!\nAplikasi ini akan dihentikan secara otomatis."), 64, QStringLiteral("RAVO"));
    endProgram(0);
}

void frmInfo::cmdReset_Click()
{
    const QString question = QStringLiteral(
        "Apakah Anda yakin untuk mengulang kembali aplikasi RAVO 2010-2014?\n\nReset data berarti:\n"
        "-. Menghapus semua daftar usulan kegiatan.\n-. Menghapus instansi pengusul.");
    // Any answer but yes leaves the data untouched.
    if (MsgBox(question, 36, QStringLiteral("RAVO")) != vbYes)
        return;
    hapusSemuaData();
    MsgBox(QStringLiteral("Reset data telah berhasil. Aplikasi RAVO ini akan ditutup."), 64, QStringLiteral("RAVO"));
    // The connection is closed after the data is gone and before the program ends.
    TutupKoneksi();
    endProgram(0);
}

void frmInfo::Label5_Click()
{
    endProgram(0);
}

void frmInfo::Form_Click()
{
    // Registration is offered only while zCekInstansi has no row.
    if (adaInstansi())
        return;
    // The dialog is owned here and deleted when showModal returns.
    auto registration = std::make_unique<frmCekInstansi>(this);
    showModal(registration.get());
}

void hapusSemuaData()
{
    // Both tables are emptied inside one transaction, so the two deletes take effect together or
    // not at all.
    KoneksiData.execute("BEGIN IMMEDIATE");
    try {
        KoneksiData.execute("DELETE FROM tUsulan");
        KoneksiData.execute("DELETE FROM zCekInstansi");
        KoneksiData.execute("COMMIT");
    } catch (...) {
        try {
            KoneksiData.execute("ROLLBACK");
        } catch (...) {
            // The engine has already rolled back.
        }
        throw;
    }
}

bool adaInstansi()
{
    db::Recordset rs(KoneksiData);
    rs.open("zCekInstansi", {}, db::CursorType::Keyset, db::LockType::Optimistic);
    // Any row at all counts as a registered institution.
    return rs.recordCount() >= 1;
}

} // namespace ravo
