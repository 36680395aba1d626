/*
 * Builds a shown window holding three GlintelButton widgets and routes the middle one's handler
 * calls into a Recorder, which keeps each call as a line of text. mouse and key build Qt events
 * and deliver them with sendEvent, so no real input device is involved. The position the buttons
 * poll comes from the pointer field through a static pointer source, installed in the constructor
 * and cleared in the destructor. Only one InputWindow should exist at a time.
 */
#pragma once
// A window with three real buttons under the offscreen platform, an event
// recorder, and a pointer that tests place where they want.

#include "button/glintel_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace glintel::test {

// Records every event as text; optional hooks change the by-reference arguments.
struct Recorder : GlintelEvents {
    std::vector<std::string> log;
    const Glintel *control = nullptr;  // when set, Click also records Value
    // The hook runs after the line is logged, so the log shows the value the control passed, while
    // the control goes on with whatever the hook writes back.
    std::function<void(int16_t &)> onMouseDownButton;
    std::function<void(int16_t &)> onKeyDownCode;

    // Whole values print without decimals, so 10.0f gives "10", while 10.5f gives std::to_string's
    // "10.500000".
    static std::string num(float v)
    {
        return v == static_cast<float>(static_cast<int>(v)) ? std::to_string(static_cast<int>(v))
                                                            : std::to_string(v);
    }
    // Lines read "name button shift x y", as in "MouseDown 1 0 12 9".
    static std::string mouse(const char *name, int16_t b, int16_t s, float x, float y)
    {
        return std::string(name) + " " + std::to_string(b) + " " + std::to_string(s) + " " + num(x) + " " + num(y);
    }

    void Click() override
    {
        log.push_back(control ? std::string("Click value=") + (control->Value() ? "1" : "0") : "Click");
    }
    void MouseDown(int16_t &b, int16_t &s, float &x, float &y) override
    {
        log.push_back(mouse("MouseDown", b, s, x, y));
        if (onMouseDownButton)
            onMouseDownButton(b);
    }
    void MouseMove(int16_t &b, int16_t &s, float &x, float &y) override { log.push_back(mouse("MouseMove", b, s, x, y)); }
    void MouseUp(int16_t &b, int16_t &s, float &x, float &y) override { log.push_back(mouse("MouseUp", b, s, x, y)); }
    void KeyPress(int16_t &k) override { log.push_back("KeyPress " + std::to_string(k)); }
    void KeyDown(int16_t &k, int16_t &s) override
    {
        log.push_back("KeyDown " + std::to_string(k) + " " + std::to_string(s));
        if (onKeyDownCode)
            onKeyDownCode(k);
    }
    void KeyUp(int16_t &k, int16_t &s) override
    {
        log.push_back("KeyUp " + std::to_string(k) + " " + std::to_string(s));
    }
    void MouseOver() override { log.push_back("MouseOver"); }
    void MouseOut() override { log.push_back("MouseOut"); }
};

// Buttons "before", "btn" and "after" side by side, in that tab order; the
// pointer starts outside all of them.
class InputWindow {
public:
    // The buttons sit at x 10, 110 and 210, each 81 by 32 at y 20, so a 19-pixel gap separates
    // them inside the 320 by 120 window.
    InputWindow()
    {
        window.resize(320, 120);
        int x = 10;
        for (auto *b : {&before, &btn, &after}) {
            *b = new GlintelButton(nullptr, &window);
            (*b)->control().InitNew();
            (*b)->setGeometry(x, 20, 81, 32);
            x += 100;
        }
        before->setObjectName("before");
        btn->setObjectName("btn");
        after->setObjectName("after");
        btn->control().setEvents(&events);
        // The lambda captures this, which is why the destructor resets the source before the
        // window goes away.
        GlintelButton::setPointerSource([this] { return pointer; });
        // Window point (5, 100) lies below every button (they span y 20 to 52), so no button
        // starts out hovered.
        placePointerOutside();
        window.show();
        window.activateWindow();
        // Lets the show and the activation take effect before a test asks for focus.
        QApplication::processEvents();
    }
    ~InputWindow() { GlintelButton::setPointerSource({}); }

    void placePointerOutside() { pointer = window.mapToGlobal(QPoint(5, 100)); }
    void placePointer(QPoint local) { pointer = btn->mapToGlobal(local); }

    void mouse(QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers mods = {})
    {
        QMouseEvent e(type, QPointF(local), QPointF(btn->mapToGlobal(local)), button, held, mods);
        QApplication::sendEvent(btn, &e);
    }
    void key(QEvent::Type type, int qtKey, const QString &text = {}, bool repeat = false,
             Qt::KeyboardModifiers mods = {})
    {
        QKeyEvent e(type, qtKey, mods, text, repeat);
        // When an arrow key has moved focus, later key events go to the new focus widget. btn is
        // used only when nothing has focus.
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : btn, &e);
    }

    QWidget window;
    GlintelButton *before = nullptr, *btn = nullptr, *after = nullptr;
    Recorder events;
    QPoint pointer;
};

} // namespace glintel::test
