// The boxes as a user meets them with the keyboard and the clipboard: pastes
// into amount boxes, the length limit in characters, the box that holds only
// "0", decimals typed under a comma-decimal locale, the editing shortcuts,
// and the multi-line box's Tab and focus colour.

#include "app/shell/amountbox.h"
#include "app/shell/guard.h"
#include "app/shell/textbox.h"
#include "app/shell/validasi.h"
#include "tests/app/shell/boxwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFocusEvent>
#include <QMenu>
#include <QTest>

#include <clocale>
#include <memory>
#include <gtest/gtest.h>

namespace ravo {
namespace {

using BoxRulesTest = testing::BoxWindowTest;
using Window = testing::BoxWindow;

void paste(QWidget *box, const QString &text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// en-US: the comma groups, the point is the decimal separator.
TEST_F(BoxRulesTest, APasteIntoAnAmountBoxIsReadAsTheRuleReadsABoxOrRefusedWhole)
{
    struct Case {
        const char *pasted;
        const char *shown;
    };
    const Case cases[] = {
        {"1,500.75", "1,501"},               // read with its decimals, half away from zero
        {"2500.5", "2,501"},
        {"2500.4", "2,500"},
        {"US$ 12,000", "7,000"},             // letters and blanks inside: refused whole
        {"-1,500", "7,000"},                 // a sign: refused, the box keeps its amount
        {"(1,500)", "7,000"},
        {"123456789012345", "7,000"},        // fifteen figures do not fit fourteen characters
        {"1234567890123456789", "7,000"},    // nor nineteen: never cut
        {"1.500.000", "7,000"},              // no amount under the settings: refused
        {"12345678901234", "7,000"},         // fourteen figures show as eighteen characters
        {"99999999999", "99,999,999,999"},   // fourteen as shown fit
    };
    for (const Case &c : cases) {
        Window w;
        w.amount->setText(QStringLiteral("7000"));
        paste(w.amount, QString::fromUtf8(c.pasted));
        EXPECT_EQ(w.amount->text(), QString::fromUtf8(c.shown)) << c.pasted;
    }
}

TEST_F(BoxRulesTest, APasteIntoANumberBoxTakesWholeNumbersOnly)
{
    struct Case {
        const char *pasted;
        const char *shown;
    };
    const Case cases[] = {{"24", "24"}, {"2.5", "36"}, {"-5", "36"}, {"1234", "36"}, {" 12 ", "12"}};
    for (const Case &c : cases) {
        Window w;
        w.plain->setKeyRule(HanyaAngka);
        w.plain->setLimit(3);
        w.plain->setText(QStringLiteral("36"));
        paste(w.plain, QString::fromUtf8(c.pasted));
        EXPECT_EQ(w.plain->text(), QString::fromUtf8(c.shown)) << c.pasted;
    }
}

// The limit counts what the database counts: a pair of surrogates is one
// character, and a character is never cut in two.
TEST_F(BoxRulesTest, TheLimitCountsCharactersAndNeverCutsOne)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    const QString a254(254, QLatin1Char('a'));
    struct Case {
        QString before;
        QString pasted;
        QString kept;
    };
    const Case cases[] = {
        {QString(), a254 + emoji, a254 + emoji},                 // 255 characters: whole
        {a254 + QLatin1Char('a'), emoji, a254 + QLatin1Char('a')}, // full: nothing goes in
        {QString(), a254 + emoji + emoji, a254 + emoji},         // one of two fits, whole
        {QStringLiteral("ab"), QStringLiteral("c") + emoji.left(1), QStringLiteral("abc")}, // a lone half is no character
    };
    for (const Case &c : cases) {
        TextBox box;
        box.setLimit(255);
        box.setText(c.before);
        box.setCursorPosition(static_cast<int>(c.before.size()));
        QApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box.text(), c.kept) << c.kept.size();
        EXPECT_LE(characterCount(box.text()), 255);
    }
    EXPECT_EQ(characterCount(a254 + emoji), 255);
}

// A box that shows "0": the first figure takes the place of the 0 wherever
// the caret is.
TEST_F(BoxRulesTest, TheFirstFigureTypedIntoABoxHoldingZeroReplacesIt)
{
    const int clicks[] = {1, 100, 198};
    for (int x : clicks) {
        Window w;
        ASSERT_EQ(w.amount->text(), "0");
        QTest::mouseClick(w.amount, Qt::LeftButton, Qt::NoModifier, QPoint(x, 12));
        QTest::keyClicks(w.amount, QStringLiteral("1500000"));
        EXPECT_EQ(w.amount->text(), "1,500,000") << x;
    }
    // The same in a number box, by typing and by pasting.
    Window w;
    w.plain->setKeyRule(HanyaAngka);
    w.plain->setText(QStringLiteral("0"));
    w.plain->setCursorPosition(0);
    QTest::keyClicks(w.plain, QStringLiteral("24"));
    EXPECT_EQ(w.plain->text(), "24");
    w.plain->setText(QStringLiteral("0"));
    w.plain->setCursorPosition(0);
    QApplication::clipboard()->setText(QStringLiteral("2011"));
    QTest::keyClick(w.plain, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.plain->text(), "2011");
}

// Typed decimals stay as typed while another window, a popup or the box's own
// context menu takes the focus and gives it back; the focus moved on by the
// user settles them.
TEST_F(BoxRulesTest, UnderACommaDecimalLocaleTypedDecimalsWaitForTheFocusToLeave)
{
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << "de_DE.UTF-8 is missing: run scripts/deps";
    {
        Window w;
        w.amount->selectAll();
        QTest::keyClicks(w.amount, QStringLiteral("250000,75"));
        // Grouped up to the separator, then kept as typed.
        ASSERT_EQ(w.amount->text(), "250.000,75");

        // The box's own context menu, opened and closed by Esc.
        const QPoint at(w.amount->width() / 2, w.amount->height() / 2);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, w.amount->mapToGlobal(at));
        QApplication::sendEvent(w.amount, &menuEvent);
        QWidget *menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(w.amount->text(), "250.000,75");
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(w.amount->text(), "250.000,75");

        // A popup of the window (as a toolbar button's menu), opened and
        // closed by Esc.
        QMenu popup(&w.dialog);
        popup.addAction(QStringLiteral("satu"));
        popup.popup(w.dialog.mapToGlobal(QPoint(10, 100)));
        ASSERT_EQ(QApplication::activePopupWidget(), &popup);
        QTest::keyClick(&popup, Qt::Key_Escape);
        EXPECT_FALSE(popup.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), w.amount);
        EXPECT_EQ(w.amount->text(), "250.000,75");

        // Another window, active, then closed.
        {
            QDialog other;
            other.show();
            other.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
            EXPECT_EQ(w.amount->text(), "250.000,75");
        }
        w.dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w.dialog));
        EXPECT_EQ(QApplication::focusWidget(), w.amount);
        EXPECT_EQ(w.amount->text(), "250.000,75");

        QTest::keyClick(w.amount, Qt::Key_Tab);
        EXPECT_EQ(w.dialog.focusWidget(), w.plain);
        // 250000.75 read whole, half away from zero.
        EXPECT_EQ(w.amount->text(), "250.001");
    }
    {
        // A handler of the window, reached without the focus leaving the box.
        Window w;
        w.amount->selectAll();
        QTest::keyClicks(w.amount, QStringLiteral("1234,4"));
        QString seen;
        guarded([&] { seen = w.amount->text(); });
        EXPECT_EQ(seen, "1.234");
        // Without the separator typed, every change is formatted at once.
        w.amount->selectAll();
        QTest::keyClicks(w.amount, QStringLiteral("1234"));
        EXPECT_EQ(w.amount->text(), "1.234");
    }
}

TEST_F(BoxRulesTest, UnderEnglishTheCommaGroupsAsTyped)
{
    Window w;
    w.amount->selectAll();
    QTest::keyClicks(w.amount, QStringLiteral("300000,5"));
    EXPECT_EQ(w.amount->text(), "3,000,005");
    QTest::keyClick(w.amount, Qt::Key_Tab);
    EXPECT_EQ(w.amount->text(), "3,000,005");
}

// Keys typed into the amount box of a fresh window, then Tab.
struct Typing {
    const char *locale;
    const char *box; // what the box holds, set as code sets it
    int caret;
    const char *keys;
    const char *afterHome; // typed after Home, or nothing
    const char *typed;     // the box before Tab
    const char *left;      // the box after Tab
};

void expectTyped(const Typing &t)
{
    ASSERT_NE(std::setlocale(LC_NUMERIC, t.locale), nullptr) << t.locale << " is missing: run scripts/deps";
    Window w;
    w.amount->setText(QString::fromUtf8(t.box));
    ASSERT_EQ(w.amount->text(), QString::fromUtf8(t.box));
    w.amount->setCursorPosition(t.caret);
    QTest::keyClicks(w.amount, QString::fromUtf8(t.keys));
    if (t.afterHome) {
        QTest::keyClick(w.amount, Qt::Key_Home);
        QTest::keyClicks(w.amount, QString::fromUtf8(t.afterHome));
    }
    EXPECT_EQ(w.amount->text(), QString::fromUtf8(t.typed));
    QTest::keyClick(w.amount, Qt::Key_Tab);
    EXPECT_EQ(w.dialog.focusWidget(), w.plain);
    EXPECT_EQ(w.amount->text(), QString::fromUtf8(t.left));
}

// Amounts typed key by key into a box showing "0", then Tab: the settings'
// decimal separator is typed like any figure, the decimals wait while the
// user types and are rounded to whole dollars once the focus leaves; more
// decimals than cents stay as typed, for the save to refuse; the limit of
// fourteen holds for the amount as it will show.
TEST_F(BoxRulesTest, TypedAmountsAreReadAsTheUserMeansThem)
{
    struct Case {
        const char *locale;
        const char *keys;
        const char *afterHome; // typed after Home, or nothing
        const char *typed;     // the box before Tab
        const char *left;      // the box after Tab
    };
    const char *const kNines = "999999999999999";
    const Case cases[] = {
        {"C", "1500.75", nullptr, "1,500.75", "1,501"},
        {"C", "1,500.75", nullptr, "1,500.75", "1,501"},
        {"C", "0.4", nullptr, "0.4", "0"},
        {"C", "250.755", nullptr, "250.755", "250.755"},
        {"C", "250,000", nullptr, "250,000", "250,000"},
        {"C", "12a,5.", nullptr, "125.", "125"},
        // The comma groups: the caret goes to the end after each figure.
        {"C", "9,", kNines, "99,999,999,999", "99,999,999,999"},
        {"de_DE.UTF-8", "1500.75", nullptr, "150.075", "150.075"}, // the point groups: not typed
        {"de_DE.UTF-8", "1,500.75", nullptr, "1,50075", "1,50075"},
        {"de_DE.UTF-8", "0.4", nullptr, "4", "4"},
        {"de_DE.UTF-8", "250.755", nullptr, "250.755", "250.755"},
        {"de_DE.UTF-8", "250,000", nullptr, "250,000", "250,000"},
        {"de_DE.UTF-8", "12a,5.", nullptr, "12,5", "13"},
        // 99.999.999.999 is fourteen characters; one more 9 would make fifteen.
        {"de_DE.UTF-8", "9,", kNines, "99.999.999.999,", "99.999.999.999"},
        {"id_ID.UTF-8", "1500.75", nullptr, "150.075", "150.075"},
        {"id_ID.UTF-8", "1,500.75", nullptr, "1,50075", "1,50075"},
        {"id_ID.UTF-8", "0.4", nullptr, "4", "4"},
        {"id_ID.UTF-8", "250,000", nullptr, "250,000", "250,000"},
        {"id_ID.UTF-8", "250,75", nullptr, "250,75", "251"},
        {"id_ID.UTF-8", "12a,5.", nullptr, "12,5", "13"},
        {"id_ID.UTF-8", "9,", kNines, "99.999.999.999,", "99.999.999.999"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " / " + c.keys + (c.afterHome ? " Home 9s" : ""));
        expectTyped({c.locale, "0", 1, c.keys, c.afterHome, c.typed, c.left});
    }
}

// Keys typed with the caret inside an amount, then Tab: a decimal separator
// typed before figures of the box is swallowed, as it would turn them into
// decimals; at the end it waits as ever; a figure goes in where the caret
// is, and the caret stays before the figures it stood before.
TEST_F(BoxRulesTest, ADecimalSeparatorIsTypedOnlyWhereNoFigureOfTheBoxFollows)
{
    const Typing cases[] = {
        {"C", "1,234,567", 7, ".", nullptr, "1,234,567", "1,234,567"},
        {"C", "1,234,567", 6, ".5", nullptr, "12,345,567", "12,345,567"}, // the point swallowed, the 5 where the caret is
        {"C", "1,234,567", 9, ".5", nullptr, "1,234,567.5", "1,234,568"},
        {"C", "1,234,567", 7, ",", nullptr, "1,234,567", "1,234,567"},    // the comma groups: formatted away
        {"de_DE.UTF-8", "1.234.567", 7, ",", nullptr, "1.234.567", "1.234.567"},
        {"de_DE.UTF-8", "1.234.567", 9, ",5", nullptr, "1.234.567,5", "1.234.568"},
        {"id_ID.UTF-8", "1.234.567", 7, ",", nullptr, "1.234.567", "1.234.567"},
        {"id_ID.UTF-8", "1.234.567", 2, ",", nullptr, "1.234.567", "1.234.567"},
        {"id_ID.UTF-8", "1.234.567", 6, "89", nullptr, "123.489.567", "123.489.567"}, // both before 567
        {"id_ID.UTF-8", "1.234.567", 9, ",75", nullptr, "1.234.567,75", "1.234.568"},
    };
    for (const Typing &c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " / " + c.box + " / " + std::to_string(c.caret) + " / " + c.keys);
        expectTyped(c);
    }
}

TEST_F(BoxRulesTest, EditingShortcutsPassTheKeyFilter)
{
    Window w;
    w.amount->setText(QStringLiteral("1234"));
    QApplication::clipboard()->clear();
    QTest::keyClick(w.amount, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w.amount->selectedText(), "1,234");
    QTest::keyClick(w.amount, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "1,234");
    QTest::keyClick(w.amount, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(w.amount->text(), "");
    QTest::keyClick(w.amount, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.amount->text(), "1,234");
    QTest::keyClick(w.plain, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.plain->text(), "1,234");
    // Letters are still swallowed.
    QTest::keyClick(w.amount, Qt::Key_A);
    EXPECT_EQ(w.amount->text(), "1,234");
}

TEST_F(BoxRulesTest, TabLeavesAMultiLineBoxAndCtrlTabTypesNoTab)
{
    Window w;
    w.multi->setText(QStringLiteral("satu"));
    w.multi->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w.multi, Qt::Key_Tab);
    EXPECT_NE(w.dialog.focusWidget(), w.multi);
    EXPECT_EQ(w.multi->text(), "satu");
    w.multi->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w.multi, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w.dialog.focusWidget(), w.plain);
    w.multi->setFocus(Qt::OtherFocusReason);
    w.multi->moveCursor(QTextCursor::End);
    QTest::keyClick(w.multi, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(w.multi, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.multi->text(), "satu");
    EXPECT_EQ(w.dialog.focusWidget(), w.multi);
}

// Alt with a letter is an access key, never a character: a window without
// that key must not find a letter typed into its box.
TEST_F(BoxRulesTest, AltWithALetterTypesNothing)
{
    Window w;
    w.plain->setText(QStringLiteral("ab"));
    w.multi->setText(QStringLiteral("ab"));
    for (QWidget *box : {static_cast<QWidget *>(w.amount), static_cast<QWidget *>(w.plain),
                         static_cast<QWidget *>(w.multi)}) {
        box->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(box, Qt::Key_T, Qt::AltModifier);
        QTest::keyClick(box, Qt::Key_7, Qt::AltModifier);
    }
    EXPECT_EQ(w.amount->text(), "0");
    EXPECT_EQ(w.plain->text(), "ab");
    EXPECT_EQ(w.multi->text(), "ab");
    // Typed without Alt, the same keys still land.
    QTest::keyClick(w.multi, Qt::Key_T);
    EXPECT_EQ(w.multi->text(), "tab");
}

// The colour the page of a multi-line box is painted in, in its middle.
QColor painted(MultiLineBox *box)
{
    const QImage image = box->viewport()->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

TEST_F(BoxRulesTest, AMultiLineBoxTakesTheFocusColours)
{
    Window w;
    EXPECT_EQ(painted(w.multi), QColor(0xFF, 0xFF, 0xFF));
    w.multi->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(painted(w.multi), QColor(0xFF, 0xFF, 0xC0));
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(w.multi, &popup);
    EXPECT_EQ(painted(w.multi), QColor(0xFF, 0xFF, 0xC0));
    w.plain->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(painted(w.multi), QColor(0xFF, 0xFF, 0xFF));
}

} // namespace
} // namespace ravo
