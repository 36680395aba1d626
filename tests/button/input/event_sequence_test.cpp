// Event sequences of a real button window: what the host's handlers see, in
// order, for mouse, keyboard, access-key and hover input.

#include "input_harness.h"

#include <QShortcutEvent>
#include <gtest/gtest.h>

namespace glintel::test {
namespace {

// Actions a Step can take. run turns the first twelve into input for the middle button or into a
// move of the pointer it polls. The last three append a bracketed line to the same log the
// Recorder fills, so one expected list checks both the handler calls and the control's state, in
// the order they happened.
enum class Do {
    Enter,          // plain move to (x, y) over the button
    Drag,           // move to (x, y) with the left button held
    DragOut,        // move outside with the left button held
    Press,          // press button a at (x, y)
    Release,        // release button a at (x, y)
    ReleaseOutside, // release button a outside the button
    DoubleClick,    // second press of a double click at (x, y)
    Leave,          // the pointer goes elsewhere; no event reaches the button
    Tick,           // the hover timer ticks
    KeyDown,        // Qt key a with text; repeat when b is 1, with Alt when b is 2
    KeyUp,          // Qt key a; repeat when b is 1, with Alt when b is 2
    AccessKey,      // Alt with the caption's access key
    State,          // logs "[state N]": the last painted state
    Focus,          // logs "[focus NAME]"
    Hover,          // logs "[hover 0|1 timer 0|1]"
};

// Aggregate order is what, a, b, x, y, text, so {Do::Press, 1, 0, 12, 9} presses button 1 at local
// (12, 9). Key steps that leave text out send an empty text.
struct Step {
    Do what;
    int a = 0, b = 0;
    int x = 0, y = 0;
    const char *text = "";
};

// Unset trailing fields give an enabled plain button captioned "OK", which has no access key.
// Cases that use Do::AccessKey set an "&" caption so the button has a shortcut to fire. An empty
// expected list means no handler may run at all.
struct Case {
    const char *name;
    std::vector<Step> steps;
    std::vector<std::string> expected;
    bool checkBox = false;
    bool enabled = true;
    const char *caption = "OK";
};

// 1 gives left, 2 gives right, and anything else gives middle. The cases pass 4 for middle, which
// is also the flag the Recorder then logs for it, as in "MouseDown 4 0 10 8".
Qt::MouseButton qtButton(int b)
{
    return b == 1 ? Qt::LeftButton : b == 2 ? Qt::RightButton : Qt::MiddleButton;
}

// Steps that only log read the control and the window but send nothing, so they can sit anywhere
// in a sequence without changing what the button sees.
void run(InputWindow &w, const Step &s)
{
    Glintel &c = w.btn->control();
    switch (s.what) {
    case Do::Enter:
        // The pointer is placed before the move is sent, so the position the button polls agrees
        // with the event's position.
        w.placePointer({s.x, s.y});
        w.mouse(QEvent::MouseMove, {s.x, s.y}, Qt::NoButton, Qt::NoButton);
        break;
    case Do::Drag:
        w.placePointer({s.x, s.y});
        w.mouse(QEvent::MouseMove, {s.x, s.y}, Qt::NoButton, Qt::LeftButton);
        break;
    case Do::DragOut:
        w.placePointerOutside();
        // (-40, 60) is local to the button and lies below the row of buttons. The log reports it
        // unchanged, as in "MouseMove 1 0 -40 60", because the event is still sent to the button.
        w.mouse(QEvent::MouseMove, {-40, 60}, Qt::NoButton, Qt::LeftButton);
        break;
    case Do::Press:
        w.mouse(QEvent::MouseButtonPress, {s.x, s.y}, qtButton(s.a), qtButton(s.a));
        break;
    case Do::Release:
        w.mouse(QEvent::MouseButtonRelease, {s.x, s.y}, qtButton(s.a), Qt::NoButton);
        break;
    case Do::ReleaseOutside:
        w.mouse(QEvent::MouseButtonRelease, {-40, 60}, qtButton(s.a), Qt::NoButton);
        break;
    case Do::DoubleClick:
        w.mouse(QEvent::MouseButtonDblClick, {s.x, s.y}, Qt::LeftButton, Qt::LeftButton);
        break;
    case Do::Leave:
        // No event is sent. Only the next Tick, which polls the pointer, can notice that it has
        // gone.
        w.placePointerOutside();
        break;
    case Do::Tick:
        // The timer's handler is called directly, so a test decides exactly when a tick happens.
        w.btn->input().overTimerTick();
        break;
    case Do::KeyDown:
        // A b of 1 marks an auto-repeat and a b of 2 adds Alt. key sends the event to whichever
        // widget has focus, not always to the button.
        w.key(QEvent::KeyPress, s.a, QString::fromUtf8(s.text), s.b == 1, s.b == 2 ? Qt::AltModifier : Qt::NoModifier);
        break;
    case Do::KeyUp:
        w.key(QEvent::KeyRelease, s.a, QString::fromUtf8(s.text), s.b == 1, s.b == 2 ? Qt::AltModifier : Qt::NoModifier);
        break;
    case Do::AccessKey: {
        // The event carries the button's own sequence and id, as Qt would deliver it after
        // matching the shortcut.
        QShortcutEvent e(w.btn->accessKeySequence(), w.btn->accessKeyShortcutId());
        QApplication::sendEvent(w.btn, &e);
        break;
    }
    case Do::State:
        w.events.log.push_back("[state " + std::to_string(c.LastState()) + "]");
        break;
    case Do::Focus: {
        QWidget *f = QApplication::focusWidget();
        // The names are the object names InputWindow sets. "none" is logged when no widget has
        // focus.
        w.events.log.push_back("[focus " + (f ? f->objectName().toStdString() : std::string("none")) + "]");
        break;
    }
    case Do::Hover:
        w.events.log.push_back(std::string("[hover ") + (c.IsHovering() ? "1" : "0") + " timer " +
                               (w.btn->overTimerActive() ? "1" : "0") + "]");
        break;
    }
}

// First case traced: the move at (10, 8) logs MouseMove and then MouseOver and starts the timer.
// The left press shows state 2. The release logs MouseUp and then Click and shows state 0. After
// Leave, hovering is already 0 but the timer runs until the Tick logs MouseOut. Key lines log the
// key code and then the shift flags, with Alt as 4 ("KeyDown 88 4"). KeyPress logs the character
// code, so "a" gives 97 where KeyDown gave 65.
const Case kCases[] = {
    // A left drag over the button ends its hovering; the timer still ends it.
    {"LeftClickFromOutside",
     {{Do::Enter, 0, 0, 10, 8}, {Do::Hover}, {Do::Press, 1, 0, 12, 9}, {Do::State},
      {Do::Drag, 0, 0, 13, 9}, {Do::Release, 1, 0, 13, 9}, {Do::State}, {Do::Leave}, {Do::Hover},
      {Do::Tick}, {Do::Hover}},
     {"MouseMove 0 0 10 8", "MouseOver", "[hover 1 timer 1]", "MouseDown 1 0 12 9", "[state 2]",
      "MouseMove 1 0 13 9", "MouseUp 1 0 13 9", "Click", "[state 0]", "[hover 0 timer 1]", "MouseOut",
      "[hover 0 timer 0]"}},
    {"PlainMovesWhileHoveringRaiseOnlyMouseMove",
     {{Do::Enter, 0, 0, 10, 8}, {Do::Enter, 0, 0, 11, 8}, {Do::Tick}, {Do::Enter, 0, 0, 12, 8}},
     {"MouseMove 0 0 10 8", "MouseOver", "MouseMove 0 0 11 8", "MouseMove 0 0 12 8"}},
    {"RightClickNeitherPressesNorClicks",
     {{Do::Enter, 0, 0, 10, 8}, {Do::Press, 2, 0, 10, 8}, {Do::State}, {Do::Release, 2, 0, 10, 8}},
     {"MouseMove 0 0 10 8", "MouseOver", "MouseDown 2 0 10 8", "[state 0]", "MouseUp 2 0 10 8"}},
    {"MiddleClickPressesButDoesNotClick",
     {{Do::Press, 4, 0, 10, 8}, {Do::State}, {Do::Release, 4, 0, 10, 8}, {Do::State}},
     {"MouseDown 4 0 10 8", "[state 2]", "MouseUp 4 0 10 8", "[state 0]"}},
    {"DragOutReleasesLookAndBackPresses",
     {{Do::Press, 1, 0, 10, 8}, {Do::DragOut}, {Do::State}, {Do::Drag, 0, 0, 10, 8}, {Do::State},
      {Do::Hover}, {Do::DragOut}, {Do::ReleaseOutside, 1}},
     {"MouseDown 1 0 10 8", "MouseMove 1 0 -40 60", "[state 0]", "MouseMove 1 0 10 8", "[state 2]",
      "[hover 0 timer 0]", "MouseMove 1 0 -40 60", "MouseUp 1 0 -40 60"}},
    {"SpaceKeyClicks",
     {{Do::KeyDown, Qt::Key_Space, 0, 0, 0, " "}, {Do::State}, {Do::KeyUp, Qt::Key_Space, 0, 0, 0, " "},
      {Do::State}},
     {"KeyDown 32 0", "KeyPress 32", "[state 2]", "KeyUp 32 0", "Click", "[state 0]"}},
    {"HeldSpaceGivesOneClick",
     {{Do::KeyDown, Qt::Key_Space, 0, 0, 0, " "}, {Do::KeyUp, Qt::Key_Space, 1, 0, 0, " "},
      {Do::KeyDown, Qt::Key_Space, 1, 0, 0, " "}, {Do::KeyUp, Qt::Key_Space, 1, 0, 0, " "},
      {Do::KeyDown, Qt::Key_Space, 1, 0, 0, " "}, {Do::KeyUp, Qt::Key_Space, 0, 0, 0, " "}},
     {"KeyDown 32 0", "KeyPress 32", "KeyDown 32 0", "KeyPress 32", "KeyDown 32 0", "KeyPress 32",
      "KeyUp 32 0", "Click"}},
    {"OtherKeysOnlyReport",
     {{Do::KeyDown, Qt::Key_A, 0, 0, 0, "a"}, {Do::KeyUp, Qt::Key_A, 0, 0, 0, "a"},
      {Do::KeyUp, Qt::Key_Space, 0, 0, 0, " "}},
     {"KeyDown 65 0", "KeyPress 97", "KeyUp 65 0", "KeyUp 32 0"}},
    // The last key pressed on the button stays the space after its release.
    {"SpaceReleaseAloneClicksAfterASpace",
     {{Do::KeyDown, Qt::Key_Space, 0, 0, 0, " "}, {Do::KeyUp, Qt::Key_Space, 0, 0, 0, " "},
      {Do::KeyUp, Qt::Key_Space, 0, 0, 0, " "}},
     {"KeyDown 32 0", "KeyPress 32", "KeyUp 32 0", "Click", "KeyUp 32 0", "Click"}},
    {"AltWithALetterTypesNothing",
     {{Do::KeyDown, Qt::Key_X, 2, 0, 0, "x"}, {Do::KeyUp, Qt::Key_X, 2, 0, 0, "x"}},
     {"KeyDown 88 4", "KeyUp 88 4"}},
    {"LeftAndUpArrowsMoveFocusBack",
     {{Do::Focus}, {Do::KeyDown, Qt::Key_Left}, {Do::Focus}},
     {"[focus btn]", "KeyDown 37 0", "[focus before]"}},
    {"UpArrowMovesFocusBack",
     {{Do::KeyDown, Qt::Key_Up}, {Do::Focus}}, {"KeyDown 38 0", "[focus before]"}},
    {"RightAndDownArrowsMoveFocusOn",
     {{Do::KeyDown, Qt::Key_Right}, {Do::Focus}}, {"KeyDown 39 0", "[focus after]"}},
    {"DownArrowMovesFocusOn",
     {{Do::KeyDown, Qt::Key_Down}, {Do::Focus}}, {"KeyDown 40 0", "[focus after]"}},
    {"AccessKeyClicks", {{Do::AccessKey}}, {"Click"}, false, true, "&Simpan"},
    {"DisabledButtonIgnoresMouseAndAccessKey",
     {{Do::Enter, 0, 0, 10, 8}, {Do::Press, 1, 0, 10, 8}, {Do::Release, 1, 0, 10, 8}, {Do::AccessKey}},
     {}, false, false, "&Simpan"},
    {"CheckBoxTogglesValueBeforeClick",
     {{Do::Press, 1, 0, 10, 8}, {Do::Release, 1, 0, 10, 8}, {Do::State}, {Do::Press, 1, 0, 10, 8},
      {Do::Release, 1, 0, 10, 8}, {Do::State}, {Do::KeyDown, Qt::Key_Space, 0, 0, 0, " "},
      {Do::KeyUp, Qt::Key_Space, 0, 0, 0, " "}, {Do::AccessKey}},
     {"MouseDown 1 0 10 8", "MouseUp 1 0 10 8", "Click value=1", "[state 2]", "MouseDown 1 0 10 8",
      "MouseUp 1 0 10 8", "Click value=0", "[state 0]", "KeyDown 32 0", "KeyPress 32", "KeyUp 32 0",
      "Click value=1", "Click value=0"},
     true, true, "&Cek"},
    {"DoubleClickReportsSecondPressAtOrigin",
     {{Do::Press, 1, 0, 20, 10}, {Do::Release, 1, 0, 20, 10}, {Do::DoubleClick, 0, 0, 20, 10},
      {Do::State}, {Do::Release, 1, 0, 20, 10}},
     {"MouseDown 1 0 20 10", "MouseUp 1 0 20 10", "Click", "MouseDown 1 0 0 0", "[state 2]",
      "MouseUp 1 0 20 10"}},
    {"DoubleClickAfterRightPressDoesNothing",
     {{Do::Press, 2, 0, 20, 10}, {Do::Release, 2, 0, 20, 10}, {Do::DoubleClick, 0, 0, 20, 10},
      {Do::State}},
     {"MouseDown 2 0 20 10", "MouseUp 2 0 20 10", "[state 0]"}},
};

// Lets gtest print a failing parameter by its name instead of dumping the struct's bytes.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class EventSequence : public ::testing::TestWithParam<Case> {};

// The caption, behaviour and enabled state are set before any step, so the access key and the
// checkbox toggling are in place when input arrives.
TEST_P(EventSequence, RaisesEventsInOrder)
{
    const Case &c = GetParam();
    InputWindow w;
    Glintel &control = w.btn->control();
    control.setCaption(QString::fromUtf8(c.caption));
    control.setCheckBoxBehaviour(c.checkBox);
    control.setEnabled(c.enabled);
    // Only checkbox cases hand the control to the Recorder, so only their Click lines carry
    // "value=".
    if (c.checkBox)
        w.events.control = &control;
    // Focus is given and asserted only for enabled cases. Key steps go to the focus widget, so
    // they reach the button only while it holds focus.
    if (c.enabled) {
        w.btn->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), w.btn);
    }
    for (const Step &s : c.steps)
        run(w, s);
    EXPECT_EQ(w.events.log, c.expected);
}

// Each case name becomes the test name, so names must stay unique and use only letters, digits and
// underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Input, EventSequence, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace glintel::test
