// Where the keyboard is, as the user sees it: the control reached with Tab
// is framed plainly, in step IV and in the edit form.

#include "app/proposals/frmwizard5.h"
#include "app/shell/toolbar.h"
#include "tests/app/proposals/editfixture.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <memory>

namespace ravo::testing {
namespace {

int difference(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Whether the pixels that changed strongly between the two looks form a
// frame: a rectangle of some size whose four sides are mostly drawn. A
// faint frame (a light line on a mid colour, a pale tint) does not count.
::testing::AssertionResult framed(const QImage &without, const QImage &with)
{
    if (without.size() != with.size())
        return ::testing::AssertionFailure() << "the two looks differ in size";
    const QImage a = without.convertToFormat(QImage::Format_RGB32);
    const QImage b = with.convertToFormat(QImage::Format_RGB32);
    auto changed = [&](int x, int y) { return difference(a.pixel(x, y), b.pixel(x, y)) >= 300; };
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (changed(x, y))
                box |= QRect(x, y, 1, 1);
    if (box.width() < 12 || box.height() < 10)
        return ::testing::AssertionFailure() << "strong changes only within " << box.width() << "x" << box.height();
    auto side = [&](int x0, int y0, int dx, int dy, int n) {
        int drawn = 0;
        for (int i = 0; i < n; ++i)
            drawn += changed(x0 + i * dx, y0 + i * dy);
        return drawn * 10 >= n * 8;
    };
    const bool top = side(box.left(), box.top(), 1, 0, box.width());
    const bool bottom = side(box.left(), box.bottom(), 1, 0, box.width());
    const bool left = side(box.left(), box.top(), 0, 1, box.height());
    const bool right = side(box.right(), box.top(), 0, 1, box.height());
    if (!(top && bottom && left && right))
        return ::testing::AssertionFailure() << "sides drawn: top " << top << ", bottom " << bottom << ", left " << left
                                             << ", right " << right;
    return ::testing::AssertionSuccess();
}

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
