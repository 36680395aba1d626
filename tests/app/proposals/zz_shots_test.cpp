// temporary: screenshots
#include "app/details/frmdoktercantum.h"
#include "app/details/frmkegiatanlain.h"
#include "app/details/frmtext.h"
#include "app/proposals/frmwizard2.h"
#include "app/proposals/frmwizard4.h"
#include "app/proposals/frmwizard5.h"
#include "app/proposals/justification.h"
#include "app/shell/childlist.h"
#include "app/shell/toolbar.h"
#include "tests/app/proposals/entryfixture.h"
#include <QLabel>
#include <QLineEdit>
#include "app/shell/textbox.h"
#include <QTabWidget>
#include <QTreeWidget>
namespace ravo::testing {
namespace {
// Reuses the EntryTest fixture unchanged, so this test gets that fixture's database and helpers
// such as sql, registerInstitution and entryState.
class Shots : public EntryTest {};
TEST_F(Shots, All)
{
    // Seeds one institution, proposal 40000, and one row each in tKegiatanLain and tDokTercantum
    // for that proposal, so the captured grids have content.
    registerInstitution("PEMDA", "Jawa Barat");
    sql("INSERT INTO tUsulan (IDUsulan, JudulID) VALUES (40000, 'Usulan')");
    sql("INSERT INTO tKegiatanLain VALUES (50000, 40000, 'Judul panjang sekali kegiatan', 'Dinas', 'APBN', '2009', 'baris 1')");
    sql("INSERT INTO tDokTercantum VALUES (50000, 40000, 'VESKOMA 2007', 'K-1')");
    // The wizard 2 text box and the entry state both get 40000 before frmWizard4 is built and its
    // two grids are refreshed.
    frmWizard2 w2;
    w2.txt(0)->setText("40000");
    entryState().IDUsulanAktif = 40000;
    frmWizard4 w;
    w.dokTercantum()->refresh();
    w.kegiatanLain()->refresh();
    w.show();
    // Visits tab indices 0 to 7 and saves one picture each, named w4_0.png to w4_7.png;
    // processEvents lets the tab switch paint before grab.
    for (int i = 0; i < 8; ++i) {
        w.tabs()->setCurrentIndex(i);
        QApplication::processEvents();
        w.grab().save(QStringLiteral("/tmp/shots/w4_%1.png").arg(i));
    }
    frmWizard5 w5;
    w5.show();
    QApplication::processEvents();
    w5.grab().save("/tmp/shots/w5.png");
    // Each onModal handler is registered before the call that opens the dialog, because a modal
    // dialog blocks that call. The handler captures the dialog and clicks lblTutup so the opening
    // call can go on.
    testhooks::onModal("frmText", [](QWidget *e) {
        auto *t = static_cast<frmText *>(e);
        t->richDetail()->setPlainText("satu dua tiga\nempat");
        QApplication::processEvents();
        t->grab().save("/tmp/shots/text.png");
        click(t->lblTutup());
    });
    // The same form is opened twice, with 8 and with 1, and each opening is saved as its own
    // picture.
    cmdDetail_Click(&w, 8);
    testhooks::onModal("frmText", [](QWidget *e) {
        auto *t = static_cast<frmText *>(e);
        t->grab().save("/tmp/shots/text2.png");
        click(t->lblTutup());
    });
    cmdDetail_Click(&w, 1);
    testhooks::onModal("frmDokTercantum", [](QWidget *e) {
        QApplication::processEvents();
        e->grab().save("/tmp/shots/dok.png");
        click(static_cast<DetailDialog *>(e)->lblTutup());
    });
    // Opens the add dialog of each detail grid through tbTambah, which the handler registered just
    // before captures.
    w.dokTercantum()->ButtonClick("tbTambah", 1);
    testhooks::onModal("frmKegiatanLain", [](QWidget *e) {
        QApplication::processEvents();
        e->grab().save("/tmp/shots/keg.png");
        click(static_cast<DetailDialog *>(e)->lblTutup());
    });
    w.kegiatanLain()->ButtonClick("tbTambah", 1);
}
}
}
