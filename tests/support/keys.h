#pragma once
// Keys pressed as a user presses them, written as a line: plain characters
// are typed, and names in braces are keys: {BS} Backspace, {Del}, {Home},
// {End}, {Left}, {Right}, {Tab}, {Pad.} the number pad's decimal key as a
// US layout sends it, {Pad,} as a comma layout sends it, and with Ctrl
// {^A}, {^C}, {^V}, {^X}, {^Y}, {^Z} and {^+Z} (Ctrl+Shift+Z).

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

} // namespace ravo::testing
