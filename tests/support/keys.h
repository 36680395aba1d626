#pragma once
// Keys pressed as a user presses them, written as a line: plain characters
// are typed, and names in braces are keys: {BS} Backspace, {Del}, {Home},
// {End}, {Left}, {Right}, {Tab}, {Pad.} the number pad's decimal key as a
// US layout sends it, {Pad,} as a comma layout sends it, and with Ctrl
// {^A}, {^C}, {^V}, {^X}, {^Y}, {^Z}, {^+Z} (Ctrl+Shift+Z), {^BS} and {^Del}.

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace ravo::testing {

inline void pressKey(QWidget *widget, const QString &name)
{
    struct Named {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    static const Named keys[] = {
        {"BS", Qt::Key_Backspace, Qt::NoModifier},
        {"Del", Qt::Key_Delete, Qt::NoModifier},
        {"Home", Qt::Key_Home, Qt::NoModifier},
        {"End", Qt::Key_End, Qt::NoModifier},
        {"Left", Qt::Key_Left, Qt::NoModifier},
        {"Right", Qt::Key_Right, Qt::NoModifier},
        {"Tab", Qt::Key_Tab, Qt::NoModifier},
        {"Pad.", Qt::Key_Period, Qt::KeypadModifier},
        {"Pad,", Qt::Key_Comma, Qt::KeypadModifier},
        {"^A", Qt::Key_A, Qt::ControlModifier},
        {"^C", Qt::Key_C, Qt::ControlModifier},
        {"^V", Qt::Key_V, Qt::ControlModifier},
        {"^X", Qt::Key_X, Qt::ControlModifier},
        {"^Y", Qt::Key_Y, Qt::ControlModifier},
        {"^Z", Qt::Key_Z, Qt::ControlModifier},
        {"^+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
        {"^BS", Qt::Key_Backspace, Qt::ControlModifier},
        {"^Del", Qt::Key_Delete, Qt::ControlModifier},
    };
    for (const Named &k : keys)
        if (name == QLatin1String(k.name)) {
            QTest::keyClick(widget, k.key, k.modifiers);
            return;
        }
    ADD_FAILURE() << "no key named " << name.toStdString();
}

inline void pressKeys(QWidget *widget, const QString &keys)
{
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys.at(i) != QLatin1Char('{')) {
            QTest::keyClick(widget, keys.at(i).toLatin1());
            continue;
        }
        const qsizetype end = keys.indexOf(QLatin1Char('}'), i + 2);
        pressKey(widget, keys.mid(i + 1, end - i - 1));
        i = end;
    }
}

// An amount typed, left and corrected (typeThenCorrect), and what the box
// then shows and the database stores once the window saves.
struct Correction {
    const char *locale;
    const char *typed;
    int caret; // -1: the end
    const char *keys;
    const char *shown;
    const char *stored;
};

// A click in a right-aligned box to the right of its text: the caret goes to
// the end.
inline void clickAtTheEnd(QLineEdit *box)
{
    box->repaint(); // where the right-aligned text stands
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 4, box->height() / 2));
}

// An amount typed over what a box holds, the focus moved on with Tab, then
// the box clicked and corrected with keys from caret (-1: the end, with
// End; else Home and the Right arrow).
inline void typeThenCorrect(QLineEdit *box, const QString &typed, int caret, const QString &keys)
{
    // The user's window is the active one.
    box->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(box->window()));
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    pressKeys(box, typed);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), box);
    clickAtTheEnd(box);
    EXPECT_EQ(QApplication::focusWidget(), box);
    // A narrow box may show its text to its right edge: End makes sure.
    QTest::keyClick(box, caret < 0 ? Qt::Key_End : Qt::Key_Home);
    for (int i = 0; i < caret; ++i)
        QTest::keyClick(box, Qt::Key_Right);
    pressKeys(box, keys);
}

} // namespace ravo::testing
