// Steps III and IV of the wizard: the justification texts and sector, the
// planning documents and related activities, the document flags by the kind
// of institution, and their saves.

#include "app/details/frmdoktercantum.h"
#include "app/details/frmkegiatanlain.h"
#include "app/proposals/frmwizard2.h"
#include "app/proposals/frmwizard4.h"
#include "app/proposals/frmwizard5.h"
#include "app/shell/childlist.h"
#include "app/shell/glintelhost.h"
#include "app/shell/textbox.h"
#include "app/shell/toolbar.h"
#include "tests/app/proposals/entryfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace ravo::testing {
namespace {

// Writes through the widget's "text" property, so a line edit and a MultiLineBox returned by
// txt(n) can be filled the same way without a cast.
void setText(QWidget *box, const QString &text)
{
    box->setProperty("text", text);
}

// Reads the same "text" property back; a widget without one gives an invalid QVariant and so an
// empty string.
QString text(QWidget *box)
{
    return box->property("text").toString();
}

// A proposal row of key 40000, open in step I, registered for an institution.
class StepTest : public EntryTest {
protected:
    void openStepI(const std::string &kind = "Kementerian Negara/Lembaga")
    {
        registerInstitution(kind, "Lembaga");
        stepI_ = std::make_unique<frmWizard2>();
        openProposal(*stepI_);
    }
    void TearDown() override
    {
        stepI_.reset();
        EntryTest::TearDown();
    }
    std::unique_ptr<frmWizard2> stepI_;
};

// The boxes that start as "-\r\n" in a MultiLineBox; 18, 19 and 20 are left out because they start
// differently.
const int kLongTexts[] = {14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};

TEST_F(StepTest, AFreshStepIIIShowsDashesNoSectorEmptyListsAndNoLanjut)
{
    openStepI();
    frmWizard4 w;
    for (int n : kLongTexts) {
        EXPECT_EQ(text(w.txt(n)), "-\r\n") << n;
        EXPECT_TRUE(qobject_cast<MultiLineBox *>(w.txt(n))) << n;
    }
    // Box 18 holds the key of the chosen sector, so with no sector it is empty.
    EXPECT_EQ(text(w.txt(18)), "");
    EXPECT_EQ(text(w.txt(19)), "-");
    EXPECT_EQ(text(w.txt(20)), "-");
    // Box 19 is a single-line TextBox whose limit is 255.
    EXPECT_EQ(static_cast<TextBox *>(w.txt(19))->limit(), 255);
    EXPECT_EQ(w.cboBidangPrioritas()->currentIndex(), -1);
    // By name.
    ASSERT_EQ(w.cboBidangPrioritas()->count(), 11);
    EXPECT_EQ(w.cboBidangPrioritas()->itemText(0), "Bidang Ekonomi");
    EXPECT_EQ(w.cboBidangPrioritas()->itemText(1), "Bidang Hukum dan Aparatur");
    EXPECT_EQ(w.cboBidangPrioritas()->itemText(10), "Sistem Pendukung Manajemen Pembangunan Nasional");
    // The second bottom button stays off until a save of this step succeeds.
    EXPECT_FALSE(buttonEnabled(w.cmd_Man(1)));
    for (ChildList *list : {w.dokTercantum(), w.kegiatanLain()}) {
        EXPECT_EQ(list->list()->topLevelItemCount(), 0);
        EXPECT_FALSE(list->list()->isEnabled());
        // With no rows the list itself is disabled and only adding is possible.
        EXPECT_FALSE(list->toolbar()->buttonEnabled(3)); // "Hapus Data"
        EXPECT_TRUE(list->toolbar()->buttonEnabled(1));  // "Tambah Data"
    }
    EXPECT_EQ(w.tabs()->count(), 8);
    EXPECT_EQ(w.titleLabel()->text(), "Bagian III. Justifikasi");
    // Every "..." button but 8 and 9.
    for (int k = 0; k < 14; ++k)
        EXPECT_EQ(w.findChild<QWidget *>(QStringLiteral("cmdDetail(%1)").arg(k)) != nullptr, k != 8 && k != 9) << k;
}

TEST_F(StepTest, StepIIISavesOnlyWithASectorAndConfirmsAfterTheWrite)
{
    openStepI();
    frmWizard4 w;
    // Queues one answer for each of the two message boxes this test expects, in order.
    testhooks::answerMsgBoxes({vbOK, vbOK});
    click(w.cmd_Man(0));
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_EQ(testhooks::msgBoxes()[0].prompt, "Data harus diisi dengan lengkap.");
    EXPECT_EQ(testhooks::msgBoxes()[0].style, 16);
    EXPECT_EQ(testhooks::msgBoxes()[0].title, "RAVO");
    // "|" means that both columns are empty: the refused save wrote nothing.
    EXPECT_EQ(rows("SELECT latarBelakangID, PrioritasBidang FROM tUsulan"), std::vector<std::string>{"|"});
    EXPECT_FALSE(buttonEnabled(w.cmd_Man(1)));

    // A typed key chooses nothing; "Bidang Ekonomi" is key 2.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, QStringLiteral("H"));
    QApplication::sendEvent(w.cboBidangPrioritas(), &press);
    // A keypress on the combo leaves it without a sector; only an explicit choice sets one.
    EXPECT_EQ(w.cboBidangPrioritas()->currentIndex(), -1);
    choose(w.cboBidangPrioritas(), QStringLiteral("Bidang Ekonomi"));
    // Choosing "Bidang Ekonomi" puts its key, 2, into box 18, and that value is what is saved to
    // PrioritasBidang.
    EXPECT_EQ(text(w.txt(18)), "2");
    setText(w.txt(14), QStringLiteral("Jalan rusak.\r\nPerlu dibangun."));
    setText(w.txt(30), QStringLiteral("Dampak\r\n\r\nkecil"));
    setText(w.txt(19), QStringLiteral("Infrastruktur"));
    // With a sector chosen the save goes through. Every box left untouched is written with its
    // starting text, "-\r\n" or "-". Line breaks, including the blank line in box 30, are stored
    // as typed.
    click(w.cmd_Man(0));
    ASSERT_EQ(testhooks::msgBoxes().size(), 2u);
    EXPECT_EQ(testhooks::msgBoxes()[1].prompt, "Data telah disimpan");
    EXPECT_EQ(testhooks::msgBoxes()[1].style, 64);
    EXPECT_EQ(testhooks::msgBoxes()[1].title, "RAVO");
    EXPECT_TRUE(buttonEnabled(w.cmd_Man(1)));
    // The columns follow boxes 14 to 30 in order: 14 is latarBelakangID, 18 is PrioritasBidang, 19
    // is programku and 30 is dampakSosial.
    EXPECT_EQ(rows("SELECT latarBelakangID, latarBelakangEN, lingkupID, lingkupEN, PrioritasBidang, programku, "
                   "kegiatan, tujuanID, tujuanEn, sasaranID, sasaranEN, KeterkaitanID, KeterkaitanEN, "
                   "kelayakanTeknis, kelayakanFinansial, kelayakanEkonomi, dampakSosial FROM tUsulan"),
              std::vector<std::string>{"Jalan rusak.\r\nPerlu dibangun.|-\r\n|-\r\n|-\r\n|2|Infrastruktur|-|-\r\n|-\r\n|"
                                       "-\r\n|-\r\n|-\r\n|-\r\n|-\r\n|-\r\n|-\r\n|Dampak\r\n\r\nkecil"});
    // The sector key is stored as an integer, not as the text of box 18.
    EXPECT_EQ(rows("SELECT typeof(PrioritasBidang) FROM tUsulan"), std::vector<std::string>{"integer"});
    EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join("\n").toStdString();
}

// A refused write of step III is in the table of every window's save
// (edit_form_test).
TEST_F(StepTest, StepIIIWithAClearedTextKeepsTheStoredRow)
{
    openStepI();
    // Seeds stored values so the test can show that a refused save leaves them in place.
    sql("UPDATE tUsulan SET latarBelakangID = 'lama', programku = 'lama' WHERE IDUsulan = 40000");
    frmWizard4 w;
    choose(w.cboBidangPrioritas(), QStringLiteral("Bidang Politik"));
    setText(w.txt(14), QStringLiteral("baru"));
    // Box 29, written to kelayakanEkonomi, is cleared. An empty box refuses the whole save even
    // though a sector is chosen.
    setText(w.txt(29), QString());
    testhooks::answerMsgBoxes({vbOK});
    click(w.cmd_Man(0));
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_EQ(testhooks::msgBoxes()[0].prompt, "Data harus diisi dengan lengkap.");
    EXPECT_EQ(rows("SELECT latarBelakangID, programku, kelayakanEkonomi FROM tUsulan"),
              std::vector<std::string>{"lama|lama|"});
    EXPECT_FALSE(buttonEnabled(w.cmd_Man(1)));
}

TEST_F(StepTest, PlanningDocumentsAreAddedAndEditedByDoubleClick)
{
    openStepI();
    frmWizard4 w;
    ChildList *docs = w.dokTercantum();
    // The handler runs when the frmDokTercantum dialog opens modally. During an add,
    // TambahDokTercantum is true, and it is false again once the dialog returns.
    testhooks::onModal(QStringLiteral("frmDokTercantum"), [](QWidget *d) {
        auto *dialog = static_cast<frmDokTercantum *>(d);
        EXPECT_TRUE(entryState().TambahDokTercantum);
        choose(dialog->cbo(), QStringLiteral("VESKOMA 2007"));
        dialog->txt(3)->setText(QStringLiteral("K-01"));
        click(dialog->cmd_Man(0));
    });
    testhooks::answerMsgBoxes({vbOK, vbOK});
    press(docs, 1, "Tambah Data");
    EXPECT_FALSE(entryState().TambahDokTercantum);
    const auto added = rows("SELECT IDUsulan, jenis, kode FROM tDokTercantum");
    // The new document row is linked to the open proposal's key, 40000.
    EXPECT_EQ(added, std::vector<std::string>{"40000|VESKOMA 2007|K-01"});
    ASSERT_EQ(docs->list()->topLevelItemCount(), 1);
    QTreeWidgetItem *row = docs->list()->topLevelItem(0);
    EXPECT_EQ(row->text(2), "VESKOMA 2007");
    EXPECT_EQ(row->text(3), "K-01");
    // After its first row, the list and its "Hapus Data" button become enabled.
    EXPECT_TRUE(docs->list()->isEnabled());
    EXPECT_TRUE(docs->toolbar()->buttonEnabled(3)); // "Hapus Data"

    // On an edit the dialog opens with the selected row's values and TambahDokTercantum false.
    testhooks::onModal(QStringLiteral("frmDokTercantum"), [](QWidget *d) {
        auto *dialog = static_cast<frmDokTercantum *>(d);
        EXPECT_FALSE(entryState().TambahDokTercantum);
        EXPECT_EQ(dialog->cbo()->currentText(), "VESKOMA 2007");
        choose(dialog->cbo(), QStringLiteral("ZEVMOK-JM 2006-2009 Revisi I"));
        click(dialog->cmd_Man(0));
    });
    // DblClick edits the current item, so the row is made current first.
    docs->list()->setCurrentItem(row);
    docs->DblClick();
    EXPECT_EQ(rows("SELECT IDUsulan, jenis, kode FROM tDokTercantum"),
              std::vector<std::string>{"40000|ZEVMOK-JM 2006-2009 Revisi I|K-01"});
    EXPECT_EQ(docs->list()->topLevelItem(0)->text(2), "ZEVMOK-JM 2006-2009 Revisi I");
    // Striped on this window after the edit.
    EXPECT_TRUE(docs->list()->alternatingRowColors());
    EXPECT_EQ(docs->list()->palette().color(QPalette::AlternateBase), QColor(0xEC, 0xEF, 0xF5));
    EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join("\n").toStdString();
}

TEST_F(StepTest, RelatedActivitiesShowEachColumnUnderItsOwnHeader)
{
    openStepI();
    frmWizard4 w;
    ChildList *related = w.kegiatanLain();
    // The first two columns hold the row's own id and the proposal's id, so the entered fields
    // start at column 2.
    const QStringList headers = {"id", "idusulan", "Judul Kegiatan", "Instansi Pelaksana", "Sumber Dana",
                                 "Tahun Pelaksanaan", "Keterangan"};
    ASSERT_EQ(related->list()->columnCount(), headers.size());
    for (int i = 0; i < headers.size(); ++i)
        EXPECT_EQ(related->list()->headerItem()->text(i), headers[i]) << i;
    testhooks::onModal(QStringLiteral("frmKegiatanLain"), [](QWidget *d) {
        auto *dialog = static_cast<frmKegiatanLain *>(d);
        dialog->txt(2)->setText(QStringLiteral("Jalan Tol"));
        dialog->txt(3)->setText(QStringLiteral("Dinas PU"));
        dialog->txt(4)->setText(QStringLiteral("APBN"));
        dialog->txt(5)->setText(QStringLiteral("2009-2010"));
        // Box 6 is multi-line, so it is set through setBoxText rather than txt().
        dialog->setBoxText(6, QStringLiteral("Tahap satu\r\nTahap dua"));
        click(dialog->cmd_Man(0));
    });
    testhooks::answerMsgBoxes({vbOK, vbOK});
    press(related, 1, "Tambah Data");
    EXPECT_EQ(rows("SELECT IDUsulan, judulkegiatan, instansipelaksana, sumberdana, tahun, keterangan FROM "
                   "tKegiatanLain"),
              std::vector<std::string>{"40000|Jalan Tol|Dinas PU|APBN|2009-2010|Tahap satu\r\nTahap dua"});
    ASSERT_EQ(related->list()->topLevelItemCount(), 1);
    QTreeWidgetItem *row = related->list()->topLevelItem(0);
    const QStringList shown = {"Jalan Tol", "Dinas PU", "APBN", "2009-2010", "Tahap satu\r\nTahap dua"};
    for (int i = 0; i < shown.size(); ++i)
        EXPECT_EQ(row->text(i + 2), shown[i]) << i + 2;

    testhooks::onModal(QStringLiteral("frmKegiatanLain"), [](QWidget *d) {
        auto *dialog = static_cast<frmKegiatanLain *>(d);
        // The edit dialog gets keterangan back with its CRLF intact.
        EXPECT_EQ(dialog->boxText(6), "Tahap satu\r\nTahap dua");
        dialog->txt(4)->setText(QStringLiteral("Pinjaman"));
        click(dialog->cmd_Man(0));
    });
    related->list()->setCurrentItem(row);
    related->DblClick();
    EXPECT_EQ(rows("SELECT sumberdana, keterangan FROM tKegiatanLain"),
              std::vector<std::string>{"Pinjaman|Tahap satu\r\nTahap dua"});
    EXPECT_FALSE(entryState().TambahKegiatanLain);
    EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join("\n").toStdString();
}

// A kind of institution, and whether the Pemda and BUMN checkboxes are enabled for it.
struct KindCase {
    const char *kind;
    bool pemda;
    bool bumn;
};

class StepIVKindTest : public StepTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(StepIVKindTest, SpecialDocumentsFollowTheKindAndTheSaveWritesTheFlags)
{
    const KindCase c = GetParam();
    openStepI(c.kind);
    frmWizard5 w;
    // KAK and DSKK are enabled for every kind; SuratPemda and SuratBUMN are enabled only for their
    // own kind.
    EXPECT_TRUE(w.flags().chkKAK->isEnabled());
    EXPECT_TRUE(w.flags().chkDSKK->isEnabled());
    EXPECT_EQ(w.flags().chkPemda->isEnabled(), c.pemda);
    EXPECT_EQ(w.flags().chkBUMN->isEnabled(), c.bumn);
    EXPECT_TRUE(buttonEnabled(w.cmd_Man(1)));
    // Boxes 31 to 34 mirror the four checkboxes as "0" or "1", and all four start at "0".
    for (int i = 31; i <= 34; ++i)
        EXPECT_EQ(w.txt(i)->text(), "0") << i;

    // Ticked and cleared again; ticked by code as the edit form does.
    click(w.flags().chkKAK);
    EXPECT_EQ(w.txt(31)->text(), "1");
    click(w.flags().chkKAK);
    EXPECT_EQ(w.txt(31)->text(), "0");
    // A tick set from code updates box 32 just as a click does, because the mirror follows the
    // checked state.
    w.flags().chkDSKK->setChecked(true);
    EXPECT_EQ(w.txt(32)->text(), "1");
    // A click on a disabled checkbox changes nothing, so for other kinds box 33 or 34 stays "0".
    click(w.flags().chkPemda);
    click(w.flags().chkBUMN);
    EXPECT_EQ(w.txt(33)->text(), c.pemda ? "1" : "0");
    EXPECT_EQ(w.txt(34)->text(), c.bumn ? "1" : "0");

    testhooks::answerMsgBoxes({vbOK});
    click(w.cmd_Man(0));
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_EQ(testhooks::msgBoxes()[0].prompt, "Data telah disimpan");
    EXPECT_EQ(testhooks::msgBoxes()[0].style, 64);
    EXPECT_EQ(testhooks::msgBoxes()[0].title, "RAVO");
    // The flags are stored as "True" or "False". KAK reads False because it was ticked and then
    // cleared. For example, PEMDA gives False|True|True|False.
    EXPECT_EQ(rows("SELECT KAK, DSKK, SuratPemda, SuratBUMN FROM tUsulan"),
              std::vector<std::string>{std::string("False|True|") + (c.pemda ? "True" : "False") + "|" +
                                       (c.bumn ? "True" : "False")});
}

// One case for each kind of institution, with only the matching special flag enabled.
INSTANTIATE_TEST_SUITE_P(Kinds, StepIVKindTest,
                         ::testing::Values(KindCase{"Kementerian Negara/Lembaga", false, false},
                                           KindCase{"PEMDA", true, false}, KindCase{"BUMN", false, true}));

TEST_F(StepTest, StepIVUntouchedWritesFourNoes)
{
    openStepI("PEMDA");
    // The stored 1s are not loaded into the window, so an untouched step IV overwrites all four
    // flags with False.
    sql("UPDATE tUsulan SET KAK = 1, SuratBUMN = 1 WHERE IDUsulan = 40000");
    frmWizard5 w;
    EXPECT_EQ(w.titleLabel()->text(), "Bagian IV. Dokumentasi Yang Dilampirkan");
    // Set again, as nothing had cleared it yet: a successful save of step IV
    // clears it too.
    entryState().UsulanBaru = true;
    testhooks::answerMsgBoxes({vbOK});
    click(w.cmd_Man(0));
    EXPECT_EQ(rows("SELECT KAK, DSKK, SuratPemda, SuratBUMN FROM tUsulan"),
              std::vector<std::string>{"False|False|False|False"});
    EXPECT_FALSE(entryState().UsulanBaru);
}

} // namespace
} // namespace ravo::testing
