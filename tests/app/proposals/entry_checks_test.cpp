// What the entry windows check before and write with a save: the edit form
// writes every column it owns, step I refuses each missing field, the
// duration and the year are whole numbers or refused, and a list whose
// current row is not selected gives no key to act on.

#include "app/proposals/frm_list_usulan.h"
#include "app/proposals/frmwizard2.h"
#include "app/shell/childlist.h"
#include "app/shell/opener.h"
#include "app/shell/toolbar.h"
#include "tests/app/proposals/editfixture.h"
#include "tests/app/proposals/wizardfixture.h"
#include "tests/support/keys.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace ravo::testing {
namespace {

TEST_F(EditTest, TheSaveWritesEveryColumnFromItsBox)
{
    // A district's proposal whose enterprise letter was stored as yes: the
    // load sets that box to "0", which the save then writes too.
    fullProposal(40001, "PEMDA", "Jawa Barat", "Kabupaten Bogor", "1, 0, 1, 1");
    auto w = open();
    ASSERT_TRUE(w);
    const std::pair<int, const char *> typed[] = {
        {1, "Jalan Kota"}, {2, "City Roads"}, {8, "36"}, {9, "2013"}, {10, "2000000"}, {11, "300000"},
        {12, "80000"}, {14, "Latar baru"}, {15, "New background"}, {16, "Lingkup baru"}, {17, "New scope"},
        {19, "Program B"}, {20, "Fokus C"}, {21, "Hasil"}, {22, "Outcome"}, {23, "Keluaran"}, {24, "Output"},
        {27, "Teknis\r\nbaru"}, {28, "Finansial baru"}, {29, "Ekonomi baru"}, {30, "Dampak baru"},
        // Hidden boxes, filled as the program's own code fills them.
        {5, "BUMN"}, {6, "PT Jalan Tol"}, {7, " "}, {13, "20"}, {25, "Kait baru"}, {26, "Link"}};
    for (const auto &[i, text] : typed)
        w->setText(i, QString::fromUtf8(text));
    choose(w->cboBentukKegiatan(), QStringLiteral("Program"));          // key 3
    choose(w->cboJenis(), QStringLiteral("Hibah"));
    choose(w->cboBidangPrioritas(), QStringLiteral("Bidang Politik")); // key 5
    w->chk(31)->click(); // untick
    w->chk(32)->click(); // tick
    w->chk(33)->click(); // untick
    testhooks::answerMsgBoxes({vbOK});
    click(w->cmd_Man(0));
    EXPECT_EQ(boxes(), std::vector<ShownBox>({{QStringLiteral("Data telah berhasil disimpan."), 64,
                                               QStringLiteral("RAVO")}}));
    EXPECT_EQ(row(), "40001|Jalan Kota|City Roads|3|Hibah|BUMN|PT Jalan Tol| |36|2013|2000000|300000|80000|20|"
                     "Latar baru|New background|Lingkup baru|New scope|5|Program B|Fokus C|Hasil|Outcome|Keluaran|"
                     "Output|Kait baru|Link|Teknis\r\nbaru|Finansial baru|Ekonomi baru|Dampak baru|False|True|False|"
                     "False");
    expectNoProblems();
}

// Step I with one required field left empty: the field's number in the
// message, and no row.
struct Missing {
    int field;
    std::function<void(frmWizard2 &)> empty;
};

void PrintTo(const Missing &m, std::ostream *os)
{
    *os << "txt(" << m.field << ")";
}

class StepIMissingTest : public EditTest, public ::testing::WithParamInterface<Missing> {};

TEST_P(StepIMissingTest, RefusedWithTheFieldsNumberAndNothingWritten)
{
    registerInstitution("PEMDA", "Jawa Barat", "Kabupaten Bogor");
    frmWizard2 w;
    w.txt(1)->setText(QStringLiteral("Judul"));
    w.txt(2)->setText(QStringLiteral("Title"));
    choose(w.cboBentukKegiatan(), 0);
    choose(w.cboJenis(), 0);
    w.txt(8)->setText(QStringLiteral("12"));
    w.txt(9)->setText(QStringLiteral("2011"));
    GetParam().empty(w);
    testhooks::answerMsgBoxes({vbOK});
    click(w.cmd_Man(0));
    EXPECT_EQ(boxes(), std::vector<ShownBox>({{QStringLiteral("Data harus diisi dengan lengkap. %1").arg(GetParam().field),
                                               16, QStringLiteral("Kesalahan Pengisian")}}));
    EXPECT_TRUE(rows("SELECT * FROM tUsulan").empty());
    EXPECT_EQ(w.txt(0)->text(), "");
    EXPECT_TRUE(entryState().UsulanBaru);
    expectNoProblems();
}

void clear(frmWizard2 &w, int i)
{
    w.txt(i)->clear();
}

INSTANTIATE_TEST_SUITE_P(
    EachField, StepIMissingTest,
    ::testing::Values(Missing{1, [](frmWizard2 &w) { clear(w, 1); }}, Missing{2, [](frmWizard2 &w) { clear(w, 2); }},
                      // No form of activity or kind chosen: their hidden boxes stay empty.
                      Missing{3, [](frmWizard2 &w) { clear(w, 3); }}, Missing{4, [](frmWizard2 &w) { clear(w, 4); }},
                      // The registration's columns, as an empty registration leaves them.
                      Missing{5, [](frmWizard2 &w) { clear(w, 5); }}, Missing{6, [](frmWizard2 &w) { clear(w, 6); }},
                      Missing{7, [](frmWizard2 &w) { clear(w, 7); }},
                      // The duration and the year, emptied by the user.
                      Missing{8, [](frmWizard2 &w) { clear(w, 8); }}, Missing{9, [](frmWizard2 &w) { clear(w, 9); }}),
    [](const auto &info) { return "Field" + std::to_string(info.param.field); });

TEST(SelectedKey, OnlyASelectedRowGivesItsKey)
{
    QTreeWidget list;
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    for (const char *key : {"7", "40000", "9223372036854775807"})
        list.addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromUtf8(key)}));
    EXPECT_EQ(selectedKey(&list), std::nullopt) << "nothing current";

    list.setCurrentItem(list.topLevelItem(1));
    EXPECT_EQ(selectedKey(&list), 40000);

    list.clearSelection(); // still current, no longer selected
    ASSERT_EQ(list.currentItem(), list.topLevelItem(1));
    EXPECT_EQ(selectedKey(&list), std::nullopt) << "a current row that is not selected";

    list.topLevelItem(2)->setSelected(true); // selected, while another is current
    EXPECT_EQ(selectedKey(&list), INT64_MAX);
    EXPECT_EQ(selectedKey(nullptr), std::nullopt);
}

// The windows act on no row when the current one is not selected.
// The duration and the year typed with the keys, then saved: a plain whole
// number is stored; a comma anywhere (a decimal separator under these
// settings, or a group separator where no number needs one) is refused with
// the field's name, nothing written, the box as typed.
struct WholeNumbers {
    const char *locale;
    const char *duration;
    const char *year;  // keys typed; the box keeps four characters at most
    const char *shown; // the year's box after the keys
    const char *refused; // the field named, or null: stored
};

const WholeNumbers kWholeNumbers[] = {
    {"C", "36", "2011", "2011", nullptr},
    {"C", "36,", "2011", "2011", "Durasi Pelaksanaan"},
    {"C", "24", "2,011", "2,01", "Proyeksi Tahun Pertama Pelaksanaan"},
    {"de_DE.UTF-8", "3,6", "2011", "2011", "Durasi Pelaksanaan"},
    {"de_DE.UTF-8", "36", "2012", "2012", nullptr},
    {"id_ID.UTF-8", "1,5", "2013", "2013", "Durasi Pelaksanaan"},
    {"id_ID.UTF-8", "12", "2013", "2013", nullptr},
    {"fr_FR.UTF-8", "48", "201,", "201,", "Proyeksi Tahun Pertama Pelaksanaan"},
    {"fr_FR.UTF-8", "48", "2014", "2014", nullptr},
};

// Each box emptied as a user empties it, then typed into.
void typeWholeNumbers(QWidget *duration, QWidget *year, const WholeNumbers &c)
{
    for (auto [box, keys] : {std::pair{duration, c.duration}, std::pair{year, c.year}}) {
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        pressKeys(box, QString::fromUtf8(keys));
    }
    EXPECT_EQ(static_cast<QLineEdit *>(duration)->text(), QString::fromUtf8(c.duration));
    EXPECT_EQ(static_cast<QLineEdit *>(year)->text(), QString::fromUtf8(c.shown));
}

// The one box the save showed: the refusal naming the field.
void expectRefusal(const WholeNumbers &c)
{
    const auto &shown = testhooks::msgBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].prompt, QStringLiteral("%1 harus berupa bilangan bulat.").arg(QString::fromUtf8(c.refused)));
    EXPECT_EQ(shown[0].style, 16);
    EXPECT_EQ(shown[0].title, "Kesalahan");
}

TEST_F(WizardTest, StepIStoresTheDurationAndYearAsTypedOrRefusesThem)
{
    registerInstitution("BUMN", "PT Pos Indonesia");
    for (const WholeNumbers &c : kWholeNumbers) {
        SCOPED_TRACE(std::string(c.locale) + " / " + c.duration + " / " + c.year);
        ASSERT_NE(std::setlocale(LC_NUMERIC, c.locale), nullptr) << c.locale << " is missing: run scripts/deps";
        sql("DELETE FROM tUsulan");
        testhooks::begin();
        frmWizard2 w;
        showActive(&w);
        fillStepI(w);
        typeWholeNumbers(w.txt(8), w.txt(9), c);
        testhooks::answerMsgBoxes({vbOK});
        click(w.cmd_Man(0));
        if (c.refused) {
            expectRefusal(c);
            EXPECT_EQ(rows("SELECT COUNT(*) FROM tUsulan"), std::vector<std::string>{"0"});
            EXPECT_EQ(w.txt(8)->text(), QString::fromUtf8(c.duration));
            EXPECT_EQ(w.txt(9)->text(), QString::fromUtf8(c.shown));
        } else {
            EXPECT_EQ(rows("SELECT Durasi || '|' || ProyekTahunPertama FROM tUsulan"),
                      std::vector<std::string>{std::string(c.duration) + "|" + c.shown});
        }
    }
    std::setlocale(LC_NUMERIC, "C");
}

TEST_F(EditTest, TheEditFormStoresTheDurationAndYearAsTypedOrRefusesThem)
{
    for (const WholeNumbers &c : kWholeNumbers) {
        SCOPED_TRACE(std::string(c.locale) + " / " + c.duration + " / " + c.year);
        ASSERT_NE(std::setlocale(LC_NUMERIC, c.locale), nullptr) << c.locale << " is missing: run scripts/deps";
        sql("DELETE FROM tUsulan");
        fullProposal();
        const std::string before = row();
        testhooks::begin();
        auto w = open();
        ASSERT_TRUE(w);
        typeWholeNumbers(w->txt(8), w->txt(9), c);
        testhooks::answerMsgBoxes({vbOK});
        click(w->cmd_Man(0));
        if (c.refused) {
            expectRefusal(c);
            EXPECT_EQ(row(), before);
            EXPECT_EQ(w->text(8), QString::fromUtf8(c.duration));
        } else {
            EXPECT_EQ(rows("SELECT Durasi || '|' || ProyekTahunPertama FROM tUsulan"),
                      std::vector<std::string>{std::string(c.duration) + "|" + c.shown});
        }
    }
    std::setlocale(LC_NUMERIC, "C");
}

TEST_F(EditTest, ACurrentRowThatIsNotSelectedIsNotActedOn)
{
    registerInstitution("PEMDA", "Jawa Barat", "Kabupaten Bogor");
    sql("INSERT INTO tUsulan (IDUsulan, JudulEN) VALUES (40000, 'Usulan')");
    sql("INSERT INTO tInstansiPelaksana VALUES (50000, 40000, 'Dinas A', 'Office A')");

    auto list = std::make_unique<frm_List_Usulan>();
    list->show();
    ASSERT_NE(list->lst_Usulan()->currentItem(), nullptr);
    list->lst_Usulan()->clearSelection();
    EXPECT_EQ(list->selectedId(), std::nullopt);
    for (const char *key : {"tbEdit", "tbHapus", "tbReportDEGEST"})
        click(list->tbHardware()->buttonWidget(list->tbHardware()->position(QString::fromUtf8(key))));
    list.reset();

    frmWizard2 step;
    step.txt(0)->setText(QStringLiteral("40000"));
    ChildList *agencies = step.agencies();
    agencies->refresh();
    agencies->list()->setCurrentItem(agencies->list()->topLevelItem(0));
    agencies->list()->clearSelection();
    agencies->DblClick();
    press(agencies, 3, "Hapus Data");

    EXPECT_TRUE(testhooks::msgBoxes().empty());
    EXPECT_TRUE(testhooks::modals().empty());
    EXPECT_EQ(rows("SELECT IDUsulan FROM tUsulan"), std::vector<std::string>{"40000"});
    EXPECT_EQ(rows("SELECT IDInstansiPelaksana FROM tInstansiPelaksana"), std::vector<std::string>{"50000"});
    expectNoProblems();
}

} // namespace
} // namespace ravo::testing
