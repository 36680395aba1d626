// The shared boxes in the program's windows: Tab out of every multi-line box,
// a multi-line box's focus colour, and the edit form's save of an amount at
// the end of the currency range, of decimals typed under a comma-decimal
// locale, and of a title at its length limit, each through the stored row.

#include "app/details/frmkegiatanlain.h"
#include "app/details/frmtext.h"
#include "app/proposals/frmwizard2.h"
#include "app/proposals/frmwizard4.h"
#include "app/shell/childlist.h"
#include "app/shell/textbox.h"
#include "app/shell/toolbar.h"
#include "tests/app/proposals/editfixture.h"
#include "tests/app/proposals/wizardfixture.h"

#include <QApplication>
#include <QLabel>
#include <QClipboard>
#include <QFocusEvent>
#include <QTest>

#include <clocale>
#include <functional>

namespace ravo::testing {
namespace {

const ShownBox kSaved{QStringLiteral("Data telah berhasil disimpan."), 64, QStringLiteral("RAVO")};

// Tab from the box moves on to next, Shift+Tab back, and the text gains no
// tab; the box's window made active first, as the user has it.
void expectTabMovesOn(QWidget *box, const QString &next)
{
    QWidget *window = box->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const QString before = box->property("text").toString();
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_Tab);
    ASSERT_TRUE(window->focusWidget());
    EXPECT_EQ(window->focusWidget()->objectName(), next) << box->objectName().toStdString();
    QTest::keyClick(window->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(window->focusWidget(), box) << box->objectName().toStdString();
    EXPECT_EQ(box->property("text").toString(), before);
}

// Step III of the wizard on proposal 40000, shown.
class StepIIIBoxesTest : public WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        registerInstitution("BUMN", "PT Pos Indonesia");
        stepI_ = std::make_unique<frmWizard2>();
        openProposal(*stepI_);
        stepIII_ = std::make_unique<frmWizard4>();
        stepIII_->show();
    }
    void TearDown() override
    {
        stepIII_.reset();
        stepI_.reset();
        WizardTest::TearDown();
    }

    // The related-activity dialog from the step's list, driven by action.
    void relatedActivity(const std::function<void(frmKegiatanLain *)> &action)
    {
        bool driven = false;
        testhooks::onModal(QStringLiteral("frmKegiatanLain"), [&](QWidget *d) {
            auto *dialog = static_cast<frmKegiatanLain *>(d);
            action(dialog);
            driven = true;
            click(dialog->lblTutup());
        });
        stepIII_->kegiatanLain()->ButtonClick(QStringLiteral("tbTambah"), kTambahButton);
        EXPECT_TRUE(driven);
    }

    std::unique_ptr<frmWizard2> stepI_;
    std::unique_ptr<frmWizard4> stepIII_;
};

class EntryWindowsTest : public EditTest {
protected:
    void TearDown() override
    {
        std::setlocale(LC_NUMERIC, "C");
        EditTest::TearDown();
    }
};

TEST_F(StepIIIBoxesTest, TabMovesOnFromEveryMultiLineBox)
{
    expectTabMovesOn(stepIII_->txt(14), QStringLiteral("cmdDetail(0)"));
    expectTabMovesOn(stepIII_->txt(15), QStringLiteral("cmdDetail(1)"));
    relatedActivity([](frmKegiatanLain *d) { expectTabMovesOn(d->boxWidget(6), QStringLiteral("cmd_Man(0)")); });
    EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join('\n').toStdString();
}

TEST_F(EntryWindowsTest, TabMovesOnFromEveryMultiLineBox)
{
    // The edit form, and the long-text editor opened from it.
    fullProposal();
    auto w = open();
    ASSERT_TRUE(w);
    expectTabMovesOn(w->txt(14), QStringLiteral("cmdDetail(0)"));
    expectTabMovesOn(w->txt(30), QStringLiteral("cmdDetail(13)"));
    bool driven = false;
    testhooks::onModal(QStringLiteral("frmText"), [&](QWidget *t) {
        auto *editor = static_cast<frmText *>(t);
        expectTabMovesOn(editor->richDetail(), QStringLiteral("cmd_Simpan"));
        driven = true;
        click(editor->lblTutup());
    });
    click(w->cmdDetail(0));
    EXPECT_TRUE(driven);
    expectNoProblems();
}

// The page of a multi-line box, as painted, in its middle.
QColor painted(QWidget *box)
{
    const QImage image = static_cast<MultiLineBox *>(box)->viewport()->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

TEST_F(StepIIIBoxesTest, MultiLineBoxesTakeTheFocusColours)
{
    stepIII_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(stepIII_.get()));
    // The step opens in its first box, which takes the colours as any focus
    // would; the second one is still white.
    EXPECT_EQ(painted(stepIII_->txt(14)), QColor(0xFF, 0xFF, 0xC0));
    QWidget *box = stepIII_->txt(15);
    EXPECT_EQ(painted(box), QColor(0xFF, 0xFF, 0xFF));
    box->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(painted(box), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(painted(stepIII_->txt(14)), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_FALSE(box->font().bold());
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(painted(box), QColor(0xFF, 0xFF, 0xFF));

    relatedActivity([](frmKegiatanLain *d) {
        // The focus as a click gives it (the modal window of a test session
        // need not be the active one).
        QWidget *remarks = d->boxWidget(6);
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(remarks, &in);
        EXPECT_EQ(painted(remarks), QColor(0xFF, 0xFF, 0xC0));
        EXPECT_TRUE(remarks->font().bold()); // the detail dialogs' boxes turn bold
    });
}

// A loan at the end of the currency range, as a converted version-1 file
// holds it: shown by its whole part, saved without a change by the user.
TEST_F(EntryWindowsTest, AnAmountAtTheEndOfTheRangeSaves)
{
    fullProposal();
    sql("UPDATE tUsulan SET Pinjaman = 9223372036854775807");
    auto w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->text(10), "922,337,203,685,477");
    testhooks::answerMsgBoxes({vbOK});
    click(w->cmd_Man(0));
    EXPECT_EQ(boxes(), std::vector<ShownBox>({kSaved}));
    // The amount as shown; every other column as it was.
    EXPECT_EQ(row(),
              "40001|Jalan Desa|Village Roads|2|Pinjaman|PEMDA|Jawa Barat|Kabupaten Bogor|24|2011|922337203685477|"
              "250000|75000|15|Latar\r\nbelakang|Background|Lingkup|Scope|2|Program A|Fokus B|Outcome ID|Outcome EN|"
              "Output ID|Output EN|Kait ID|Kait EN|Teknis|Finansial|Ekonomi|Dampak|True|False|True|False");
    expectNoProblems();
}

// Under a comma-decimal locale the typed decimals wait in the box; a save
// reached without the focus leaving it stores the amount as the rule shows it.
TEST_F(EntryWindowsTest, TypedDecimalsAreSavedAsTheRuleReadsThem)
{
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << "de_DE.UTF-8 is missing: run scripts/deps";
    fullProposal();
    auto w = open();
    ASSERT_TRUE(w);
    QWidget *loan = w->txt(10);
    EXPECT_EQ(w->text(10), "1.500.000");
    loan->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(loan, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(loan, QStringLiteral("250000,75"));
    EXPECT_EQ(w->text(10), "250.000,75");
    testhooks::answerMsgBoxes({vbOK});
    w->cmd_Man_Click(); // as the button's Click raises it, the focus still in the box
    EXPECT_EQ(boxes(), std::vector<ShownBox>({kSaved}));
    EXPECT_EQ(w->text(10), "250.001");
    // 250000.75 rounded half away from zero.
    EXPECT_EQ(rows("SELECT Pinjaman / 10000, Pinjaman % 10000 FROM tUsulan"), std::vector<std::string>({"250001|0"}));
    expectNoProblems();
}

// A title at its limit of 255 characters, the last an emoji of two UTF-16
// units, is stored whole; one character more is not pasted in, and no half
// of a character ever reaches the row.
TEST_F(EntryWindowsTest, ATitleAtItsLimitIsStoredWhole)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    struct Case {
        QString pasted;
        QString stored;
    };
    const QString a254(254, QLatin1Char('a'));
    const Case cases[] = {
        {a254 + emoji, a254 + emoji},
        {a254 + emoji + emoji, a254 + emoji},
        {a254 + QLatin1Char('b') + emoji, a254 + QLatin1Char('b')},
    };
    fullProposal();
    auto w = open();
    ASSERT_TRUE(w);
    for (const Case &c : cases) {
        testhooks::begin();
        QWidget *title = w->txt(1);
        QTest::keyClick(title, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(title, Qt::Key_Backspace);
        QApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(title, Qt::Key_V, Qt::ControlModifier);
        testhooks::answerMsgBoxes({vbOK});
        click(w->cmd_Man(0));
        EXPECT_EQ(boxes(), std::vector<ShownBox>({kSaved}));
        EXPECT_EQ(rows("SELECT length(JudulID), JudulID FROM tUsulan"),
                  std::vector<std::string>({"255|" + c.stored.toStdString()}));
    }
    expectNoProblems();
}

} // namespace
} // namespace ravo::testing
