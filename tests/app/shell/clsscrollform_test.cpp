/*
 * Tests clsScrollForm, whose Create attaches a horizontal and a vertical QScrollBar to a window as
 * children named "scrollBar(0)" and "scrollBar(1)". The object keeps each bar's range, page, line
 * step, value, visibility and enabled state, and mirrors them onto the bars. It reports moves
 * through its ScrollClick, Scroll, Change and MouseWheel signals, which EventLog records in order.
 * Keys, clicks and drags are sent straight to the bars and wheel turns to the window, and the
 * checks compare the object's Value with the bar's own value. Later tests cover layout, where
 * shown bars grow the window around a fixed client area, and the lifetimes of window, bars and
 * object.
 */
#include "app/shell/clsscrollform.h"

#include "tests/support/mouse.h"
#include "tests/support/scrollbar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace ravo;
using ravo::testing::partOf;

namespace {

// Bar numbers taken by every per-bar call. The bars' object names end in the same numbers, so
// bar(H) finds "scrollBar(0)".
constexpr int H = clsScrollForm::Horizontal;
constexpr int V = clsScrollForm::Vertical;

// Sets the system's wheel-scroll line count for one test.
class WheelLines {
public:
    // Saves the current setting before changing it, so the destructor restores it even when a
    // failed assertion ends the test early.
    explicit WheelLines(int lines) : saved_(QApplication::wheelScrollLines())
    {
        QApplication::setWheelScrollLines(lines);
    }
    ~WheelLines() { QApplication::setWheelScrollLines(saved_); }

private:
    int saved_;
};

// Every event of the object, in order, as text.
class EventLog {
public:
    // The handlers take int& to match the signals' reference parameters. The Change handler also
    // reads Value at that moment, so values shows the position the object already holds when it
    // reports.
    explicit EventLog(clsScrollForm &s)
    {
        QObject::connect(&s, &clsScrollForm::ScrollClick, [this](int &bar, int &button) {
            log.push_back(QStringLiteral("ScrollClick(%1,%2)").arg(bar).arg(button));
        });
        QObject::connect(&s, &clsScrollForm::Scroll, [this](int &bar) {
            log.push_back(QStringLiteral("Scroll(%1)").arg(bar));
        });
        QObject::connect(&s, &clsScrollForm::Change, [this, &s](int &bar) {
            log.push_back(QStringLiteral("Change(%1)").arg(bar));
            values.push_back(s.Value(bar));
        });
        QObject::connect(&s, &clsScrollForm::MouseWheel, [this](int &bar, int &amount) {
            log.push_back(QStringLiteral("MouseWheel(%1,%2)").arg(bar).arg(amount));
        });
    }
    void clear()
    {
        log.clear();
        values.clear();
    }
    QStringList log;
    std::vector<int> values; // Value of the bar at each Change
};

// Press then release, both delivered synchronously to w, so any move and its Change have happened
// by the time this returns.
void sendKey(QWidget *w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Sends a vertical wheel turn straight to w, where 120 is one notch of angle delta. Returns
// whether the event was accepted, which the tests use to see whether the turn was taken.
bool sendWheel(QWidget *w, int angleDeltaY)
{
    const QPointF at(5, 5);
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, angleDeltaY), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
    return e.isAccepted();
}

// A wheel turn as the window system delivers it: to the widget under the
// pointer, passed on to its parents while ignored.
void systemWheel(QWidget *w, int angleDeltaY)
{
    const QPointF at(5, 5);
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, angleDeltaY), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    // As QTest does: sendEvent would mark it as sent by the program.
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(w, &e);
}

// Sends one mouse event with an explicit held-buttons state. Moves during a drag need this, since
// they carry NoButton while LeftButton is held.
void mouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A window of 400 x 300 pixels with the object attached, range 0..100 with a
// page of 10 on both bars, both bars shown.
class ScrollFormTest : public ::testing::Test {
protected:
    // The EventLog is attached last, so the setup's own range and visibility changes never appear
    // in the log.
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->setFixedSize(400, 300);
        scroll = std::make_unique<clsScrollForm>();
        scroll->Create(window.get());
        for (int b : {H, V}) {
            scroll->setLargeChange(b, 10);
            scroll->setMax(b, 100);
            scroll->setVisible(b, true);
        }
        window->show();
        log = std::make_unique<EventLog>(*scroll);
    }
    // Finds a bar by the object name Create gives it, so tests reach the real widget rather than
    // the object's view of it.
    QScrollBar *bar(int b)
    {
        return window->findChild<QScrollBar *>(QStringLiteral("scrollBar(%1)").arg(b));
    }

    std::unique_ptr<QWidget> window;
    std::unique_ptr<clsScrollForm> scroll;
    std::unique_ptr<EventLog> log;
};

// Before Create the object reports flat bars as possible, and Create turns CanBeFlat false. After
// that, setStyle(0) is taken while 1 and 2 leave the style unchanged. Both bars start hidden.
TEST(ScrollFormDefaultsTest, StartValuesAndFlatBars)
{
    clsScrollForm s;
    EXPECT_EQ(s.Orientation(), 2);
    EXPECT_EQ(s.Style(), 0);
    for (int b : {H, V}) {
        EXPECT_EQ(s.SmallChange(b), 1);
        EXPECT_FALSE(s.Visible(b));
        EXPECT_FALSE(s.Enabled(b));
        EXPECT_EQ(s.Min(b), 0);
        EXPECT_EQ(s.Max(b), 0);
        EXPECT_EQ(s.Value(b), 0);
        EXPECT_EQ(s.LargeChange(b), 0);
    }
    // Nothing has found out yet that flat bars are missing.
    EXPECT_TRUE(s.CanBeFlat());
    s.setStyle(2);
    EXPECT_EQ(s.Style(), 2);

    QWidget w;
    s.Create(&w);
    EXPECT_FALSE(s.CanBeFlat());
    // The standard bars take no other style; the one kept stays.
    s.setStyle(1);
    EXPECT_EQ(s.Style(), 2);
    s.setStyle(0);
    EXPECT_EQ(s.Style(), 0);
    s.setStyle(2);
    EXPECT_EQ(s.Style(), 0);

    auto *h = w.findChild<QScrollBar *>("scrollBar(0)");
    auto *v = w.findChild<QScrollBar *>("scrollBar(1)");
    ASSERT_TRUE(h && v);
    EXPECT_EQ(h->orientation(), Qt::Horizontal);
    EXPECT_EQ(v->orientation(), Qt::Vertical);
    EXPECT_TRUE(h->isHidden());
    EXPECT_TRUE(v->isHidden());
}

// Create rejects a null window with invalid_argument. Bar numbers outside 0 and 1 throw
// out_of_range, whether read or set.
TEST(ScrollFormDefaultsTest, NoWindowAndBadBarNumbersAreRefused)
{
    clsScrollForm s;
    EXPECT_THROW(s.Create(nullptr), std::invalid_argument);
    EXPECT_THROW(s.Value(2), std::out_of_range);
    EXPECT_THROW(s.setVisible(-1, true), std::out_of_range);
}

struct RangeCase {
    const char *name;
    bool pageFirst;
    int page, max;
};

class ScrollRangeTest : public ScrollFormTest, public ::testing::WithParamInterface<RangeCase> {};

// The order of setLargeChange and setMax must not matter: Max reads back as set and is not reduced
// by the page. For example, a page of 502 and a Max of 4521 give Max 4521 in either order.
TEST_P(ScrollRangeTest, MaxIsKeptInEitherOrder)
{
    const RangeCase &c = GetParam();
    if (c.pageFirst) {
        scroll->setLargeChange(V, c.page);
        scroll->setMax(V, c.max);
    } else {
        scroll->setMax(V, c.max);
        scroll->setLargeChange(V, c.page);
    }
    EXPECT_EQ(scroll->Max(V), c.max);
    EXPECT_EQ(scroll->LargeChange(V), c.page);
    EXPECT_EQ(scroll->Min(V), 0);
    // The other bar keeps its own range.
    EXPECT_EQ(scroll->Max(H), 100);
    EXPECT_EQ(scroll->LargeChange(H), 10);
}

INSTANTIATE_TEST_SUITE_P(Orders, ScrollRangeTest,
    ::testing::Values(RangeCase{"PageThenMax", true, 10, 100},
                      RangeCase{"MaxThenPage", false, 10, 100},
                      RangeCase{"EditFormPageThenMax", true, 502, 4521},
                      RangeCase{"EditFormMaxThenPage", false, 502, 4521},
                      RangeCase{"NoPage", false, 0, 7}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ScrollFormTest, MinKeepsMaxAndAShrunkRangeReportsTheMove)
{
    // setMin leaves Max and the page alone and pulls Value up to the new minimum without raising
    // Change. Shrinking Max below Value then moves Value down to Max and raises Change exactly
    // once.
    scroll->setMin(V, 5);
    EXPECT_EQ(scroll->Min(V), 5);
    EXPECT_EQ(scroll->Max(V), 100);
    EXPECT_EQ(scroll->LargeChange(V), 10);
    EXPECT_EQ(scroll->Value(V), 5);
    EXPECT_TRUE(log->log.isEmpty()); // Min reports nothing

    scroll->setValue(V, 80);
    log->clear();
    scroll->setMax(V, 50);
    EXPECT_EQ(scroll->Value(V), 50);
    EXPECT_EQ(log->log, QStringList{"Change(1)"});
    log->clear();
    // The same Max again moves nothing, so nothing is reported.
    scroll->setMax(V, 50);
    EXPECT_TRUE(log->log.isEmpty());
}

// setValue raises Change only when the position actually moves. A value of 500 is clamped to Max
// 100, and the bar widget shows the clamped value too.
TEST_F(ScrollFormTest, ValueSetOnceAndAgain)
{
    scroll->setValue(V, 40);
    EXPECT_EQ(scroll->Value(V), 40);
    EXPECT_EQ(log->log, QStringList{"Change(1)"});
    scroll->setValue(V, 40);
    EXPECT_EQ(log->log, QStringList{"Change(1)"});
    // Beyond the range the position stops at Max.
    scroll->setValue(V, 500);
    EXPECT_EQ(scroll->Value(V), 100);
    scroll->setValue(H, 3);
    EXPECT_EQ(log->log, (QStringList{"Change(1)", "Change(1)", "Change(0)"}));
    EXPECT_EQ(log->values, (std::vector<int>{40, 100, 3}));
    EXPECT_EQ(bar(V)->value(), 100);
}

struct KeyCase {
    const char *name;
    int bar;
    int start;
    int key;
    int expected;
    bool changes;
};

class ScrollKeyTest : public ScrollFormTest, public ::testing::WithParamInterface<KeyCase> {};

// Range 0..100, page 10, line 5.
TEST_P(ScrollKeyTest, KeysOnABarMoveItThroughTheObject)
{
    const KeyCase &c = GetParam();
    scroll->setSmallChange(c.bar, 5);
    // The start is set through the object and the log cleared afterwards, so only the key's own
    // effect is compared.
    scroll->setValue(c.bar, c.start);
    log->clear();
    sendKey(bar(c.bar), c.key);
    EXPECT_EQ(scroll->Value(c.bar), c.expected);
    EXPECT_EQ(bar(c.bar)->value(), c.expected);
    // A key at an end leaves the value alone and raises no Change. A step that would overshoot
    // stops at the end and is reported.
    const QStringList want = c.changes ? QStringList{QStringLiteral("Change(%1)").arg(c.bar)}
                                       : QStringList{};
    EXPECT_EQ(log->log, want);
}

// Line keys move by the small change of 5 and page keys by the large change of 10; Home and End
// jump to Min and Max. For example, 95 plus a page of 10 stops at 100.
INSTANTIATE_TEST_SUITE_P(Keys, ScrollKeyTest,
    ::testing::Values(KeyCase{"LineDown", V, 50, Qt::Key_Down, 55, true},
                      KeyCase{"LineUp", V, 50, Qt::Key_Up, 45, true},
                      KeyCase{"LineDownStopsAtMax", V, 98, Qt::Key_Down, 100, true},
                      KeyCase{"LineDownAtMax", V, 100, Qt::Key_Down, 100, false},
                      KeyCase{"LineUpStopsAtMin", V, 2, Qt::Key_Up, 0, true},
                      KeyCase{"LineUpAtMin", V, 0, Qt::Key_Up, 0, false},
                      KeyCase{"PageDown", V, 50, Qt::Key_PageDown, 60, true},
                      KeyCase{"PageUp", V, 50, Qt::Key_PageUp, 40, true},
                      KeyCase{"PageDownStopsAtMax", V, 95, Qt::Key_PageDown, 100, true},
                      KeyCase{"PageUpStopsAtMin", V, 4, Qt::Key_PageUp, 0, true},
                      KeyCase{"Top", V, 50, Qt::Key_Home, 0, true},
                      KeyCase{"Bottom", V, 50, Qt::Key_End, 100, true},
                      KeyCase{"HorizontalLineRight", H, 50, Qt::Key_Right, 55, true},
                      KeyCase{"HorizontalLineLeftAtMin", H, 0, Qt::Key_Left, 0, false}),
    [](const auto &info) { return std::string(info.param.name); });

struct ClickCase {
    const char *name;
    int bar;
    QStyle::SubControl part;
    Qt::MouseButton button;
    int expected; // from 50, line 1, page 10
    QStringList log;
};

class ScrollClickTest : public ScrollFormTest, public ::testing::WithParamInterface<ClickCase> {};

// Clicks the centre of one part of the bar, located through the current style by partOf.
TEST_P(ScrollClickTest, ClicksOnEachBar)
{
    const ClickCase &c = GetParam();
    scroll->setValue(c.bar, 50);
    log->clear();
    QScrollBar *sb = bar(c.bar);
    const QRect part = partOf(sb, c.part);
    ASSERT_FALSE(part.isEmpty());
    ravo::testing::click(sb, QRectF(part).center(), c.button);
    EXPECT_EQ(scroll->Value(c.bar), c.expected);
    EXPECT_EQ(log->log, c.log);
}

// A left click raises ScrollClick(bar, 1) before its Change. A right click raises ScrollClick(bar,
// 2) and leaves the value at 50. From 50, a line click moves 1 and a page click moves 10.
INSTANTIATE_TEST_SUITE_P(Clicks, ScrollClickTest,
    ::testing::Values(
        ClickCase{"VerticalLineDown", V, QStyle::SC_ScrollBarAddLine, Qt::LeftButton, 51,
                  {"ScrollClick(1,1)", "Change(1)"}},
        ClickCase{"VerticalLineUp", V, QStyle::SC_ScrollBarSubLine, Qt::LeftButton, 49,
                  {"ScrollClick(1,1)", "Change(1)"}},
        ClickCase{"VerticalPageDown", V, QStyle::SC_ScrollBarAddPage, Qt::LeftButton, 60,
                  {"ScrollClick(1,1)", "Change(1)"}},
        ClickCase{"VerticalRight", V, QStyle::SC_ScrollBarAddLine, Qt::RightButton, 50,
                  {"ScrollClick(1,2)"}},
        ClickCase{"HorizontalLineRight", H, QStyle::SC_ScrollBarAddLine, Qt::LeftButton, 51,
                  {"ScrollClick(0,1)", "Change(0)"}},
        ClickCase{"HorizontalPageLeft", H, QStyle::SC_ScrollBarSubPage, Qt::LeftButton, 40,
                  {"ScrollClick(0,1)", "Change(0)"}},
        ClickCase{"HorizontalRight", H, QStyle::SC_ScrollBarSubLine, Qt::RightButton, 50,
                  {"ScrollClick(0,2)"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Only the log's ScrollClick entries are checked; any Change the middle button causes is not.
TEST_F(ScrollFormTest, MiddleButtonRaisesNoClick)
{
    QScrollBar *sb = bar(V);
    ravo::testing::click(sb, QRectF(partOf(sb, QStyle::SC_ScrollBarAddLine)).center(), Qt::MiddleButton);
    for (const QString &e : log->log)
        EXPECT_FALSE(e.startsWith("ScrollClick")) << e.toStdString();
}

// Drags the thumb past each end of the groove. Every new position is reported once as a Change,
// with strictly rising values, and the drag raises no Scroll or ScrollClick.
TEST_F(ScrollFormTest, ThumbDragReportsEachNewPositionOnceAsChange)
{
    QScrollBar *sb = bar(V);
    const QRect groove = partOf(sb, QStyle::SC_ScrollBarGroove);
    QPoint at = partOf(sb, QStyle::SC_ScrollBarSlider).center();
    mouse(sb, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    log->clear();
    // Down past the end of the groove, three pixels at a time.
    while (at.y() < groove.bottom() + 20) {
        at.ry() += 3;
        mouse(sb, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    }
    mouse(sb, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);

    EXPECT_EQ(scroll->Value(V), 100);
    // At least five distinct positions show that the drag is reported step by step, not only at
    // release.
    ASSERT_GE(log->values.size(), 5u);
    EXPECT_EQ(log->values.back(), 100);
    for (size_t i = 1; i < log->values.size(); ++i)
        EXPECT_GT(log->values[i], log->values[i - 1]);
    for (const QString &e : log->log)
        EXPECT_EQ(e, "Change(1)");

    // And back up to the top.
    mouse(sb, QEvent::MouseButtonPress, at = partOf(sb, QStyle::SC_ScrollBarSlider).center(),
          Qt::LeftButton, Qt::LeftButton);
    log->clear();
    // A single move to 20 pixels above the groove jumps straight to 0 and is reported as one
    // Change.
    at.setY(groove.top() - 20);
    mouse(sb, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    mouse(sb, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(scroll->Value(V), 0);
    EXPECT_EQ(log->log, QStringList{"Change(1)"});
}

struct WheelCase {
    const char *name;
    int systemLines;
    int smallChange;
    int start;
    std::vector<int> deltas; // angle deltas, positive away from the user
    int expected;
    QStringList log;
};

class ScrollWheelTest : public ::testing::TestWithParam<WheelCase> {};

// Each case builds its own window and object, so no part of a notch is carried over from another
// case. WheelLines sets the system line count for the case.
TEST_P(ScrollWheelTest, WheelScrollsTheVerticalBar)
{
    const WheelCase &c = GetParam();
    WheelLines lines(c.systemLines);
    QWidget window;
    window.setFixedSize(400, 300);
    clsScrollForm s;
    s.Create(&window);
    s.setLargeChange(V, 10);
    s.setMax(V, 100);
    s.setVisible(V, true);
    s.setSmallChange(V, c.smallChange);
    s.setValue(V, c.start);
    EventLog log(s);
    // Wheel turns go to the window, not to a bar.
    for (int d : c.deltas)
        sendWheel(&window, d);
    EXPECT_EQ(s.Value(V), c.expected);
    EXPECT_EQ(log.log, c.log);
}

// Amount = notches × lines × small change, negative for turns away from the user; for example,
// -120 with 5 lines and step 2 gives 10, and 50 + 10 = 60. A system setting of 0 counts as 3.
// Parts of a notch add up across turns and report 0 until a full notch is reached, so eight deltas
// of 15 make one notch of -3, and halves back and forth cancel out. At an end MouseWheel is still
// raised, but Change only when the value moves.
INSTANTIATE_TEST_SUITE_P(Wheel, ScrollWheelTest,
    ::testing::Values(
        WheelCase{"AwayLines3", 3, 1, 50, {120}, 47, {"MouseWheel(1,-3)", "Change(1)"}},
        WheelCase{"TowardsLines3", 3, 1, 50, {-120}, 53, {"MouseWheel(1,3)", "Change(1)"}},
        WheelCase{"AwayLines0MeansThree", 0, 1, 50, {120}, 47, {"MouseWheel(1,-3)", "Change(1)"}},
        WheelCase{"TowardsLines0MeansThree", 0, 1, 50, {-120}, 53, {"MouseWheel(1,3)", "Change(1)"}},
        WheelCase{"FiveLinesStepTwo", 5, 2, 50, {-120}, 60, {"MouseWheel(1,10)", "Change(1)"}},
        WheelCase{"TwoNotchesInOne", 3, 1, 50, {240}, 44, {"MouseWheel(1,-6)", "Change(1)"}},
        WheelCase{"HalfNotchAlone", 3, 1, 50, {60}, 50, {"MouseWheel(1,0)"}},
        WheelCase{"TwoHalfNotches", 3, 1, 50, {60, 60}, 47,
                  {"MouseWheel(1,0)", "MouseWheel(1,-3)", "Change(1)"}},
        WheelCase{"TouchpadEighths", 3, 1, 50, {15, 15, 15, 15, 15, 15, 15, 15}, 47,
                  {"MouseWheel(1,0)", "MouseWheel(1,0)", "MouseWheel(1,0)", "MouseWheel(1,0)",
                   "MouseWheel(1,0)", "MouseWheel(1,0)", "MouseWheel(1,0)", "MouseWheel(1,-3)",
                   "Change(1)"}},
        WheelCase{"OneAndAHalfThenHalf", 3, 1, 50, {-180, -60}, 56,
                  {"MouseWheel(1,3)", "Change(1)", "MouseWheel(1,3)", "Change(1)"}},
        WheelCase{"HalvesBackAndForth", 3, 1, 50, {60, -60, 60}, 50,
                  {"MouseWheel(1,0)", "MouseWheel(1,0)", "MouseWheel(1,0)"}},
        WheelCase{"StopsAtTop", 3, 1, 1, {120}, 0, {"MouseWheel(1,-3)", "Change(1)"}},
        WheelCase{"AtTopReportsNothingNew", 3, 1, 0, {120}, 0, {"MouseWheel(1,-3)"}},
        WheelCase{"StopsAtBottom", 3, 1, 99, {-120}, 100, {"MouseWheel(1,3)", "Change(1)"}}),
    [](const auto &info) { return std::string(info.param.name); });

// wheel() takes an angle delta directly and returns whether it scrolled. The first -60 is held
// back and returns false; the second completes a notch, returns true and moves 3.
TEST_F(ScrollFormTest, HalfANotchScrollsNothingAndIsNotTaken)
{
    EXPECT_FALSE(scroll->wheel(-60));
    EXPECT_EQ(scroll->Value(V), 0);
    EXPECT_TRUE(scroll->wheel(-60));
    EXPECT_EQ(scroll->Value(V), 3);
}

// A MouseWheel handler can overwrite amount through its reference: 0 moves nothing and leaves the
// event unaccepted, and 7 moves by 7. The log still shows 3 because its handler was connected in
// SetUp and runs before this one changes the amount.
TEST_F(ScrollFormTest, HandlerDecidesTheAmount)
{
    scroll->setValue(V, 50);
    int setTo = 0;
    QObject::connect(scroll.get(), &clsScrollForm::MouseWheel,
                     [&](int &, int &amount) { amount = setTo; });
    log->clear();
    EXPECT_FALSE(sendWheel(window.get(), -120));
    EXPECT_EQ(scroll->Value(V), 50);
    EXPECT_EQ(log->log, QStringList{"MouseWheel(1,3)"});

    setTo = 7;
    log->clear();
    EXPECT_TRUE(sendWheel(window.get(), -120));
    EXPECT_EQ(scroll->Value(V), 57);
    EXPECT_EQ(log->log, (QStringList{"MouseWheel(1,3)", "Change(1)"}));
}

// A wheel over a child label still scrolls the page. A wheel over either bar moves only the
// vertical bar, by 3 each time, and the horizontal value stays at 0.
TEST_F(ScrollFormTest, WheelOverAChildOrABarScrollsThePage)
{
    auto *label = new QLabel("Judul", window.get());
    label->setGeometry(10, 10, 100, 20);
    label->show();
    systemWheel(label, -120);
    EXPECT_EQ(scroll->Value(V), 3);
    // Over either bar the wheel still moves the vertical bar by the object's rule.
    sendWheel(bar(V), -120);
    EXPECT_EQ(scroll->Value(V), 6);
    sendWheel(bar(H), -120);
    EXPECT_EQ(scroll->Value(V), 9);
    EXPECT_EQ(scroll->Value(H), 0);
    EXPECT_EQ(log->log.count("Change(1)"), 3);
}

// Showing a bar grows the window by the bar's hinted thickness and places the bar just outside the
// 400 x 300 client area, which clientSize keeps at its first size.
TEST(ScrollFormLayoutTest, BarsLieOutsideTheClientArea)
{
    QWidget window;
    window.setFixedSize(400, 300);
    clsScrollForm s;
    s.Create(&window);
    auto *h = window.findChild<QScrollBar *>("scrollBar(0)");
    auto *v = window.findChild<QScrollBar *>("scrollBar(1)");
    const int vw = v->sizeHint().width();
    const int hh = h->sizeHint().height();
    ASSERT_GT(vw, 0);

    s.setVisible(V, true);
    EXPECT_EQ(window.size(), QSize(400 + vw, 300));
    EXPECT_EQ(s.clientSize(), QSize(400, 300));
    EXPECT_EQ(v->geometry(), QRect(400, 0, vw, 300));

    s.setVisible(H, true);
    EXPECT_EQ(window.size(), QSize(400 + vw, 300 + hh));
    EXPECT_EQ(h->geometry(), QRect(0, 300, 400, hh));

    s.setVisible(V, false);
    EXPECT_EQ(window.size(), QSize(400, 300 + hh));
    EXPECT_TRUE(v->isHidden());

    // Orientation shows and hides without changing what Visible keeps.
    s.setOrientation(1);
    EXPECT_FALSE(v->isHidden());
    EXPECT_TRUE(h->isHidden());
    EXPECT_EQ(window.size(), QSize(400 + vw, 300));
    EXPECT_FALSE(s.Visible(V));
    EXPECT_TRUE(s.Visible(H));
    s.setOrientation(0);
    EXPECT_TRUE(v->isHidden());
    EXPECT_FALSE(h->isHidden());
    s.setOrientation(2);
    EXPECT_FALSE(v->isHidden());
    EXPECT_FALSE(h->isHidden());
    EXPECT_EQ(s.Orientation(), 2);
    EXPECT_EQ(s.clientSize(), QSize(400, 300));
}

// setEnabled goes straight through to the bar widget, and Enabled reads back the same value.
TEST(ScrollFormLayoutTest, EnabledDisablesTheBar)
{
    QWidget window;
    clsScrollForm s;
    s.Create(&window);
    auto *v = window.findChild<QScrollBar *>("scrollBar(1)");
    s.setEnabled(V, false);
    EXPECT_FALSE(v->isEnabled());
    EXPECT_FALSE(s.Enabled(V));
    s.setEnabled(V, true);
    EXPECT_TRUE(v->isEnabled());
    EXPECT_TRUE(s.Enabled(V));
}

// When the window dies first, its bars go with it and Value reads 0. Later calls neither throw nor
// raise any event, and wheel returns false; the one Change logged is the setValue(20) made while
// the window lived.
TEST(ScrollFormLifeTest, WindowDyingFirstLeavesTheObjectSafe)
{
    clsScrollForm s;
    EventLog log(s);
    {
        QWidget window;
        s.Create(&window);
        s.setMax(V, 100);
        s.setValue(V, 20);
    }
    EXPECT_EQ(s.window(), nullptr);
    EXPECT_EQ(s.Value(V), 0);
    s.setValue(V, 30);
    s.setVisible(V, true);
    EXPECT_FALSE(s.wheel(-120));
    EXPECT_EQ(log.log, QStringList{"Change(1)"});
}

// The object can be a child of the window it serves, and deleting the window deletes it, whether
// the object or the bars were made first.
TEST(ScrollFormLifeTest, AnObjectOwnedByItsWindowGoesWithIt)
{
    for (bool createdFirst : {true, false}) {
        auto *window = new QWidget;
        QPointer<clsScrollForm> s;
        if (createdFirst) {
            s = new clsScrollForm(window);
            s->Create(window);
        } else {
            // The bars, made by an earlier object, are older children than
            // this one and go before it.
            clsScrollForm().Create(window);
            auto *late = new clsScrollForm(window);
            late->Create(window);
            s = late;
        }
        s->setMax(V, 10);
        s->setVisible(V, true);
        delete window;
        EXPECT_TRUE(s.isNull());
    }
}

// A second Create detaches the object from the first window: key and wheel input there raise
// nothing. The second window gets new bars with a fresh range, with Max 0.
TEST(ScrollFormLifeTest, AFurtherCreateLetsTheFirstWindowGo)
{
    QWidget first, second;
    clsScrollForm s;
    s.Create(&first);
    s.setMax(V, 100);
    auto *oldBar = first.findChild<QScrollBar *>("scrollBar(1)");
    s.Create(&second);
    EventLog log(s);
    sendKey(oldBar, Qt::Key_Down);
    sendWheel(&first, -120);
    EXPECT_TRUE(log.log.isEmpty());
    // The new window has bars of its own.
    EXPECT_EQ(s.Max(V), 0);
    EXPECT_NE(second.findChild<QScrollBar *>("scrollBar(1)"), oldBar);
}

// Deleting the object leaves its bars in the window with their value and visibility. A new object
// created on that window adopts them, reading back Value 40 and Max 100, and keeps the client size
// at 400 x 300 even though the window has grown.
TEST(ScrollFormLifeTest, BarsOutliveTheObject)
{
    QWidget window;
    window.setFixedSize(400, 300);
    auto s = std::make_unique<clsScrollForm>();
    s->Create(&window);
    s->setLargeChange(V, 10);
    s->setMax(V, 100);
    s->setValue(V, 40);
    s->setVisible(V, true);
    s.reset();
    auto *v = window.findChild<QScrollBar *>("scrollBar(1)");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->value(), 40);
    EXPECT_FALSE(v->isHidden());
    // A new object finds them as they were, the window as grown.
    clsScrollForm again;
    again.Create(&window);
    EXPECT_EQ(again.Value(V), 40);
    EXPECT_EQ(again.Max(V), 100);
    EXPECT_EQ(again.clientSize(), QSize(400, 300));
}

} // namespace
