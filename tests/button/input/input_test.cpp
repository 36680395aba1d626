// Handlers that change their arguments, the real hover timer, focus, the
// access-key shortcut and the platform codes of Qt's keys.

#include "input_harness.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace glintel::test {
namespace {

// setTo replaces the button number after the MouseDown handler runs. Left (1) presses and clicks,
// middle (4) presses without clicking, and right or out-of-range values neither press nor click.
struct ButtonChange {
    const char *name;
    int16_t setTo;           // what the MouseDown handler leaves in Button
    int stateAfterPress;     // the look after the press
    bool clicks;             // whether the release still clicks
};

const ButtonChange kButtonChanges[] = {
    {"Unchanged", 1, 2, true},
    {"ToRight", 2, 0, false},
    {"ToMiddle", 4, 2, false},
    {"AboveByteRange", 300, 0, false},
    {"Negative", -1, 0, false},
};

class MouseDownHandlerChange : public ::testing::TestWithParam<ButtonChange> {};

// The handler hook is set before the press, so the control sees the changed value from the same
// MouseDown onward.
TEST_P(MouseDownHandlerChange, ControlGoesOnWithTheHandlersValue)
{
    const ButtonChange &c = GetParam();
    InputWindow w;
    w.events.onMouseDownButton = [&](int16_t &b) { b = c.setTo; };
    w.mouse(QEvent::MouseButtonPress, {10, 8}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(w.btn->control().LastState(), c.stateAfterPress);
    w.mouse(QEvent::MouseButtonRelease, {10, 8}, Qt::LeftButton, Qt::NoButton);
    // Click would follow MouseUp as the last line, so only the final entry is checked.
    const bool clicked = !w.events.log.empty() && w.events.log.back() == "Click";
    EXPECT_EQ(clicked, c.clicks);
}

INSTANTIATE_TEST_SUITE_P(Input, MouseDownHandlerChange, ::testing::ValuesIn(kButtonChanges),
                         [](const auto &info) { return std::string(info.param.name); });

struct KeyChange {
    const char *name;
    int qtKey;
    int16_t setTo;
    int stateAfter;           // the look after the key down
    const char *focusAfter;   // where the focus is after the key down
    bool clicksOnSpaceUp;
};

// SpaceMadeDown turns 32 into 40, the Down arrow's code (see PlatformCodes). Focus therefore moves
// to "after", the button shows no press, and the later space release does not click.
const KeyChange kKeyChanges[] = {
    {"SpaceUnchanged", Qt::Key_Space, 32, 2, "btn", true},
    {"SpaceZeroed", Qt::Key_Space, 0, 0, "btn", false},
    {"SpaceOutOfRange", Qt::Key_Space, 1000, 0, "btn", false},
    {"LeftZeroed", Qt::Key_Left, 0, 0, "btn", false},
    {"RightZeroed", Qt::Key_Right, 0, 0, "btn", false},
    {"LetterMadeSpace", Qt::Key_B, 32, 2, "btn", true},
    {"SpaceMadeDown", Qt::Key_Space, 40, 0, "after", false},
};

class KeyDownHandlerChange : public ::testing::TestWithParam<KeyChange> {};

TEST_P(KeyDownHandlerChange, ControlGoesOnWithTheHandlersValue)
{
    const KeyChange &c = GetParam();
    InputWindow w;
    // key sends to the focus widget, so the button must hold focus before the key goes down.
    w.btn->setFocus(Qt::OtherFocusReason);
    w.events.onKeyDownCode = [&](int16_t &k) { k = c.setTo; };
    w.key(QEvent::KeyPress, c.qtKey);
    EXPECT_EQ(w.btn->control().LastState(), c.stateAfter);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.focusAfter);
    // The space's release reaches the button, whatever key went down.
    w.events.log.clear();
    // Sent to btn directly rather than through focus, so in SpaceMadeDown the release still
    // reaches btn while "after" holds focus.
    QTest::keyRelease(w.btn, Qt::Key_Space);
    const bool clicked = !w.events.log.empty() && w.events.log.back() == "Click";
    EXPECT_EQ(clicked, c.clicksOnSpaceUp);
}

INSTANTIATE_TEST_SUITE_P(Input, KeyDownHandlerChange, ::testing::ValuesIn(kKeyChanges),
                         [](const auto &info) { return std::string(info.param.name); });

// Runs the real timer: for 20 ms no MouseOut may appear while the pointer stays over the button.
// After the pointer moves off, events are pumped until the timer stops or 2 seconds pass.
TEST(HoverTimer, RealTimerEndsHoveringOnceThePointerLeaves)
{
    InputWindow w;
    w.placePointer({10, 8});
    w.mouse(QEvent::MouseMove, {10, 8}, Qt::NoButton, Qt::NoButton);
    ASSERT_TRUE(w.btn->overTimerActive());
    // While the pointer stays on the button the timer runs on without a word.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20)
        QApplication::processEvents();
    EXPECT_EQ(w.events.log, (std::vector<std::string>{"MouseMove 0 0 10 8", "MouseOver"}));
    EXPECT_TRUE(w.btn->control().IsHovering());
    w.placePointerOutside();
    clock.restart();
    // The 2-second cap keeps a timer that never stops from hanging the test, so the checks below
    // fail instead.
    while (w.btn->overTimerActive() && clock.elapsed() < 2000)
        QApplication::processEvents();
    EXPECT_FALSE(w.btn->overTimerActive());
    EXPECT_FALSE(w.btn->control().IsHovering());
    EXPECT_EQ(w.events.log.back(), "MouseOut");
}

// IsMouseOver asks the pointer source, so moving pointer alone changes its answer, with no event
// sent.
TEST(HoverTimer, PointerOverAnotherButtonIsNotOverThisOne)
{
    InputWindow w;
    w.placePointer({10, 8});
    EXPECT_TRUE(w.btn->input().IsMouseOver());
    w.pointer = w.after->mapToGlobal(QPoint(10, 8));
    EXPECT_FALSE(w.btn->input().IsMouseOver());
    w.placePointer({100, 8});  // right of the button, on the window
    EXPECT_FALSE(w.btn->input().IsMouseOver());
}

TEST(Focus, HasFocusFollowsTheWindowsFocus)
{
    InputWindow w;
    Glintel &c = w.btn->control();
    w.btn->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(c.HasFocus());
    w.after->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(c.HasFocus());
    EXPECT_TRUE(w.after->control().HasFocus());
}

// "&" marks the following letter as the key, and a lowercase letter still gives an uppercase
// sequence, as in "&lanjut" giving Alt+L. "&&" is a literal ampersand, so "A && B" has no key, and
// no key means an empty sequence and a shortcut id of 0.
TEST(AccessKey, FollowsTheCaption)
{
    InputWindow w;
    Glintel &c = w.btn->control();
    const struct {
        const char *caption;
        const char *sequence;
    } cases[] = {
        {"&Simpan", "Alt+S"}, {"Ba&tal", "Alt+T"}, {"Tanpa kunci", ""}, {"A && B", ""}, {"&lanjut", "Alt+L"},
    };
    for (const auto &k : cases) {
        c.setCaption(QString::fromUtf8(k.caption));
        EXPECT_EQ(w.btn->accessKeySequence().toString().toStdString(), k.sequence) << k.caption;
        EXPECT_EQ(w.btn->accessKeyShortcutId() != 0, *k.sequence != 0) << k.caption;
    }
}

// Reading a "TX" record changes the caption, and the access key follows it just as it does through
// setCaption.
TEST(AccessKey, SetByReadingTheSettings)
{
    InputWindow w;
    PropertyBag bag;
    bag.writeString("TX", u"E&kspor");
    w.btn->control().ReadProperties(bag);
    EXPECT_EQ(w.btn->accessKeySequence().toString().toStdString(), "Alt+K");
}

// Shifted symbols map to the key they sit on, so Exclam gives 49 like the digit 1. Keypad keys get
// their own codes (keypad 5 gives 101), and an unknown key gives 0. characterCode gives -1 for an
// empty string or a character outside its table. Shift, Ctrl and Alt flag as 1, 2 and 4, and left,
// right and middle buttons as 1, 2 and 4.
TEST(PlatformCodes, KeysCharactersShiftAndButtons)
{
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        int16_t code;
    } keys[] = {
        {Qt::Key_A, {}, 65},         {Qt::Key_Z, {}, 90},          {Qt::Key_0, {}, 48},
        {Qt::Key_Space, {}, 32},     {Qt::Key_Left, {}, 37},       {Qt::Key_Down, {}, 40},
        {Qt::Key_Return, {}, 13},    {Qt::Key_Escape, {}, 27},     {Qt::Key_F1, {}, 112},
        {Qt::Key_F12, {}, 123},      {Qt::Key_Exclam, {}, 49},     {Qt::Key_Comma, {}, 188},
        {Qt::Key_5, Qt::KeypadModifier, 101}, {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Delete, {}, 46},    {Qt::Key_unknown, {}, 0},
    };
    for (const auto &k : keys)
        EXPECT_EQ(virtualKeyCode(k.key, k.mods), k.code) << k.key;

    EXPECT_EQ(characterCode(" "), 32);
    EXPECT_EQ(characterCode("a"), 97);
    EXPECT_EQ(characterCode("\r"), 13);
    EXPECT_EQ(characterCode(QString::fromUtf8("\xC3\xA9")), 233);  // e acute
    EXPECT_EQ(characterCode(QString::fromUtf8("\xE2\x82\xAC")), 128);  // euro sign
    EXPECT_EQ(characterCode(QString::fromUtf8("\xE4\xB8\xAD")), -1);  // not in the code page
    EXPECT_EQ(characterCode(""), -1);

    EXPECT_EQ(shiftFlags(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(shiftFlags(Qt::ControlModifier), 2);
    EXPECT_EQ(mouseButtonFlags(Qt::LeftButton | Qt::MiddleButton), 5);
    EXPECT_EQ(mouseButtonFlags(Qt::RightButton), 2);
}

} // namespace
} // namespace glintel::test

namespace glintel::test {
namespace {

// Counts the control's finished paints.
struct PaintCounter : GlintelWindow {
    int paints = 0;
    void imageChanged() override { ++paints; }
};

// Drives a ButtonInput by direct calls, with no widget. Only crossing into or out of the button,
// pressing and releasing paint: the counts go 1, 2, 3, and then 4 when a tick finds the pointer
// gone.
TEST(Repaint, OnlyEnteringAndLeavingForceAPaint)
{
    Glintel control;
    PaintCounter window;
    control.setWindow(&window);
    control.InitNew();
    control.Resize(81, 25);
    control.Show();
    bool over = true;
    // Only the first callback is given. It answers whether the pointer is over the button and is
    // read by the timer tick.
    ButtonInput input(control, {[&] { return over; }, {}, {}, {}});

    // Cleared here so any paints caused by Resize or Show do not count.
    window.paints = 0;
    input.move(0, 0, 5, 5);
    EXPECT_EQ(window.paints, 1);  // entering
    for (int i = 0; i < 100; ++i)
        input.move(0, 0, 5.0f + i % 50, 5);
    EXPECT_EQ(window.paints, 1);

    input.press(LeftButton, 0, 5, 5);
    EXPECT_EQ(window.paints, 2);
    for (int i = 0; i < 100; ++i)
        input.move(LeftButton, 0, 5.0f + i % 50, 5);
    EXPECT_EQ(window.paints, 2);  // dragging over the button changes nothing
    input.release(LeftButton, 0, 5, 5);
    EXPECT_EQ(window.paints, 3);

    input.overTimerTick();
    EXPECT_EQ(window.paints, 3);  // still over it
    over = false;
    input.overTimerTick();
    EXPECT_EQ(window.paints, 4);
    EXPECT_FALSE(input.overTimerRunning());
    // window is destroyed before control, so the control is detached first and never holds a
    // pointer to a destroyed window.
    control.setWindow(nullptr);
}

} // namespace
} // namespace glintel::test
