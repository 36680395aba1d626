// Corrections in the middle of an amount, made with the keys users make them
// with, under point-decimal, comma-decimal and space-grouping settings: the
// caret keeps its place among the figures through the re-format, Backspace
// and Delete beside a group separator take the figure beyond it, a refused
// key changes nothing (the selection included), undo and redo step through
// the user's edits, a piece cut from the box goes back where it came from,
// and the number pad's decimal key types the settings' decimal separator.

#include "app/shell/amountbox.h"
#include "app/shell/textbox.h"
#include "tests/app/shell/boxwindow.h"
#include "tests/support/keys.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <clocale>
#include <string>
#include <gtest/gtest.h>

namespace ravo {
namespace {

using AmountEditTest = testing::BoxWindowTest;
using Window = testing::BoxWindow;

constexpr const char *kEnglish = "C";
constexpr const char *kGerman = "de_DE.UTF-8";
constexpr const char *kIndonesian = "id_ID.UTF-8";
constexpr const char *kFrench = "fr_FR.UTF-8";

struct Edit {
    const char *locale;
    const char *box; // as code sets it
    int from, to;    // the selection, or the caret where equal
    const char *keys;
    const char *shown;    // the box after the keys
    int caret;            // and its caret
    const char *selected; // and what stays selected, or null for nothing
    const char *left;     // the box once the focus has left it
};

void expectEdit(const Edit &e)
{
    SCOPED_TRACE(std::string(e.locale) + " / " + e.box + " / " + std::to_string(e.from) + ".." +
                 std::to_string(e.to) + " / " + e.keys);
    ASSERT_NE(std::setlocale(LC_NUMERIC, e.locale), nullptr) << e.locale << " is missing: run scripts/deps";
    Window w;
    w.amount->setText(QString::fromUtf8(e.box));
    ASSERT_EQ(w.amount->text(), QString::fromUtf8(e.box));
    if (e.from == e.to)
        w.amount->setCursorPosition(e.from);
    else
        w.amount->setSelection(e.from, e.to - e.from);
    testing::pressKeys(w.amount, QString::fromUtf8(e.keys));
    EXPECT_EQ(w.amount->text().toStdString(), e.shown);
    EXPECT_EQ(w.amount->cursorPosition(), e.caret);
    EXPECT_EQ(w.amount->selectedText().toStdString(), e.selected ? e.selected : "");
    QTest::keyClick(w.amount, Qt::Key_Tab);
    ASSERT_EQ(w.dialog.focusWidget(), w.plain);
    EXPECT_EQ(w.amount->text().toStdString(), e.left);
}

void expectEdits(std::initializer_list<Edit> edits)
{
    for (const Edit &e : edits)
        expectEdit(e);
}

TEST_F(AmountEditTest, AFigureChangedInTheMiddleStaysWhereItWasTyped)
{
    const std::initializer_list<Edit> edits = {
        // The 5 of 1,500,000 deleted and a 6 typed in its place.
        {kEnglish, "1,500,000", 2, 2, "{Del}6", "1,600,000", 3, nullptr, "1,600,000"},
        // Two figures typed before the 4.
        {kEnglish, "1,234,567", 4, 4, "90", "123,904,567", 6, nullptr, "123,904,567"},
        // The 0 after a group deleted, a 7 typed in its place.
        {kEnglish, "1,500,000", 6, 6, "{Del}7", "1,500,700", 7, nullptr, "1,500,700"},
        // A figure typed after a group separator, then another.
        {kEnglish, "1,500", 2, 2, "23", "123,500", 3, nullptr, "123,500"},
        {kGerman, "1.500.000", 2, 2, "{Del}6", "1.600.000", 3, nullptr, "1.600.000"},
        {kIndonesian, "1.234.567", 4, 4, "90", "123.904.567", 6, nullptr, "123.904.567"},
        {kFrench, "1\u202F234\u202F567", 4, 4, "90", "123\u202F904\u202F567", 6, nullptr, "123\u202F904\u202F567"},
        // At the end the caret stays at the end: 1 to 7 typed give 1,234,567.
        {kEnglish, "0", 1, 1, "1234567", "1,234,567", 9, nullptr, "1,234,567"},
        // Moved with the arrow keys between two figures typed.
        {kIndonesian, "2.500", 5, 5, "{Left}{Left}{Left}1", "21.500", 2, nullptr, "21.500"},
    };
    expectEdits(edits);
}

TEST_F(AmountEditTest, BackspaceAndDeleteBesideAGroupSeparatorTakeTheFigureBeyondIt)
{
    const std::initializer_list<Edit> edits = {
        // After "1,": the first Backspace takes the 1, the second finds nothing before it.
        {kEnglish, "1,500,000", 2, 2, "{BS}{BS}", "500,000", 0, nullptr, "500,000"},
        {kEnglish, "1,500,000", 2, 2, "{BS}", "500,000", 0, nullptr, "500,000"},
        // Before ",500": Delete takes the 5.
        {kEnglish, "1,500,000", 1, 1, "{Del}", "100,000", 1, nullptr, "100,000"},
        // Before ",000" in the middle: Delete takes its first 0, Backspace after it the last 0 of 500.
        {kEnglish, "1,500,000", 5, 5, "{Del}", "150,000", 5, nullptr, "150,000"},
        {kEnglish, "1,500,000", 6, 6, "{BS}", "150,000", 3, nullptr, "150,000"},
        // The first figure deleted: the separator after it goes with it.
        {kEnglish, "1,500,000", 0, 1, "{Del}", "500,000", 0, nullptr, "500,000"},
        {kEnglish, "1,500,000", 1, 1, "{BS}", "500,000", 0, nullptr, "500,000"},
        // Nothing before the caret: nothing happens.
        {kEnglish, "1,500", 0, 0, "{BS}", "1,500", 0, nullptr, "1,500"},
        {kEnglish, "1,500", 5, 5, "{Del}", "1,500", 5, nullptr, "1,500"},
        {kGerman, "1.500.000", 2, 2, "{BS}{BS}", "500.000", 0, nullptr, "500.000"},
        {kGerman, "1.500.000", 1, 1, "{Del}", "100.000", 1, nullptr, "100.000"},
        {kIndonesian, "1.500.000", 2, 2, "{BS}{BS}", "500.000", 0, nullptr, "500.000"},
        {kFrench, "1\u202F500\u202F000", 2, 2, "{BS}{BS}", "500\u202F000", 0, nullptr, "500\u202F000"},
        {kFrench, "1\u202F500\u202F000", 1, 1, "{Del}", "100\u202F000", 1, nullptr, "100\u202F000"},
        // While decimals wait, the same: the 5 goes, and 100,7 waits.
        {kGerman, "1.500", 5, 5, ",7{Home}{Right}{Del}", "100,7", 1, nullptr, "101"},
    };
    expectEdits(edits);
}

TEST_F(AmountEditTest, ARefusedKeyChangesNothing)
{
    const std::initializer_list<Edit> edits = {
        // The decimal separator over ",500" would make 000 the decimals.
        {kEnglish, "1,500,000", 1, 5, ".", "1,500,000", 5, ",500", "1,500,000"},
        {kEnglish, "1,500,000", 1, 5, "a", "1,500,000", 5, ",500", "1,500,000"},
        {kGerman, "1.500.000", 1, 5, ",", "1.500.000", 5, ".500", "1.500.000"},
        {kIndonesian, "1.500.000", 1, 5, ",", "1.500.000", 5, ".500", "1.500.000"},
        {kFrench, "1\u202F500\u202F000", 1, 5, ",", "1\u202F500\u202F000", 5, "\u202F500", "1\u202F500\u202F000"},
        // A second decimal separator.
        {kEnglish, "0", 1, 1, "12..7", "12.7", 4, nullptr, "13"},
        {kGerman, "0", 1, 1, "12,,7", "12,7", 4, nullptr, "13"},
        {kGerman, "0", 1, 1, "12,7{Home},", "12,7", 0, nullptr, "13"},
    };
    expectEdits(edits);
}

TEST_F(AmountEditTest, UndoAndRedoStepThroughTheUsersEdits)
{
    const std::initializer_list<Edit> edits = {
        {kEnglish, "1,500,000", 9, 9, "5{^Z}", "1,500,000", 9, nullptr, "1,500,000"},
        {kEnglish, "1,500,000", 9, 9, "5{^Z}{^Y}", "15,000,005", 10, nullptr, "15,000,005"},
        {kEnglish, "1,500,000", 9, 9, "5{^Z}{^+Z}", "15,000,005", 10, nullptr, "15,000,005"},
        // Each key a step back; a refused key leaves none.
        {kEnglish, "1,500,000", 9, 9, "56a{^Z}", "15,000,005", 10, nullptr, "15,000,005"},
        {kEnglish, "1,500,000", 9, 9, "56{^Z}{^Z}{^Z}", "1,500,000", 9, nullptr, "1,500,000"},
        // The caret goes back where it stood before the edit.
        {kEnglish, "1,500,000", 2, 2, "{Del}6{^Z}", "100,000", 1, nullptr, "100,000"},
        {kEnglish, "1,500,000", 2, 2, "{BS}{^Z}", "1,500,000", 2, nullptr, "1,500,000"},
        // A new edit after an undo ends the redo.
        {kEnglish, "1,500,000", 9, 9, "5{^Z}7{^Y}", "15,000,007", 10, nullptr, "15,000,007"},
        // Decimals come back as they were typed and wait again.
        {kGerman, "0", 1, 1, "12,5{^Z}", "12,", 3, nullptr, "12"},
        {kGerman, "0", 1, 1, "1500{Pad.}75{^Z}{^Z}{^Y}", "1.500,7", 7, nullptr, "1.501"},
        {kIndonesian, "1.500.000", 9, 9, "5{^Z}", "1.500.000", 9, nullptr, "1.500.000"},
        {kFrench, "1\u202F500\u202F000", 2, 2, "{BS}{BS}{^Z}", "1\u202F500\u202F000", 2, nullptr,
         "1\u202F500\u202F000"},
    };
    expectEdits(edits);
}

TEST_F(AmountEditTest, APieceCutFromTheBoxGoesBackWhereItCameFrom)
{
    const std::initializer_list<Edit> edits = {
        {kEnglish, "1,500,000", 5, 9, "{^X}{End}{^V}", "1,500,000", 9, nullptr, "1,500,000"},
        {kEnglish, "1,500,000", 5, 9, "{^X}", "1,500", 5, nullptr, "1,500"},
        {kIndonesian, "1.500.000", 5, 9, "{^X}{End}{^V}", "1.500.000", 9, nullptr, "1.500.000"},
        {kFrench, "1\u202F500\u202F000", 5, 9, "{^X}{End}{^V}", "1\u202F500\u202F000", 9, nullptr,
         "1\u202F500\u202F000"},
        // Copied from the end and pasted there again: a group more.
        {kEnglish, "1,500", 1, 5, "{^C}{End}{^V}", "1,500,500", 9, nullptr, "1,500,500"},
        // Where the box would write no separator, refused whole.
        {kEnglish, "1,500,000", 5, 9, "{^X}{Home}{^V}", "1,500", 0, nullptr, "1,500"},
        {kEnglish, "1,500,000", 5, 9, "{^X}{Left}{^V}", "1,500", 4, nullptr, "1,500"},
    };
    expectEdits(edits);
}

TEST_F(AmountEditTest, TheNumberPadsDecimalKeyTypesTheSettingsDecimalSeparator)
{
    const std::initializer_list<Edit> edits = {
        {kEnglish, "0", 1, 1, "1500{Pad.}75", "1,500.75", 8, nullptr, "1,501"},
        {kEnglish, "0", 1, 1, "1500{Pad,}75", "1,500.75", 8, nullptr, "1,501"},
        {kGerman, "0", 1, 1, "1500{Pad.}75", "1.500,75", 8, nullptr, "1.501"},
        {kGerman, "0", 1, 1, "1500{Pad,}75", "1.500,75", 8, nullptr, "1.501"},
        {kIndonesian, "0", 1, 1, "1500{Pad.}75", "1.500,75", 8, nullptr, "1.501"},
        {kFrench, "0", 1, 1, "1500{Pad.}75", "1\u202F500,75", 8, nullptr, "1\u202F501"},
        // The main keyboard's point stays a group separator under comma settings.
        {kGerman, "0", 1, 1, "1500.75", "150.075", 7, nullptr, "150.075"},
        // Before figures of the box the pad's key is refused as the separator is.
        {kIndonesian, "1.500.000", 1, 5, "{Pad.}", "1.500.000", 5, ".500", "1.500.000"},
    };
    expectEdits(edits);
}

// The box's own context menu, opened as a right click opens it.
QPointer<QMenu> openMenu(TextBox *box)
{
    const QPoint at(box->width() / 2, box->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// The menu's action by its name, or by its text without the access key.
QAction *menuAction(QMenu *menu, const char *action)
{
    for (QAction *a : menu->actions())
        if (a->objectName() == QLatin1String(action) || a->text().remove(QLatin1Char('&')).startsWith(action))
            return a;
    return nullptr;
}

// One of the menu's actions clicked with the mouse.
void clickMenu(TextBox *box, const char *action)
{
    QPointer<QMenu> menu = openMenu(box);
    ASSERT_NE(menu, nullptr);
    QAction *chosen = menuAction(menu, action);
    ASSERT_NE(chosen, nullptr) << action;
    ASSERT_TRUE(chosen->isEnabled()) << action;
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(chosen).center());
    if (menu)
        menu->close();
}

bool menuActionEnabled(TextBox *box, const char *action)
{
    QPointer<QMenu> menu = openMenu(box);
    if (!menu)
        return false;
    const QAction *a = menuAction(menu, action);
    const bool enabled = a && a->isEnabled();
    QTest::keyClick(menu, Qt::Key_Escape);
    return enabled;
}

TEST_F(AmountEditTest, TheContextMenusUndoAndRedoStepThroughCutsDeletesAndPastes)
{
    Window w;
    w.amount->setText(QStringLiteral("1500000"));
    EXPECT_FALSE(menuActionEnabled(w.amount, "edit-undo")); // text set by code is no edit
    w.amount->setCursorPosition(9);
    QTest::keyClick(w.amount, Qt::Key_5);
    ASSERT_EQ(w.amount->text(), "15,000,005");
    // A refused paste leaves no step.
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    QTest::keyClick(w.amount, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(w.amount->text(), "15,000,005");

    w.amount->setSelection(0, 1);
    clickMenu(w.amount, "Delete");
    EXPECT_EQ(w.amount->text(), "5,000,005");
    w.amount->setSelection(0, 2);
    clickMenu(w.amount, "Cut");
    EXPECT_EQ(w.amount->text(), "5");
    clickMenu(w.amount, "edit-undo");
    EXPECT_EQ(w.amount->text(), "5,000,005");
    clickMenu(w.amount, "edit-undo");
    EXPECT_EQ(w.amount->text(), "15,000,005");
    clickMenu(w.amount, "edit-undo");
    EXPECT_EQ(w.amount->text(), "1,500,000");
    EXPECT_FALSE(menuActionEnabled(w.amount, "edit-undo"));
    clickMenu(w.amount, "edit-redo");
    EXPECT_EQ(w.amount->text(), "15,000,005");
    QTest::keyClick(w.amount, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(w.amount->text(), "5,000,005");

    // Text set by the window starts the history afresh.
    w.amount->setText(QStringLiteral("7000"));
    QTest::keyClick(w.amount, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.amount->text(), "7,000");
    EXPECT_FALSE(menuActionEnabled(w.amount, "edit-redo"));
}

} // namespace
} // namespace ravo
