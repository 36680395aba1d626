// Registration of the proposing institution.

#include "app/shell/frmcekinstansi.h"
#include "app/shell/glintelhost.h"
#include "app/shell/validasi.h"
#include "tests/app/shell/programfixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace ravo;
using ravo::testing::choose;

namespace {

class CekInstansiTest : public ravo::testing::ProgramTest {
protected:
    // Gathers every item text of the combo box in list order, so a whole list can be compared in
    // one EXPECT_EQ; an empty box gives an empty list.
    static QStringList items(QComboBox *combo)
    {
        QStringList out;
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }

    // Saving means clicking cmd_Man(0), the first of the window's buttons; every test that saves
    // goes through this helper.
    void save(frmCekInstansi &w) { click(w.cmd_Man(0)); }
};

// One complete registration as a user fills it in, together with the stored row and the message
// text expected back.
struct Registration {
    const char *name;
    const char *kind;
    // When true, optPemda(1) is checked before the institution is chosen, so that the district box
    // is in use.
    bool districtLevel;
    const char *institution; // ministry, enterprise or province
    const char *district;
    // The expected row in the form rows() returns it: the cases write the three columns joined by
    // '|', with a single blank as the third when no district is chosen.
    const char *row;
    // The text the confirmation shows between its fixed opening and the two closing line breaks.
    const char *summary;
};

// Makes googletest print a case by its name alone in failure output.
void PrintTo(const Registration &r, std::ostream *os)
{
    *os << r.name;
}

// Runs each Registration through StoresTheRowAndConfirmsIt once, each time under a fresh fixture.
class RegistrationKinds : public CekInstansiTest, public ::testing::WithParamInterface<Registration> {};

TEST_P(RegistrationKinds, StoresTheRowAndConfirmsIt)
{
    const Registration &r = GetParam();
    // The district's name comes after a longer name that contains it.
    sql("DELETE FROM tKabKota WHERE IDKabKota = 192;"
        "INSERT INTO tKabKota (IDKabKota, IDPropinsi, namaID) VALUES (600, 22, 'Kabupaten Banjar');");
    // The test stops here if the connection cannot be opened, before the window is built.
    ASSERT_TRUE(BukaKoneksi());
    frmCekInstansi w;
    // One OK is queued for the single message box the save must raise.
    testhooks::answerMsgBoxes({vbOK});
    // The order of the steps below matters. The kind fills the institution box. For PEMDA, the
    // district level is checked before the province is chosen, because switching levels after a
    // province counts as incomplete (see IncompleteDataMarksTheEmptyBox).
    choose(w.cboInstansi(0), r.kind);
    if (r.districtLevel)
        w.optPemda(1)->setChecked(true);
    choose(w.cboInstansi(1), r.institution);
    // Only the district case fills the third box; the other cases leave it untouched.
    if (r.district)
        choose(w.cboInstansi(2), r.district);
    save(w);

    // Exactly one row must be stored, with the three columns as expected.
    EXPECT_EQ(rows("SELECT TipeInstansi, Instansi1, Instansi2 FROM zCekInstansi"), std::vector<std::string>{r.row});
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    const auto &box = testhooks::msgBoxes()[0];
    EXPECT_EQ(box.prompt, QString("Anda telah memilih : \n\n") + r.summary + "\n\n");
    // This style differs from the 16 that the error messages below carry.
    EXPECT_EQ(box.style, 64);
    EXPECT_EQ(box.title, "Data telah disimpan");
    EXPECT_TRUE(w.saved());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // Whatever the hooks noted during the run fails the test, and the notes are printed one per
    // line.
    EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join('\n').toStdString();
}

// The last argument names each instance after Registration::name, so a failure reads, for example,
// Kinds/RegistrationKinds.StoresTheRowAndConfirmsIt/District.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RegistrationKinds,
    ::testing::Values(
        Registration{"Ministry", "Kementerian Negara/Lembaga", false, "Badan Pemeriksa Keuangan", nullptr,
                     "Kementerian Negara/Lembaga|Badan Pemeriksa Keuangan| ",
                     "Instansi Penanggung Jawab : Kementerian Negara/Lembaga - Badan Pemeriksa Keuangan"},
        Registration{"Enterprise", "BUMN", false, "PT Bank Mandiri (Persero) Tbk", nullptr,
                     "BUMN|PT Bank Mandiri (Persero) Tbk| ",
                     "Instansi Penanggung Jawab : BUMN - PT Bank Mandiri (Persero) Tbk"},
        Registration{"Province", "PEMDA", false, "Papua", nullptr, "PEMDA|Papua| ",
                     "Instansi Penanggung Jawab : Pemerintah Propinsi Papua"},
        Registration{"District", "PEMDA", true, "Kalimantan Selatan", "Kabupaten Banjar",
                     "PEMDA|Kalimantan Selatan|Kabupaten Banjar",
                     "Instansi Penanggung Jawab : Pemerintah Kabupaten Banjar"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CekInstansiTest, IncompleteDataMarksTheEmptyBox)
{
    // Each case fills the window only part way. marked is the index of the one combo box expected
    // to take the marking colour; the other two stay white.
    struct Case {
        const char *name;
        std::function<void(frmCekInstansi &)> fill;
        int marked;
    };
    const Case cases[] = {
        {"nothing chosen", [](frmCekInstansi &) {}, 0},
        {"kind only", [](frmCekInstansi &w) { choose(w.cboInstansi(0), "BUMN"); }, 1},
        {"district missing",
         [](frmCekInstansi &w) {
             choose(w.cboInstansi(0), "PEMDA");
             w.optPemda(1)->setChecked(true);
             choose(w.cboInstansi(1), "Bali");
         },
         2},
        {"district of the province chosen before",
         [](frmCekInstansi &w) {
             choose(w.cboInstansi(0), "PEMDA");
             w.optPemda(1)->setChecked(true);
             choose(w.cboInstansi(1), "Bali");
             choose(w.cboInstansi(2), "Kota Denpasar");
             // Choosing another province after a district is picked leaves the district box empty
             // again, so box 2 is the one marked.
             choose(w.cboInstansi(1), "Aceh");
         },
         2},
        {"kind changed after the institution",
         [](frmCekInstansi &w) {
             choose(w.cboInstansi(0), "BUMN");
             choose(w.cboInstansi(1), "PT Bank Mandiri (Persero) Tbk");
             // Changing the kind after an institution is picked leaves box 1 to be filled again.
             choose(w.cboInstansi(0), "Kementerian Negara/Lembaga");
         },
         1},
        {"province level switched to district level",
         [](frmCekInstansi &w) {
             choose(w.cboInstansi(0), "PEMDA");
             choose(w.cboInstansi(1), "Bali");
             // Switching to the district level after a province is picked marks box 1, not box 2,
             // so the earlier province no longer counts.
             w.optPemda(1)->setChecked(true);
         },
         1},
    };
    for (const Case &c : cases) {
        // A fresh session for each case, since the counts below assume msgBoxes() holds only this
        // case's box.
        testhooks::Session session;
        frmCekInstansi w;
        c.fill(w);
        testhooks::answerMsgBoxes({vbOK});
        save(w);
        ASSERT_EQ(testhooks::msgBoxes().size(), 1u) << c.name;
        EXPECT_EQ(testhooks::msgBoxes()[0].prompt, "Data masih belum lengkap.") << c.name;
        EXPECT_EQ(testhooks::msgBoxes()[0].style, 16) << c.name;
        EXPECT_EQ(testhooks::msgBoxes()[0].title, "Kesalahan Pengisian") << c.name;
        // With marked 2, for example, boxes 0 and 1 must read 0xFFFFFF and box 2 must read
        // 0xC0FFFF.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(backColour(w.cboInstansi(i)), i == c.marked ? 0xC0FFFFu : 0xFFFFFFu) << c.name << " box " << i;
        EXPECT_FALSE(w.saved()) << c.name;
        // A refused save writes nothing.
        EXPECT_TRUE(rows("SELECT * FROM zCekInstansi").empty()) << c.name;
    }
}

TEST_F(CekInstansiTest, ControlsFollowTheKind)
{
    frmCekInstansi w;
    // The window is shown so that isVisible() reports the form's own choices rather than false for
    // every control.
    w.show();
    EXPECT_EQ(items(w.cboInstansi(0)), QStringList({"Kementerian Negara/Lembaga", "PEMDA", "BUMN"}));
    // At the start no kind is chosen.
    EXPECT_EQ(w.cboInstansi(0)->currentIndex(), -1);
    EXPECT_TRUE(w.cboInstansi(1)->isVisible());
    EXPECT_FALSE(w.cboInstansi(2)->isVisible());
    EXPECT_FALSE(w.optPemda(0)->isVisible());
    EXPECT_EQ(w.lblInstansi(1)->text(), "Tipe Instansi :");
    EXPECT_TRUE(isGlintel(w.cmd_Man(0)));

    choose(w.cboInstansi(0), "PEMDA");
    EXPECT_TRUE(w.optPemda(0)->isVisible());
    EXPECT_TRUE(w.optPemda(0)->isChecked());
    EXPECT_EQ(w.lblInstansi(1)->text(), "Pemerintah Propinsi");
    EXPECT_EQ(w.txt(3)->text(), " ");
    const QStringList provinces = items(w.cboInstansi(1));
    EXPECT_EQ(provinces.size(), 33);
    EXPECT_FALSE(provinces.contains("Kalimantan Utara"));
    // std::is_sorted compares with QString's operator<, so the provinces must be in code-unit
    // order.
    EXPECT_TRUE(std::is_sorted(provinces.begin(), provinces.end()));

    w.optPemda(1)->setChecked(true);
    EXPECT_TRUE(w.cboInstansi(2)->isVisible());
    EXPECT_EQ(w.lblInstansi(1)->text(), "Propinsi");
    EXPECT_EQ(w.lblInstansi(2)->text(), "Pemerintah Kab/Kota");
    choose(w.cboInstansi(1), "Papua Barat");
    EXPECT_EQ(w.txt(2)->text(), "Papua Barat");
    // Choosing a province also shows its id here: 33 for Papua Barat.
    EXPECT_EQ(w.lblIDInstansi()->text(), "33");
    EXPECT_EQ(items(w.cboInstansi(2)).size(), 13); // Papua Barat's districts and city
    // By name, not in the order they were entered.
    EXPECT_EQ(items(w.cboInstansi(2)),
              QStringList({"Kabupaten Fakfak", "Kabupaten Kaimana", "Kabupaten Manokwari", "Kabupaten Manokwari Selatan",
                           "Kabupaten Maybrat", "Kabupaten Pegunungan Arfak", "Kabupaten Raja Ampat", "Kabupaten Sorong",
                           "Kabupaten Sorong Selatan", "Kabupaten Tambrauw", "Kabupaten Teluk Bintuni",
                           "Kabupaten Teluk Wondama", "Kota Sorong"}));

    choose(w.cboInstansi(0), "Kementerian Negara/Lembaga");
    EXPECT_FALSE(w.optPemda(0)->isVisible());
    EXPECT_FALSE(w.cboInstansi(2)->isVisible());
    EXPECT_EQ(w.lblInstansi(1)->text(), "Kementerian Negara/Lembaga");
    EXPECT_EQ(w.txt(1)->text(), "Kementerian Negara/Lembaga");
    EXPECT_EQ(w.txt(2)->text(), "");
    // The 87 ministries and agencies, by name without regard to case.
    const QStringList ministries = items(w.cboInstansi(1));
    // An ASSERT, so the mid() and back() calls below never read a list shorter than expected.
    ASSERT_EQ(ministries.size(), 87);
    EXPECT_EQ(ministries.mid(0, 3), QStringList({"Arsip Nasional Republik Indonesia", "Badan Informasi Geospasial",
                                                 "Badan Intelijen Negara"}));
    EXPECT_EQ(ministries.back(), "Sekretariat Kabinet");

    choose(w.cboInstansi(0), "BUMN");
    const QStringList enterprises = items(w.cboInstansi(1));
    ASSERT_EQ(enterprises.size(), 148);
    // "Perum" before "PT", "PT Adhi" before "PT ASDP".
    EXPECT_EQ(enterprises.mid(0, 3), QStringList({"Perum Badan Urusan Logistik", "Perum Damri",
                                                  "Perum Jaminan Kredit Indonesia"}));
    // mid(146) of 148 items gives items 146 and 147, the last two.
    EXPECT_EQ(enterprises.mid(146), QStringList({"PT Wijaya Karya (Persero) Tbk", "PT Yodya Karya (Persero)"}));
}

TEST_F(CekInstansiTest, OnlyACompleteSaveClosesTheWindow)
{
    frmCekInstansi w;
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    // Two handlers are queued for the modal window. The test expects Esc and close() to leave the
    // window open, and only the complete save to end showModal with Accepted.
    testhooks::onModal("frmCekInstansi", [](QWidget *window) {
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_TRUE(window->isVisible());
        // close() returns false when the close is refused.
        EXPECT_FALSE(window->close());
        EXPECT_TRUE(window->isVisible());
    });
    testhooks::onModal("frmCekInstansi", [](QWidget *window) {
        auto &form = *static_cast<frmCekInstansi *>(window);
        choose(form.cboInstansi(0), "BUMN");
        choose(form.cboInstansi(1), "PT Bank Mandiri (Persero) Tbk");
        testhooks::answerMsgBoxes({vbOK});
        click(form.cmd_Man(0));
    });
    EXPECT_EQ(showModal(&w), QDialog::Accepted);
    EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join('\n').toStdString();
    EXPECT_EQ(rows("SELECT TipeInstansi FROM zCekInstansi"), std::vector<std::string>{"BUMN"});
}

TEST_F(CekInstansiTest, AFailedSaveIsReportedAndTheWindowStays)
{
    // The trigger makes every insert into zCekInstansi abort, so the save meets a database error
    // instead of incomplete data.
    sql("CREATE TRIGGER noRegistration BEFORE INSERT ON zCekInstansi BEGIN SELECT RAISE(ABORT, 'ditolak'); END;");
    frmCekInstansi w;
    choose(w.cboInstansi(0), "BUMN");
    choose(w.cboInstansi(1), "PT Bank Mandiri (Persero) Tbk");
    testhooks::answerMsgBoxes({vbOK});
    save(w);
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_EQ(testhooks::msgBoxes()[0].style, 16);
    // The error title, as opposed to "Kesalahan Pengisian" for incomplete data.
    EXPECT_EQ(testhooks::msgBoxes()[0].title, "Kesalahan");
    EXPECT_FALSE(w.saved());
}

// Tab and Shift+Tab walk the window as the user does, through the pick-only
// combo boxes whose filter swallows typing.
TEST_F(CekInstansiTest, TabAndShiftTabWalkTheWindow)
{
    frmCekInstansi w;
    choose(w.cboInstansi(0), "PEMDA");
    // The district level makes all five controls in order visible, so every one of them is in the
    // tab chain.
    w.optPemda(1)->setChecked(true);
    w.show();
    QApplication::setActiveWindow(&w);
    // Keys only reach the focused widget once the window is active, so the test stops if the
    // window never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.cboInstansi(0)->setFocus(Qt::OtherFocusReason);
    const QStringList order = {"cboInstansi(0)", "optPemda(1)", "cboInstansi(1)", "cboInstansi(2)", "cmd_Man(0)"};
    // Gives the objectName of the focused widget, or an empty string when nothing has focus.
    auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
    QStringList forward{focused()};
    // Pressing order.size() times makes one full lap, so the walk must end back on cboInstansi(0),
    // six names in all.
    for (qsizetype i = 1; i < order.size() + 1; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << focused();
    }
    EXPECT_EQ(forward, order + QStringList{"cboInstansi(0)"});
    QStringList backward{focused()};
    for (qsizetype i = 1; i < order.size() + 1; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        backward << focused();
    }
    EXPECT_EQ(backward, (QStringList{"cboInstansi(0)", "cmd_Man(0)", "cboInstansi(2)", "cboInstansi(1)",
                                     "optPemda(1)", "cboInstansi(0)"}));
    // Typing still leaves the choice alone.
    const int chosen = w.cboInstansi(0)->currentIndex();
    // Neither a letter nor Backspace may change the pick in a pick-only box.
    QTest::keyClick(w.cboInstansi(0), Qt::Key_B);
    QTest::keyClick(w.cboInstansi(0), Qt::Key_Backspace);
    EXPECT_EQ(w.cboInstansi(0)->currentIndex(), chosen);
}

// Aceh's 23 districts open as a list of twelve rows with a scroll bar, not as
// one as tall as the screen.
TEST_F(CekInstansiTest, ALongListOpensTwelveRowsHigh)
{
    frmCekInstansi w;
    choose(w.cboInstansi(0), "PEMDA");
    w.optPemda(1)->setChecked(true);
    choose(w.cboInstansi(1), "Aceh");
    QComboBox *districts = w.cboInstansi(2);
    // An ASSERT, so the twelve-row check below runs on a list longer than twelve.
    ASSERT_EQ(districts->count(), 23);
    w.show();
    // The popup is opened only after the window is shown, since the list is checked as visible
    // below.
    districts->showPopup();
    QAbstractItemView *list = districts->view();
    ASSERT_TRUE(list->isVisible());
    // Integer division of the viewport height by one row's height: any height from 12 to just
    // under 13 rows passes.
    EXPECT_EQ(list->viewport()->height() / list->sizeHintForRow(0), 12);
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    // The popup is closed before the window is destroyed at the end of the test.
    districts->hidePopup();
}

} // namespace
