// Where the keyboard is, as the user sees it: the control reached with Tab
// is framed plainly, in step IV and in the edit form.

#include "app/proposals/frmwizard5.h"
#include "app/shell/toolbar.h"
#include "tests/app/proposals/editfixture.h"
#include "tests/support/framelook.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <functional>
#include <memory>

namespace ravo::testing {
namespace {

class FocusLookTest : public EditTest {
protected:
    // Presses Tab until the control has the focus, as a keyboard user gets there.
    static ::testing::AssertionResult tabTo(QWidget *control)
    {
        for (int i = 0; i < 400 && QApplication::focusWidget() != control; ++i) {
            QWidget *at = QApplication::focusWidget();
            if (!at)
                return ::testing::AssertionFailure() << "no focus";
            QTest::keyClick(at, Qt::Key_Tab);
        }
        if (QApplication::focusWidget() != control)
            return ::testing::AssertionFailure() << "Tab never reaches " << control->objectName().toStdString();
        return ::testing::AssertionSuccess();
    }
};

struct Control {
    const char *window;
    const char *name;
};

void PrintTo(const Control &c, std::ostream *os)
{
    *os << c.window << "." << c.name;
}

class FocusFrameTest : public FocusLookTest, public ::testing::WithParamInterface<Control> {};

TEST_P(FocusFrameTest, TheControlReachedWithTabIsFramed)
{
    const Control &c = GetParam();
    std::unique_ptr<QWidget> window;
    if (QString::fromUtf8(c.window) == QLatin1String("frmEdit")) {
        fullProposal();
        window = open();
    } else {
        window = std::make_unique<frmWizard5>();
    }
    ASSERT_TRUE(window);
    showActive(window.get());
    auto *control = window->findChild<QWidget *>(QString::fromUtf8(c.name));
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(tabTo(control));
    const QImage focused = control->grab().toImage();
    QTest::keyClick(control, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), control);
    const QImage unfocused = control->grab().toImage();
    if (auto *bar = qobject_cast<Toolbar *>(control)) {
        // On a toolbar, the button the arrow keys are on.
        const QRect button = bar->buttonWidget(bar->currentButton())->geometry();
        EXPECT_TRUE(framed(unfocused.copy(button), focused.copy(button)));
    } else {
        EXPECT_TRUE(framed(unfocused, focused));
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, FocusFrameTest,
                         ::testing::Values(Control{"frmWizard5", "chkKAK"}, Control{"frmWizard5", "chkDSKK"},
                                           Control{"frmWizard5", "cmd_Man(0)"}, Control{"frmEdit", "cmdDetail(0)"},
                                           Control{"frmEdit", "tbHardware"}, Control{"frmEdit", "chkKAK"},
                                           Control{"frmEdit", "cmd_Man(0)"}));

// The frame follows the arrow keys along a toolbar and leaves with the focus.
TEST_F(FocusLookTest, TheToolbarsFrameMovesWithTheArrowKeys)
{
    fullProposal();
    auto w = open();
    ASSERT_TRUE(w);
    showActive(w.get());
    Toolbar *bar = w->childList(0)->toolbar();
    ASSERT_TRUE(tabTo(bar));
    ASSERT_EQ(bar->currentButton(), kTambahButton);
    const QImage onFirst = bar->grab().toImage();
    // The list is empty, so its delete button is passed over.
    QTest::keyClick(bar, Qt::Key_Right);
    ASSERT_EQ(bar->currentButton(), kKeluarButton);
    const QImage onSecond = bar->grab().toImage();
    const QRect first = bar->buttonWidget(kTambahButton)->geometry();
    const QRect second = bar->buttonWidget(kKeluarButton)->geometry();
    EXPECT_TRUE(framed(onSecond.copy(first), onFirst.copy(first)));
    EXPECT_TRUE(framed(onFirst.copy(second), onSecond.copy(second)));
}

} // namespace
} // namespace ravo::testing
