/*
 * Builds the wizard's opening and closing windows from labels placed in twips, with footer buttons
 * wired to cmd_Man_Click. frmWizard1 shows the introduction and the four parts to fill in. Its
 * button 0 opens frmWizard2 as a modal window owned by the introduction. Both of its buttons then
 * unload the introduction. frmWizard6 shows the completion notice, the export hint and a contact
 * box, and its one button only unloads it.
 */
#include "app/proposals/frmwizard1.h"

#include "app/shell/designer.h"
#include "app/shell/glintelhost.h"
#include "app/shell/windows.h"

#include <QFrame>
#include <QLabel>

namespace ravo {

frmWizard1::frmWizard1(QWidget *parent)
    : WizardWindow(QStringLiteral("frmWizard1"), QStringLiteral("Pendahuluan"), QStringLiteral("Label1"), parent)
{
    QWidget *body = this;
    auto *intro = ui::label(body, QStringLiteral("Label2(12)"),
                            QStringLiteral("Aplikasi Tavrinel 2010-2014 ini akan membantu Anda untuk  mengisi usulan "
                                           "kegiatan. Terdapat 4 (empat) bagian yang harus diisi dengan lengkap, yaitu:"),
                            600, 1320, 9000, 795);
    intro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const char *const parts[] = {"Bagian Umum", "Bagian Justifikasi", "Bagian Pembiayaan", "Bagian Persyaratan"};
    // The four parts are rows 420 twips apart from 2400, so part i sits at 2400 + i*420; the
    // fourth (i = 3) is at 3660. Numbers take Label2(4) to Label2(7) and names take Label2(0) to
    // Label2(3).
    for (int i = 0; i < 4; ++i) {
        const int top = 2400 + i * 420;
        ui::label(body, QStringLiteral("Label2(%1)").arg(i + 4), QStringLiteral("%1.").arg(i + 1), 960, top, 360, 300);
        ui::label(body, QStringLiteral("Label2(%1)").arg(i), QString::fromUtf8(parts[i]), 1380, top, 4200, 300);
    }
    // The buttons are created in this order, so each index in buttons_ matches the index passed to
    // cmd_Man_Click and taken by cmd_Man().
    buttons_ = createGlintelButtons(objectName(), footer(),
                                    {{QStringLiteral("cmd_Man(0)"), [this] { cmd_Man_Click(0); }},
                                     {QStringLiteral("cmd_Man(1)"), [this] { cmd_Man_Click(1); }}});
}

void frmWizard1::cmd_Man_Click(int index)
{
    // Only button 0 opens the next step, with this window as its owner; both buttons end by
    // unloading the introduction.
    if (index == 0)
        showWindowModal(QStringLiteral("frmWizard2"), this);
    unload();
}

frmWizard6::frmWizard6(QWidget *parent)
    : WizardWindow(QStringLiteral("frmWizard6"), QStringLiteral("Selesai"), QStringLiteral("Label6(0)"), parent)
{
    QWidget *body = this;
    // The success line gets a bold 10-point face, while Label5 keeps its own font and is only made
    // bold.
    QFont bold(QStringLiteral("DejaVu Sans"), 10);
    bold.setBold(true);
    ui::label(body, QStringLiteral("Label2"), QStringLiteral("Proses pengisian usulan kegiatan telah berhasil."), 600,
              1320, 9000, 360)
        ->setFont(bold);
    ui::label(body, QStringLiteral("Label4"),
              QStringLiteral("Pastikan Anda mengekspor daftar usulan kegiatan, dengan cara"), 600, 1920, 6000, 300);
    auto *how = ui::label(body, QStringLiteral("Label5"), QStringLiteral("Klik Menu - Ekspor Data"), 6660, 1920, 3000,
                          300);
    QFont strong = how->font();
    strong.setBold(true);
    how->setFont(strong);
    ui::label(body, QStringLiteral("Label10"), QStringLiteral("Untuk informasi, silahkan hubungi kami melalui:"), 600,
              2640, 9000, 300);
    auto *box = ui::place(new QFrame(body), QStringLiteral("Picture15"), 600, 3060, 6000, 1020);
    box->setFrameShape(QFrame::Box);
    box->setStyleSheet(QStringLiteral("QFrame#Picture15 { border: 1px solid #909090; }"));
    // A number and an address that reach nobody.
    ui::label(box, QStringLiteral("Label6(4)"), QStringLiteral("Telp."), 240, 180, 1200, 300);
    ui::label(box, QStringLiteral("Label6(2)"), QStringLiteral(":  (021) 555-0199"), 1440, 180, 4300, 300);
    ui::label(box, QStringLiteral("Label6(5)"), QStringLiteral("Website"), 240, 540, 1200, 300);
    ui::label(box, QStringLiteral("Label6(6)"), QStringLiteral(":  http://ravo.example.org"), 1440, 540, 4300, 300);
    // There is a single button, so front() takes it from the returned list, and cmd_Man() gives it
    // back for any index.
    selesai_ = createGlintelButtons(objectName(), footer(), {{QStringLiteral("cmd_Man(2)"), [this] { cmd_Man_Click(2); }}})
                   .front();
}

// The index is ignored because the one button only closes the closing page.
void frmWizard6::cmd_Man_Click(int)
{
    unload();
}

} // namespace ravo
