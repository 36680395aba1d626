// The wizard from the launcher's "Tambah Usulan": the chain of modal windows,
// step I (general data) and step II (financing totals and child lists), and
// "Tutup" on the steps.

#include "app/proposals/frmwizard1.h"
#include "app/proposals/frmwizard2.h"
#include "app/proposals/frmwizard3.h"
#include "app/proposals/frmwizard4.h"
#include "app/proposals/frmwizard5.h"
#include "app/shell/childlist.h"
#include "app/shell/frminfo.h"
#include "app/shell/glintelhost.h"
#include "app/shell/toolbar.h"
#include "tests/app/proposals/wizardfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace ravo::testing {
namespace {

// The whole chain with a BUMN registration. Each handler checks Lanjut's state, fills its step and
// presses Lanjut, whose save and next window run inside that click.
TEST_F(WizardTest, TambahUsulanWalksTheChainToSelesaiAndUnwinds)
{
    registerInstitution("BUMN", "PT Pos Indonesia");
    testhooks::onModal(QStringLiteral("frmWizard1"), [](QWidget *w) { click(static_cast<frmWizard1 *>(w)->cmd_Man(0)); });
    testhooks::onModal(QStringLiteral("frmWizard2"), [](QWidget *w) {
        auto *step = static_cast<frmWizard2 *>(w);
        EXPECT_FALSE(buttonEnabled(step->cmd_Man(1)));
        fillStepI(*step);
        click(step->cmd_Man(0));
        EXPECT_TRUE(buttonEnabled(step->cmd_Man(1)));
        click(step->cmd_Man(1));
    });
    testhooks::onModal(QStringLiteral("frmWizard3"), [](QWidget *w) {
        auto *step = static_cast<frmWizard3 *>(w);
        EXPECT_TRUE(buttonEnabled(step->cmd_Man(1)));
        // Set without typing; hibah keeps the box's initial 0 and is stored as 0.
        step->txt(10)->setText(QStringLiteral("1500000"));
        click(step->cmd_Man(1));
    });
    testhooks::onModal(QStringLiteral("frmWizard4"), [](QWidget *w) {
        auto *step = static_cast<frmWizard4 *>(w);
        // Step III's Lanjut also starts off and is enabled by its Simpan.
        EXPECT_FALSE(buttonEnabled(step->cmd_Man(1)));
        choose(step->cboBidangPrioritas(), QStringLiteral("Bidang Hukum dan Aparatur")); // key 7
        // Set through the Qt property, whatever the class of box 27; the CRLF is stored as given
        // in kelayakanTeknis.
        step->txt(27)->setProperty("text", QStringLiteral("Layak\r\nsecara teknis"));
        click(step->cmd_Man(0));
        EXPECT_TRUE(buttonEnabled(step->cmd_Man(1)));
        click(step->cmd_Man(1));
    });
    testhooks::onModal(QStringLiteral("frmWizard5"), [](QWidget *w) {
        auto *step = static_cast<frmWizard5 *>(w);
        // With a BUMN registration only the BUMN letter can be ticked; ticking it stores SuratBUMN
        // True.
        EXPECT_FALSE(step->flags().chkPemda->isEnabled());
        EXPECT_TRUE(step->flags().chkBUMN->isEnabled());
        step->flags().chkBUMN->setChecked(true);
        click(step->cmd_Man(1));
    });
    testhooks::onModal(QStringLiteral("frmWizard6"), [](QWidget *w) { click(static_cast<frmWizard6 *>(w)->cmd_Man(2)); });
    // Six OKs: step I's Simpan and Lanjut, step II's Lanjut, step III's Simpan and Lanjut, and
    // step IV's Lanjut.
    testhooks::answerMsgBoxes({vbOK, vbOK, vbOK, vbOK, vbOK, vbOK});
    frmInfo info;
    info.cmdTambah_Click();

    const std::vector<std::pair<QString, bool>> expectedModals = {{"frmWizard1", true}, {"frmWizard2", true},
                                                                  {"frmWizard3", true}, {"frmWizard4", true},
                                                                  {"frmWizard5", true}, {"frmWizard6", true}};
    EXPECT_EQ(modalLog(), expectedModals);
    const auto shown = boxes();
    // "Lanjut" saves once more before it goes on.
    ASSERT_EQ(shown.size(), 6u);
    // Step I's two saves use the longer "berhasil" text; the four saves of the later steps use the
    // shorter one.
    EXPECT_EQ(shown[0].prompt, "Data telah berhasil disimpan.");
    EXPECT_EQ(shown[1].prompt, "Data telah berhasil disimpan.");
    for (int i = 2; i < 6; ++i)
        EXPECT_EQ(shown[i].prompt, "Data telah disimpan") << i;
    EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join("\n").toStdString();
    // Every window of the chain is gone again.
    for (const char *name : {"frmWizard1", "frmWizard2", "frmWizard3", "frmWizard4", "frmWizard5", "frmWizard6"})
        EXPECT_EQ(findWindow(name), nullptr) << name;
    const auto stored = rows("SELECT JudulID, pinjaman, hibah, PrioritasBidang, latarBelakangID, kelayakanTeknis, "
                             "KAK, DSKK, SuratPemda, SuratBUMN FROM tUsulan");
    ASSERT_EQ(stored.size(), 1u);
    // PrioritasBidang 7 is the sector chosen by its name in step III.
    EXPECT_EQ(stored[0], "Pembangunan Jalan|1500000|0|7|-\r\n|Layak\r\nsecara teknis|False|False|False|True");
}

// Keluar on the introduction ends the chain at once: no other window opens, no row is written and
// no box is shown.
TEST_F(WizardTest, KeluarOnTheIntroductionTouchesNothing)
{
    testhooks::onModal(QStringLiteral("frmWizard1"), [](QWidget *w) { click(static_cast<frmWizard1 *>(w)->cmd_Man(1)); });
    frmInfo info;
    info.cmdTambah_Click();
    EXPECT_EQ(modalLog(), (std::vector<std::pair<QString, bool>>{{"frmWizard1", true}}));
    EXPECT_TRUE(rows("SELECT * FROM tUsulan").empty());
    EXPECT_TRUE(testhooks::msgBoxes().empty());
}

// Each Simpan reports the first empty field by its place, and only then is that field filled. The
// empty title gives 1, the English title 2 and the form of activity 3. The field after those is
// never filled, so the fourth click gives 4.
TEST_F(WizardTest, StepIReportsTheMissingFieldsInOrderAndWritesNothing)
{
    registerInstitution("BUMN", "PT Pos Indonesia");
    frmWizard2 w;
    testhooks::answerMsgBoxes({vbOK, vbOK, vbOK, vbOK});
    const std::vector<std::function<void()>> fill = {
        [&] { w.txt(1)->setText(QStringLiteral("Judul")); },
        [&] { w.txt(2)->setText(QStringLiteral("Title")); },
        [&] { choose(w.cboBentukKegiatan(), 0); },
        [] {},
    };
    for (const auto &next : fill) {
        click(w.cmd_Man(0));
        next();
    }
    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shown[i].prompt, QStringLiteral("Data harus diisi dengan lengkap. %1").arg(i + 1));
        EXPECT_EQ(shown[i].style, 16);
        EXPECT_EQ(shown[i].title, "Kesalahan Pengisian");
    }
    // No click got past the check, so nothing was written and Lanjut stays off.
    EXPECT_TRUE(rows("SELECT * FROM tUsulan").empty());
    EXPECT_FALSE(buttonEnabled(w.cmd_Man(1)));
}

TEST_F(WizardTest, StepIAddsOneRowThenChangesItAboveThe16BitRange)
{
    registerInstitution("BUMN", "PT Pos Indonesia");
    // The next key is beyond what a 16-bit integer holds.
    sql("INSERT INTO tUsulan (IDUsulan, JudulID) VALUES (40000, 'Lama')");
    frmWizard2 w;
    // Before the first save the form counts as a new proposal, and no agency can be added yet.
    EXPECT_TRUE(entryState().UsulanBaru);
    EXPECT_FALSE(w.agencies()->toolbar()->buttonEnabled(1)); // "Tambah Data"
    fillStepI(w);
    testhooks::answerMsgBoxes({vbOK, vbOK});
    click(w.cmd_Man(0));

    // The new key is the highest stored key plus one: 40000 + 1 = 40001, past 32767. It is shown
    // in box 0 and held as the active proposal.
    EXPECT_EQ(w.txt(0)->text(), "40001");
    EXPECT_EQ(entryState().IDUsulanAktif, 40001);
    EXPECT_FALSE(entryState().UsulanBaru);
    EXPECT_TRUE(w.agencies()->toolbar()->buttonEnabled(1));
    EXPECT_EQ(proposal("40001"), "40001|Pembangunan Jalan|Road Building|2|Hibah|BUMN|PT Pos Indonesia| |24|2011"
                                 "|||||||||1| | | | | | | | | | | | |False|False|False|False");
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_EQ(testhooks::msgBoxes()[0].prompt, "Data telah berhasil disimpan.");
    EXPECT_EQ(testhooks::msgBoxes()[0].style, 64);
    EXPECT_EQ(testhooks::msgBoxes()[0].title, "RAVO");
    EXPECT_TRUE(testhooks::msgBoxes()[0].plain);

    // A second Simpan updates row 40001 in place: there are still two rows, the title and kind
    // change, and the key stays the same.
    w.txt(1)->setText(QStringLiteral("Pembangunan Jembatan"));
    choose(w.cboJenis(), 1);
    click(w.cmd_Man(0));
    EXPECT_EQ(rows("SELECT IDUsulan, JudulID, JenisUsulan FROM tUsulan"),
              (std::vector<std::string>{"40000|Lama|", "40001|Pembangunan Jembatan|Pinjaman"}));
    EXPECT_EQ(w.txt(0)->text(), "40001");
}

TEST_F(WizardTest, DurationAndYearTypedWithACommaAreRefused)
{
    registerInstitution("BUMN", "PT Pos Indonesia");
    frmWizard2 w;
    fillStepI(w);
    for (int i : {8, 9}) {
        // Both boxes are emptied first, so they hold only what is typed next.
        w.txt(i)->clear();
        w.txt(i)->setFocus();
    }
    // Letters are dropped as they are typed: "2,01x15" loses the x, then the 1 and 5 fall past the
    // limit of four characters.
    type(w.txt(8), QStringLiteral("1,2a"));
    type(w.txt(9), QStringLiteral("2,01x15"));
    EXPECT_EQ(w.txt(8)->text(), "1,2");  // letters swallowed, comma kept
    EXPECT_EQ(w.txt(9)->text(), "2,01"); // four characters at most
    // One and two tenths of a month is no duration: refused before anything
    // is written, the box as typed.
    testhooks::answerMsgBoxes({vbOK});
    // The comma makes 1,2 no whole number, so the save stops before writing and leaves the box's
    // text as it was.
    click(w.cmd_Man(0));
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_EQ(testhooks::msgBoxes()[0].prompt, "Durasi Pelaksanaan harus berupa bilangan bulat.");
    EXPECT_EQ(testhooks::msgBoxes()[0].style, 16);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM tUsulan"), std::vector<std::string>{"0"});
    EXPECT_EQ(w.txt(8)->text(), "1,2");

    // Nothing but separators is refused too.
    w.txt(8)->setText(QStringLiteral(","));
    testhooks::answerMsgBoxes({vbOK});
    // A lone comma holds no digits and is refused in the same way.
    click(w.cmd_Man(0));
    ASSERT_EQ(testhooks::msgBoxes().size(), 2u);
    EXPECT_EQ(testhooks::msgBoxes()[1].prompt, "Durasi Pelaksanaan harus berupa bilangan bulat.");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM tUsulan"), std::vector<std::string>{"0"});
}

// openProposal points the form at a row that is then deleted. The save finds no row to change,
// reports this and inserts no new row.
TEST_F(WizardTest, StepIWhoseRowWentReportsItAndAddsNone)
{
    registerInstitution("BUMN", "PT Pos Indonesia");
    frmWizard2 w;
    fillStepI(w);
    openProposal(w);
    sql("DELETE FROM tUsulan");
    testhooks::answerMsgBoxes({vbOK});
    click(w.cmd_Man(0));
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_EQ(testhooks::msgBoxes()[0].prompt, "Data tidak ditemukan.");
    EXPECT_EQ(testhooks::msgBoxes()[0].style, 16);
    EXPECT_TRUE(rows("SELECT * FROM tUsulan").empty());
}

// A district of a single space stands for none. Each case starts from an empty zCekInstansi, and
// box 5 shows the registered kind, or nothing when none is registered.
TEST_F(WizardTest, InstitutionCaptionForEachKindOfRegistration)
{
    struct Case {
        const char *kind;
        const char *name;
        const char *district;
        const char *caption;
    };
    const Case cases[] = {
        {"Kementerian Negara/Lembaga", "Kementerian Keuangan", " ",
         "Kementerian Keuangan (Kementerian Negara/Lembaga)"},
        {"PEMDA", "Jawa Barat", " ", "Pemerintah Propinsi Jawa Barat"},
        {"PEMDA", "Jawa Barat", "Kota Bandung", "Pemerintah Kabupaten/Kota : Kota Bandung (Propinsi Jawa Barat)"},
        {"BUMN", "PT Pos Indonesia", " ", "PT Pos Indonesia (BUMN)"},
        {nullptr, nullptr, nullptr, ""}, // none registered
    };
    for (const Case &c : cases) {
        sql("DELETE FROM zCekInstansi");
        if (c.kind)
            registerInstitution(c.kind, c.name, c.district);
        frmWizard2 w;
        EXPECT_EQ(w.lblInstansi()->text(), QString::fromUtf8(c.caption)) << (c.kind ? c.kind : "none");
        EXPECT_EQ(w.txt(5)->text(), QString::fromUtf8(c.kind ? c.kind : ""));
    }
    EXPECT_TRUE(testhooks::msgBoxes().empty());
}

// The name reads back with single quotes, and box 3 gets the item's own key, 40000, not its place
// in the list.
TEST_F(WizardTest, FormOfActivityTakesTheItemsOwnKey)
{
    // A name with a quote must not break a query, and the key is the item's.
    sql("INSERT INTO tBentukKegiatan (idBentukKegiatan, namaID) VALUES (40000, 'Kerja Sama ''Selatan''')");
    frmWizard2 w;
    const int last = w.cboBentukKegiatan()->count() - 1;
    EXPECT_EQ(w.cboBentukKegiatan()->itemText(last), "Kerja Sama 'Selatan'");
    choose(w.cboBentukKegiatan(), last);
    EXPECT_EQ(w.txt(3)->text(), "40000");
    EXPECT_TRUE(testhooks::msgBoxes().empty());
}

// A fresh step II shows 0 in boxes 10 to 13 with Lanjut on, and each empty list allows Tambah Data
// but not Hapus Data.
TEST_F(WizardTest, FreshStepIIShowsZerosEmptyListsAndLanjut)
{
    frmWizard2 w2;
    openProposal(w2);
    frmWizard3 w;
    for (int i = 10; i <= 13; ++i)
        EXPECT_EQ(w.txt(i)->text(), "0") << i;
    EXPECT_TRUE(buttonEnabled(w.cmd_Man(1)));
    for (ChildList *l : {w.nilaiPembiayaan(), w.lokasiKegiatan(), w.rencanaPengeluaran()}) {
        EXPECT_EQ(l->list()->topLevelItemCount(), 0);
        EXPECT_FALSE(l->toolbar()->buttonEnabled(3));
        EXPECT_TRUE(l->toolbar()->buttonEnabled(1));
        // The design's four buttons, by place: key, tooltip, no caption.
        ASSERT_EQ(l->toolbar()->count(), 4);
        EXPECT_EQ(l->toolbar()->key(1), "tbTambah");
        EXPECT_EQ(l->toolbar()->button(1)->toolTip(), "Tambah Data");
        EXPECT_TRUE(l->toolbar()->button(2)->isSeparator());
        EXPECT_EQ(l->toolbar()->key(3), "tbHapus");
        EXPECT_EQ(l->toolbar()->button(3)->toolTip(), "Hapus Data");
        // Keluar, the fourth button, has no key.
        EXPECT_EQ(l->toolbar()->key(4), "");
        EXPECT_EQ(l->toolbar()->button(4)->toolTip(), "Keluar");
        for (int p : {1, 3, 4})
            EXPECT_EQ(l->toolbar()->button(p)->text(), "") << p;
    }
}

TEST_F(WizardTest, StepIISavesTheTotalsOnlyAfterTheWrite)
{
    frmWizard2 w2;
    openProposal(w2);
    frmWizard3 w;
    w.txt(10)->setFocus();
    // Typed key by key, "1500000" becomes "1,500,000", with the caret at its end, position 9.
    type(w.txt(10), QStringLiteral("1500000"));
    EXPECT_EQ(w.txt(10)->text(), "1,500,000");
    EXPECT_EQ(w.txt(10)->cursorPosition(), 9);
    w.txt(11)->setText(QStringLiteral("250000"));
    testhooks::answerMsgBoxes({vbOK});
    click(w.cmd_Man(0));
    // Boxes 12 and 13 still hold their initial 0.
    EXPECT_EQ(rows("SELECT pinjaman, hibah, danaPendamping, IndikasiWaktuPengembalian FROM tUsulan"),
              std::vector<std::string>{"1500000|250000|0|0"});
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_EQ(testhooks::msgBoxes()[0].prompt, "Data telah disimpan");
    EXPECT_EQ(testhooks::msgBoxes()[0].style, 64);

    // An empty total: the message, nothing written.
    w.txt(11)->clear();
    // With box 11 empty, the 7 in box 10 is not written either, so the row keeps 1500000 and
    // 250000.
    w.txt(10)->setText(QStringLiteral("7"));
    testhooks::answerMsgBoxes({vbOK});
    click(w.cmd_Man(0));
    ASSERT_EQ(testhooks::msgBoxes().size(), 2u);
    EXPECT_EQ(testhooks::msgBoxes()[1].prompt, "Data harus diisi dengan lengkap.");
    EXPECT_EQ(testhooks::msgBoxes()[1].style, 16);
    EXPECT_EQ(testhooks::msgBoxes()[1].title, "RAVO");
    EXPECT_EQ(rows("SELECT pinjaman, hibah FROM tUsulan"), std::vector<std::string>{"1500000|250000"});
    // A value the engine refuses: in the table of every window's save
    // (edit_form_test).
}

// With box 12 empty, Lanjut shows the message but still opens step III. The handler unloads step
// III at once, and step II then ends as Accepted.
TEST_F(WizardTest, StepIILanjutWithAnEmptyTotalStillGoesOn)
{
    frmWizard2 w2;
    openProposal(w2);
    frmWizard3 w;
    w.txt(12)->clear();
    testhooks::onModal(QStringLiteral("frmWizard4"), [](QWidget *next) { static_cast<WizardWindow *>(next)->unload(); });
    testhooks::answerMsgBoxes({vbOK});
    click(w.cmd_Man(1));
    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].prompt, "Data harus diisi dengan lengkap.");
    // Only step III opened, because its unload ended the chain there.
    EXPECT_EQ(modalLog(), (std::vector<std::pair<QString, bool>>{{"frmWizard4", true}}));
    EXPECT_EQ(w.result(), QDialog::Accepted); // unloaded
}

TEST_F(WizardTest, StepIIListsRefreshAndFormatTheirAmounts)
{
    frmWizard2 w2;
    openProposal(w2);
    // Amounts are stored in ten-thousandths: $1,500,000, $0, $250,000.50, ...
    sql("INSERT INTO tLokasiKegiatan VALUES (50001, 40000, 'Dinas A', 'Jawa Barat', 'Kota Bandung', 15000000000, 0, "
        "2500005000, 17500005000)");
    sql("INSERT INTO tLokasiKegiatan VALUES (50002, 40000, 'Dinas B', 'Bali', 'Kota Denpasar', 10000000, 20000000, "
        "30000000, 60000000)");
    // Row 50003 belongs to proposal 39999 and is not listed, which leaves two rows.
    sql("INSERT INTO tLokasiKegiatan VALUES (50003, 39999, 'Lain', 'Bali', 'Kota Denpasar', 10000, 10000, 10000, 30000)");
    frmWizard3 w;
    // tbTambah, the dialog closed through "Tutup": the list is refreshed all the same.
    bool flagWhileOpen = false;
    // Records the add flag while the dialog is open; the flag is cleared again after Tutup.
    testhooks::onModal(QStringLiteral("frmLokasiKegiatan"), [&](QWidget *d) {
        flagWhileOpen = entryState().TambahLokasiKegiatan;
        click(d->findChild<QLabel *>(QStringLiteral("lblTutup")));
    });
    press(w.lokasiKegiatan(), 1, "Tambah Data");
    EXPECT_TRUE(flagWhileOpen);
    EXPECT_FALSE(entryState().TambahLokasiKegiatan);
    QTreeWidget *list = w.lokasiKegiatan()->list();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_TRUE(list->isEnabled());
    // The rows in the reverse of the query's order, amounts as whole numbers.
    const QTreeWidgetItem *top = list->topLevelItem(0);
    // 50002, the second row stored, is listed first.
    EXPECT_EQ(top->text(0), "50002");
    const QTreeWidgetItem *second = list->topLevelItem(1);
    // Amounts are divided by 10000. 15000000000 shows as 1,500,000; 2500005000 is 250000.5 and is
    // rounded up to 250,001; 17500005000 shows as 1,750,001.
    EXPECT_EQ(second->text(5), "1,500,000");
    EXPECT_EQ(second->text(7), "250,001");
    EXPECT_EQ(second->text(8), "1,750,001");
    EXPECT_EQ(second->text(2), "Dinas A");
    // Hapus Data is enabled only on the list that has rows.
    EXPECT_TRUE(w.lokasiKegiatan()->toolbar()->buttonEnabled(3));
    EXPECT_FALSE(w.nilaiPembiayaan()->toolbar()->buttonEnabled(3));

    // "Keluar" does nothing here; on the plan's toolbar it refreshes.
    sql("DELETE FROM tLokasiKegiatan WHERE IDLokasiKegiatan = 50002");
    // The location list still shows the deleted 50002, while the plan's list picks up its new row
    // on Keluar.
    press(w.lokasiKegiatan(), 4, "Keluar");
    EXPECT_EQ(list->topLevelItemCount(), 2);
    sql("INSERT INTO tRencanaKeluarBiaya VALUES (50004, 40000, 'Dinas A', 10000000, 0, 0, 0, 0, 10000000)");
    press(w.rencanaPengeluaran(), 4, "Keluar");
    EXPECT_EQ(w.rencanaPengeluaran()->list()->topLevelItemCount(), 1);
    EXPECT_TRUE(testhooks::msgBoxes().empty());
    EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join("\n").toStdString();
}

// Every child list of the steps deletes through the same question, by keys
// beyond sixteen bits.
TEST_F(WizardTest, DeleteOnEveryStepListAsksAndTakesTheSelectedRowOnly)
{
    frmWizard2 w2;
    openProposal(w2);
    frmWizard3 w3;
    frmWizard4 w4;
    struct Case {
        ChildList *list;
        const char *table;
        const char *key;
    };
    const Case cases[] = {
        {w2.agencies(), "tInstansiPelaksana", "IDInstansiPelaksana"},
        {w3.nilaiPembiayaan(), "tNilaiPembiayaan", "IDNilaiPembiayaan"},
        {w3.lokasiKegiatan(), "tLokasiKegiatan", "IDLokasiKegiatan"},
        {w3.rencanaPengeluaran(), "tRencanaKeluarBiaya", "IDRencanaKeluarBiaya"},
        {w4.dokTercantum(), "tDokTercantum", "IDDokTercantum"},
        {w4.kegiatanLain(), "tKegiatanLain", "IDKegiatanLain"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        // Each list gets the same delete, first declined and then confirmed, on proposal 40000.
        expectDeleteDeclinedThenConfirmed(c.list, c.table, c.key, 40000);
    }
    EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join("\n").toStdString();
}

TEST_F(WizardTest, TutupDeletesTheProposalWithItsChildRowsWhenConfirmed)
{
    struct Case {
        const char *name;
        int answer;        // 0: the row is gone already, no question
        bool rowAfter;
        bool unloaded;
    };
    // Confirmed: a question and a following OK box, both rows gone and the window unloaded.
    // Declined: one box, both rows kept and the window left open.
    const Case cases[] = {
        {"confirmed", vbYes, false, true},
        {"declined", vbNo, true, false},
        {"row gone", 0, false, true},
    };
    for (const Case &c : cases) {
        sql("DELETE FROM tUsulan");
        frmWizard2 w2;
        openProposal(w2);
        sql("INSERT INTO tInstansiPelaksana (IDUsulan, namaID, namaEN) VALUES (40000, 'Dinas', 'Office')");
        // In the row-gone case the proposal is deleted before step II opens, while its agency row
        // stays.
        if (c.answer == 0)
            sql("DELETE FROM tUsulan");
        frmWizard3 w;
        // A result of -1 tells an unload, which ends as Accepted, apart from a window that was
        // left open.
        w.setResult(-1);
        if (c.answer == vbYes)
            testhooks::answerMsgBoxes({vbYes, vbOK});
        else if (c.answer)
            testhooks::answerMsgBoxes({c.answer});
        const auto before = testhooks::msgBoxes().size();
        click(w.lblTutup());
        EXPECT_EQ(rows("SELECT * FROM tUsulan").size(), c.rowAfter ? 1u : 0u) << c.name;
        // The agency row follows the proposal in every case; it goes whenever the proposal goes,
        // even when no question is asked.
        EXPECT_EQ(rows("SELECT * FROM tInstansiPelaksana").size(), c.rowAfter ? 1u : 0u) << c.name;
        EXPECT_EQ(w.result() == QDialog::Accepted, c.unloaded) << c.name;
        // Boxes expected: 2 when confirmed (the question and an OK), 1 when declined, and 0 when
        // the row was already gone.
        EXPECT_EQ(testhooks::msgBoxes().size() - before, c.answer == vbYes ? 2u : c.answer ? 1u : 0u) << c.name;
        // The declined case leaves the agency row in place, so it is cleared before the next case.
        sql("DELETE FROM tInstansiPelaksana");
    }
    EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join("\n").toStdString();
}

TEST_F(WizardTest, TutupOnStepIBeforeAnySaveClosesWithoutAQuestion)
{
    frmWizard2 w;
    w.setResult(-1);
    click(w.lblTutup());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(testhooks::msgBoxes().empty());
}

TEST_F(WizardTest, LanjutIsEnabledThroughTheButtonControl)
{
    frmWizard2 w;
    QWidget *lanjut = w.cmd_Man(1);
    // setButtonEnabled must change both the control's own state and its widget's, and the checks
    // below compare the two after each change.
    ASSERT_TRUE(isGlintel(lanjut));
    // What the control says and what its window does never differ.
    EXPECT_FALSE(buttonEnabled(lanjut));
    EXPECT_FALSE(lanjut->isEnabled());
    setButtonEnabled(lanjut, true);
    EXPECT_TRUE(buttonEnabled(lanjut));
    EXPECT_TRUE(lanjut->isEnabled());
    setButtonEnabled(lanjut, false);
    click(lanjut); // a disabled button takes no click: no save, no next step
    EXPECT_TRUE(testhooks::msgBoxes().empty());
    EXPECT_TRUE(testhooks::modals().empty());
}

// With no row selected, double-click and Hapus Data do nothing: no box, no dialog, and row 50000
// is kept.
TEST_F(WizardTest, ListActionsWithoutASelectedRowDoNothing)
{
    frmWizard2 w;
    openProposal(w);
    sql("INSERT INTO tInstansiPelaksana VALUES (50000, 40000, 'Dinas', 'Office')");
    w.agencies()->refresh();
    w.agencies()->list()->clearSelection();
    w.agencies()->DblClick();
    press(w.agencies(), 3, "Hapus Data");
    EXPECT_TRUE(testhooks::msgBoxes().empty());
    EXPECT_TRUE(testhooks::modals().empty());
    EXPECT_EQ(rows("SELECT IDInstansiPelaksana FROM tInstansiPelaksana"), std::vector<std::string>{"50000"});
}

TEST_F(WizardTest, ClosingPageSelesaiCloses)
{
    frmWizard6 w;
    w.setResult(-1);
    // Selesai is the third button, index 2; it unloads the closing page, which still shows its
    // success text.
    click(w.cmd_Man(2));
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(w.findChild<QLabel *>("Label2")->text(), "Proses pengisian usulan kegiatan telah berhasil.");
}

} // namespace
} // namespace ravo::testing
