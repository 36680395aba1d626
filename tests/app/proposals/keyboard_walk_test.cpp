// The wizard's steps and the edit form with the keyboard alone: the pages of
// a step turned with Ctrl+Tab and Ctrl+PageDown, step I and an executing
// agency entered without the mouse, and Esc doing what "Tutup" does.

#include "app/details/frminstansipelaksana.h"
#include "app/proposals/frmedit.h"
#include "app/proposals/frmwizard2.h"
#include "app/proposals/frmwizard3.h"
#include "app/proposals/frmwizard4.h"
#include "app/proposals/frmwizard5.h"
#include "app/shell/childlist.h"
#include "app/shell/textbox.h"
#include "app/shell/toolbar.h"
#include "tests/app/proposals/editfixture.h"
#include "tests/app/proposals/wizardfixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace ravo::testing {
namespace {

const QString kAsk = QStringLiteral("Perhatian.\nApakah Anda yakin untuk menghapus data ini?");
const QString kDeleted = QStringLiteral("Data telah berhasil dihapus.");

class KeyboardWalkTest : public WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        registerInstitution("BUMN", "PT Pos Indonesia");
    }
};

constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

TEST_F(KeyboardWalkTest, CtrlPageDownFromTheTitleShowsLangkah2WithTheFocusInItsFirstControl)
{
    frmWizard2 w;
    showActive(&w);
    ASSERT_EQ(QApplication::focusWidget(), w.txt(1));
    pressKey(Qt::Key_PageDown, kCtrl);
    EXPECT_EQ(w.tabs()->currentIndex(), 1);
    EXPECT_EQ(w.tabs()->tabText(w.tabs()->currentIndex()), "Langkah 2");
    // The agency list comes first but holds no row and is off: its toolbar.
    EXPECT_EQ(QApplication::focusWidget(), w.agencies()->toolbar());
    pressKey(Qt::Key_PageUp, kCtrl);
    EXPECT_EQ(w.tabs()->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), w.txt(1));
    EXPECT_TRUE(testhooks::msgBoxes().empty());
}

// Step III's eight pages from controls of every kind; the first control of
// each page is worked out from the design: a long text on pages 1, 2, 4, 5,
// 7 and 8, the sector on page 3.
struct TurnCase {
    const char *name;
    int fromPage;
    std::function<QWidget *(frmWizard4 &)> from;
    int key;
    Qt::KeyboardModifiers modifiers;
    int toPage;
    std::function<QWidget *(frmWizard4 &)> focus;
};

void PrintTo(const TurnCase &c, std::ostream *os)
{
    *os << c.name;
}

QWidget *sector(frmWizard4 &w)
{
    return w.cboBidangPrioritas();
}

const TurnCase kTurnCases[] = {
    {"CtrlTabFromALongText", 0, [](frmWizard4 &w) { return w.txt(14); }, Qt::Key_Tab, kCtrl, 1,
     [](frmWizard4 &w) { return w.txt(16); }},
    {"CtrlPageDownFromAnEllipsisButton", 1, [](frmWizard4 &w) { return w.cmdDetail(3); }, Qt::Key_PageDown, kCtrl, 2,
     sector},
    {"CtrlTabFromTheSector", 2, sector, Qt::Key_Tab, kCtrl, 3, [](frmWizard4 &w) { return w.txt(21); }},
    {"CtrlShiftTabBack", 3, [](frmWizard4 &w) { return w.txt(22); }, Qt::Key_Backtab, kCtrlShift, 2, sector},
    {"CtrlPageUpFromSimpan", 4, [](frmWizard4 &w) { return w.cmd_Man(0); }, Qt::Key_PageUp, kCtrl, 3,
     [](frmWizard4 &w) { return w.txt(21); }},
    // Not the control last used on that page.
    {"BackToAPageUsedBeforeAtItsFirstControl", 1,
     [](frmWizard4 &w) {
         w.tabs()->setCurrentIndex(0);
         w.txt(15)->setFocus(Qt::OtherFocusReason);
         w.tabs()->setCurrentIndex(1);
         w.txt(17)->setFocus(Qt::OtherFocusReason);
         return w.txt(17);
     },
     Qt::Key_PageUp, kCtrl, 0, [](frmWizard4 &w) { return w.txt(14); }},
    {"CtrlPageUpFromTheFirstPageGoesRoundToTheLast", 0, [](frmWizard4 &w) { return w.txt(15); }, Qt::Key_PageUp,
     kCtrl, 7, [](frmWizard4 &w) { return w.txt(29); }},
    {"CtrlTabFromTheLastPageGoesRoundToTheFirst", 7, [](frmWizard4 &w) { return w.txt(30); }, Qt::Key_Tab, kCtrl, 0,
     [](frmWizard4 &w) { return w.txt(14); }},
};

class TurnPage : public KeyboardWalkTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnPage, TheNextOrPreviousPageShowsWithItsFirstControlFocused)
{
    const TurnCase &c = GetParam();
    frmWizard4 w;
    showActive(&w);
    w.tabs()->setCurrentIndex(c.fromPage);
    QWidget *start = c.from(w);
    start->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), start);
    pressKey(c.key, c.modifiers);
    EXPECT_EQ(w.tabs()->currentIndex(), c.toPage);
    EXPECT_EQ(QApplication::focusWidget(), c.focus(w));
}

INSTANTIATE_TEST_SUITE_P(Steps, TurnPage, ::testing::ValuesIn(kTurnCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(KeyboardWalkTest, CtrlTabInAMultiLineBoxTurnsThePageAndTypesNoTab)
{
    frmWizard4 w;
    showActive(&w);
    ASSERT_EQ(QApplication::focusWidget(), w.txt(14));
    pressKey(Qt::Key_A, kCtrl);
    typeIn(QStringLiteral("Latar"));
    pressKey(Qt::Key_Tab, kCtrl);
    EXPECT_EQ(w.tabs()->currentIndex(), 1);
    EXPECT_EQ(w.txt(14)->property("text").toString(), "Latar");
    EXPECT_EQ(QApplication::focusWidget(), w.txt(16));
    pressKey(Qt::Key_Backtab, kCtrlShift);
    EXPECT_EQ(w.tabs()->currentIndex(), 0);
    EXPECT_EQ(w.txt(16)->property("text").toString(), "-\r\n");
    EXPECT_EQ(w.txt(14)->property("text").toString(), "Latar");
}

// Step I and one executing agency entered with keys alone: typing, Tab,
// the arrow keys in the combo boxes, Space and Enter on the buttons,
// Ctrl+PageDown for the second page.
TEST_F(KeyboardWalkTest, StepIAndAnAgencyEnteredWithTheKeyboardAlone)
{
    frmWizard2 w;
    showActive(&w);
    typeIn(QStringLiteral("Pembangunan Jalan"));
    pressKey(Qt::Key_Tab);
    typeIn(QStringLiteral("Road Building"));
    pressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.cboBentukKegiatan());
    pressKey(Qt::Key_Down); // "Proyek Investasi"
    pressKey(Qt::Key_Down); // "Bantuan Teknik", key 2
    pressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.cboJenis());
    pressKey(Qt::Key_Down); // "Hibah"
    pressKey(Qt::Key_PageDown, kCtrl);
    ASSERT_EQ(QApplication::focusWidget(), w.agencies()->toolbar());
    pressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.txt(8));
    pressKey(Qt::Key_Backspace);
    typeIn(QStringLiteral("24"));
    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_Backspace);
    typeIn(QStringLiteral("2011"));
    pressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.cmd_Man(0));
    testhooks::answerMsgBoxes({vbOK});
    pressKey(Qt::Key_Space);
    ASSERT_FALSE(w.txt(0)->text().isEmpty());
    const std::string id = w.txt(0)->text().toStdString();
    EXPECT_EQ(proposal(id), id + "|Pembangunan Jalan|Road Building|2|Hibah|BUMN|PT Pos Indonesia| |24|2011"
                                 "|||||||||1| | | | | | | | | | | | |False|False|False|False");

    testhooks::onModal(QStringLiteral("frmInstansiPelaksana"), [](QWidget *d) {
        ASSERT_TRUE(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }));
        ASSERT_EQ(QApplication::focusWidget(), d->findChild<QWidget *>(QStringLiteral("txt(2)")));
        typeIn(QStringLiteral("Dinas Pekerjaan Umum"));
        pressKey(Qt::Key_Tab);
        typeIn(QStringLiteral("Public Works Office"));
        pressKey(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), d->findChild<QWidget *>(QStringLiteral("cmd_Man(0)")));
        testhooks::answerMsgBoxes({vbOK});
        pressKey(Qt::Key_Space);
    });
    // Back past the year and the duration to the toolbar, on its first
    // button that works now: "+".
    for (int i = 0; i < 3; ++i)
        pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), w.agencies()->toolbar());
    EXPECT_EQ(w.agencies()->toolbar()->currentButton(), 1);
    pressKey(Qt::Key_Return);

    const auto agencies = rows("SELECT IDUsulan, namaID, namaEN FROM tInstansiPelaksana");
    EXPECT_EQ(agencies, (std::vector<std::string>{id + "|Dinas Pekerjaan Umum|Public Works Office"}));
    ASSERT_EQ(w.agencies()->list()->topLevelItemCount(), 1);
    EXPECT_EQ(w.agencies()->list()->topLevelItem(0)->text(2), "Dinas Pekerjaan Umum");
    EXPECT_EQ(testhooks::msgBoxes().size(), 2u);
    expectNoProblems();
}

// ---- Esc ----

struct EscCase {
    const char *name;
    bool onSimpan; // the focus on "Simpan", else in the title
    int answer;    // to the question
    bool rowStays;
    bool stepOpen;
};

void PrintTo(const EscCase &c, std::ostream *os)
{
    *os << c.name;
}

class EscOnAStep : public KeyboardWalkTest, public ::testing::WithParamInterface<EscCase> {};

// Step I with its row, Esc from the title or from a button (which takes
// every key it gets): the question of "Tutup"; "Tidak" keeps the row and the
// step, "Ya" deletes the row and closes the step.
TEST_P(EscOnAStep, AsksAsTutupAsksAndDoesWhatItDoes)
{
    const EscCase &c = GetParam();
    frmWizard2 w;
    openProposal(w);
    showActive(&w);
    QWidget *focus = c.onSimpan ? w.cmd_Man(0) : w.txt(1);
    focus->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), focus);
    if (c.answer == vbYes)
        testhooks::answerMsgBoxes({vbYes, vbOK});
    else
        testhooks::answerMsgBoxes({vbNo});
    pressKey(Qt::Key_Escape);
    std::vector<Box> expected = {{kAsk, 36, "RAVO"}};
    if (c.answer == vbYes)
        expected.push_back({kDeleted, 64, "RAVO"});
    ASSERT_EQ(boxes().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(boxes()[i].prompt, expected[i].prompt);
        EXPECT_EQ(boxes()[i].style, expected[i].style);
        EXPECT_EQ(boxes()[i].title, expected[i].title);
    }
    EXPECT_EQ(rows("SELECT IDUsulan FROM tUsulan").size(), c.rowStays ? 1u : 0u);
    EXPECT_EQ(w.isVisible(), c.stepOpen);
    expectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(Steps, EscOnAStep,
                         ::testing::Values(EscCase{"Tidak", false, vbNo, true, true},
                                           EscCase{"Ya", false, vbYes, false, false},
                                           EscCase{"TidakOnSimpan", true, vbNo, true, true},
                                           EscCase{"YaOnSimpan", true, vbYes, false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// Every step after a save: the question Esc raises has "Tidak" as its
// default button, so that a second key keeps the proposal; "Tutup" clicked
// with the mouse asks with the design's default, "Ya".
struct DefaultCase {
    const char *name;
    int step; // 2 to 5: frmWizard2 to frmWizard5
    bool byEsc;
    const char *defaultButton;
};

void PrintTo(const DefaultCase &c, std::ostream *os)
{
    *os << c.name;
}

class TutupQuestionDefault : public KeyboardWalkTest, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(TutupQuestionDefault, FollowsWhatRaisedIt)
{
    const DefaultCase &c = GetParam();
    // Step I holds the proposal's key for the later steps.
    frmWizard2 first;
    openProposal(first);
    std::unique_ptr<WizardStep> later;
    if (c.step == 3)
        later = std::make_unique<frmWizard3>();
    else if (c.step == 4)
        later = std::make_unique<frmWizard4>();
    else if (c.step == 5)
        later = std::make_unique<frmWizard5>();
    WizardStep *step = later ? later.get() : static_cast<WizardStep *>(&first);
    showActive(step);
    testhooks::answerMsgBoxes({vbNo});
    if (c.byEsc)
        pressKey(Qt::Key_Escape);
    else
        click(step->lblTutup());
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    const testhooks::MsgBoxRecord &box = testhooks::msgBoxes().front();
    EXPECT_EQ(box.prompt, kAsk);
    EXPECT_EQ(box.style, 36);
    ASSERT_EQ(box.buttons, (QStringList{"&Ya", "&Tidak"}));
    EXPECT_EQ(box.buttons.at(box.defaultButton), c.defaultButton);
    EXPECT_EQ(rows("SELECT IDUsulan FROM tUsulan").size(), 1u);
    EXPECT_TRUE(step->isVisible());
    expectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TutupQuestionDefault,
    ::testing::Values(DefaultCase{"EscOnStepI", 2, true, "&Tidak"}, DefaultCase{"EscOnStepII", 3, true, "&Tidak"},
                      DefaultCase{"EscOnStepIII", 4, true, "&Tidak"}, DefaultCase{"EscOnStepIV", 5, true, "&Tidak"},
                      DefaultCase{"ClickOnStepI", 2, false, "&Ya"}, DefaultCase{"ClickOnStepIV", 5, false, "&Ya"}),
    [](const auto &info) { return std::string(info.param.name); });

// The real box, as the user meets it: Esc and then at once Enter or the
// space bar keep the proposal and the step.
class EscThenKey : public KeyboardWalkTest, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(EscThenKey, KeepsTheProposalAndTheStep)
{
    frmWizard2 w;
    openProposal(w);
    showActive(&w);
    w.txt(1)->setFocus(Qt::OtherFocusReason);
    testhooks::end();
    QStringList asked;
    QTimer::singleShot(0, [&asked, key = GetParam()] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        asked << box->text();
        QPointer<QMessageBox> alive(box);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, key);
        // The key went astray: close the box and let the checks below tell.
        if (alive && alive->isVisible())
            alive->reject();
        // A box after the question (the deletion's report) is closed as it comes.
        QTimer::singleShot(0, [&asked] {
            if (auto *next = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                asked << next->text();
                next->reject();
            }
        });
    });
    pressKey(Qt::Key_Escape);
    testhooks::begin();
    EXPECT_EQ(asked, QStringList{kAsk});
    EXPECT_EQ(rows("SELECT IDUsulan FROM tUsulan"), std::vector<std::string>{"40000"});
    EXPECT_TRUE(w.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, EscThenKey, ::testing::Values(Qt::Key_Return, Qt::Key_Space),
                         [](const auto &info) { return info.param == Qt::Key_Return ? "Enter" : "Space"; });

// Esc's "Tidak" ends with its own question: in the same run, the real boxes
// that a click on "Tutup" and the agency list's "Hapus Data" raise next have
// the design's default, "Ya". Each box is answered "Tidak" with a click.
TEST_F(KeyboardWalkTest, TheQuestionsAfterEscDefaultToYaAgain)
{
    frmWizard2 w;
    openProposal(w);
    sql("INSERT INTO tInstansiPelaksana (IDInstansiPelaksana, IDUsulan) VALUES (50000, 40000)");
    w.agencies()->refresh();
    showActive(&w);
    w.txt(1)->setFocus(Qt::OtherFocusReason);
    testhooks::end();
    QStringList seen; // each box's text and default button
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("seenByTest").toBool())
            return;
        box->setProperty("seenByTest", true);
        seen << box->text() + " / " + (box->defaultButton() ? box->defaultButton()->text() : QString());
        for (QAbstractButton *b : box->buttons())
            if (b->text() == QLatin1String("&Tidak"))
                return click(b);
        box->reject();
    });
    answer.start();
    pressKey(Qt::Key_Escape);
    click(w.lblTutup());
    w.tabs()->setCurrentIndex(1);
    QTreeWidget *list = w.agencies()->list();
    ravo::testing::click(list->viewport(), list->visualItemRect(list->topLevelItem(0)).center());
    ASSERT_EQ(list->selectedItems().size(), 1);
    press(w.agencies(), kHapusButton, "Hapus Data");
    answer.stop();
    testhooks::begin();
    EXPECT_EQ(seen, (QStringList{kAsk + " / &Tidak", kAsk + " / &Ya", kAsk + " / &Ya"}));
    EXPECT_EQ(rows("SELECT IDUsulan FROM tUsulan"), std::vector<std::string>{"40000"});
    EXPECT_EQ(rows("SELECT IDInstansiPelaksana FROM tInstansiPelaksana"), std::vector<std::string>{"50000"});
    EXPECT_TRUE(w.isVisible());
}

TEST_F(KeyboardWalkTest, EscOnAStepWithoutARowClosesItWithoutAQuestion)
{
    frmWizard2 w;
    showActive(&w);
    typeIn(QStringLiteral("Judul"));
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(testhooks::msgBoxes().empty());
    EXPECT_TRUE(rows("SELECT IDUsulan FROM tUsulan").empty());
}

// An open list closes on Esc and nothing else happens: the step stays, no
// question is asked.
TEST_F(KeyboardWalkTest, EscInAnOpenComboListClosesOnlyTheList)
{
    frmWizard2 w;
    openProposal(w);
    showActive(&w);
    QComboBox *combo = w.cboBentukKegiatan();
    combo->setFocus(Qt::OtherFocusReason);
    pressKey(Qt::Key_Down, Qt::AltModifier);
    QWidget *popup = combo->view()->window();
    ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }));
    ASSERT_NE(popup, &w);
    ASSERT_EQ(QApplication::activePopupWidget(), popup);
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([popup] { return !popup->isVisible(); }));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(testhooks::msgBoxes().empty());
    EXPECT_EQ(rows("SELECT IDUsulan FROM tUsulan").size(), 1u);
}

class EditEscTest : public EditTest {};

// Esc in the edit form after a change: closed at once, nothing asked, the
// stored row as it was.
TEST_F(EditEscTest, EscClosesTheEditFormAsTutupWithoutSaving)
{
    fullProposal();
    const std::string before = row();
    auto w = open();
    ASSERT_TRUE(w);
    showActive(w.get());
    w->txt(2)->setFocus(Qt::OtherFocusReason);
    typeIn(QStringLiteral(" changed"));
    ASSERT_EQ(static_cast<QLineEdit *>(w->txt(2))->text(), "Village Roads changed");
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(testhooks::msgBoxes().empty());
    EXPECT_EQ(row(), before);
    expectNoProblems();
}

} // namespace
} // namespace ravo::testing
