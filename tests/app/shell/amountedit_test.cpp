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
    // {Away}: Tab to the next box, then a click back at the right end of this one.
    const QStringList parts = QString::fromUtf8(e.keys).split(QStringLiteral("{Away}"));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            QTest::keyClick(w.amount, Qt::Key_Tab);
            ASSERT_EQ(w.dialog.focusWidget(), w.plain);
            testing::clickAtTheEnd(w.amount);
            ASSERT_EQ(w.dialog.focusWidget(), w.amount);
            ASSERT_EQ(w.amount->cursorPosition(), w.amount->text().size());
        }
        testing::pressKeys(w.amount, parts[i]);
    }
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
        // Redone, then undone again.
        {kEnglish, "1,500,000", 9, 9, "5{^Z}{^Y}{^Z}", "1,500,000", 9, nullptr, "1,500,000"},
        {kGerman, "1.500", 2, 2, "{Del}6{^Z}{^Z}{^Y}{^Z}", "1.500", 2, nullptr, "1.500"},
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

// Deleting the first figure of an amount leaves the zeros after it in front,
// so that the figure typed next goes before them; they go once the focus
// leaves. A zero typed before the figures adds nothing.
TEST_F(AmountEditTest, AFirstFigureDeletedKeepsTheZerosAfterIt)
{
    const std::initializer_list<Edit> edits = {
        {kEnglish, "1,000,000", 0, 0, "{Del}", "000,000", 0, nullptr, "0"},
        {kEnglish, "1,000,000", 0, 0, "{Del}2", "2,000,000", 1, nullptr, "2,000,000"},
        {kEnglish, "1,000,000", 1, 1, "{BS}2", "2,000,000", 1, nullptr, "2,000,000"},
        {kEnglish, "1,000,000", 0, 1, "{BS}", "000,000", 0, nullptr, "0"},
        {kEnglish, "1,050", 0, 0, "{Del}2", "2,050", 1, nullptr, "2,050"},
        {kEnglish, "1,050", 0, 0, "{Del}", "050", 0, nullptr, "50"},
        {kEnglish, "1,000,000", 0, 0, "{Del}0", "000,000", 0, nullptr, "0"},
        // Undone, the figure comes back; the zeros come back with the figure typed before them undone.
        {kEnglish, "1,000,000", 0, 0, "{Del}{^Z}", "1,000,000", 0, nullptr, "1,000,000"},
        {kGerman, "1.000.000", 0, 0, "{Del}2{^Z}", "000.000", 0, nullptr, "0"},
        {kEnglish, "500", 0, 0, "0", "500", 0, nullptr, "500"},
        {kEnglish, "500", 0, 0, "07", "7,500", 1, nullptr, "7,500"},
        {kGerman, "1.000.000", 0, 0, "{Del}2", "2.000.000", 1, nullptr, "2.000.000"},
        {kGerman, "1.050", 0, 0, "{Del}", "050", 0, nullptr, "50"},
        {kIndonesian, "1.050", 1, 1, "{BS}2", "2.050", 1, nullptr, "2.050"},
        {kIndonesian, "1.000.000", 0, 0, "{Del}", "000.000", 0, nullptr, "0"},
        {kFrench, "1\u202F000\u202F000", 0, 0, "{Del}2", "2\u202F000\u202F000", 1, nullptr, "2\u202F000\u202F000"},
        {kFrench, "1\u202F050", 0, 0, "{Del}", "050", 0, nullptr, "50"},
    };
    expectEdits(edits);
}

// A box holding only "0" takes what is typed as an empty box does, the caret
// before the zero or after it.
TEST_F(AmountEditTest, ABoxOfALoneZeroTakesKeysAsAnEmptyBox)
{
    const std::initializer_list<Edit> edits = {
        {kEnglish, "0", 0, 0, "0.75", "0.75", 4, nullptr, "1"},
        {kEnglish, "0", 0, 0, ".75", "0.75", 4, nullptr, "1"},
        {kEnglish, "0", 0, 0, "0", "0", 1, nullptr, "0"},
        {kEnglish, "0", 0, 0, "7", "7", 1, nullptr, "7"},
        {kEnglish, "0", 0, 0, "0.4", "0.4", 3, nullptr, "0"},
        {kGerman, "0", 0, 0, "0,75", "0,75", 4, nullptr, "1"},
        {kGerman, "0", 0, 0, "0,5", "0,5", 3, nullptr, "1"},
        {kGerman, "0", 1, 1, "0,5", "0,5", 3, nullptr, "1"},
        {kIndonesian, "0", 0, 0, "0,75", "0,75", 4, nullptr, "1"},
        {kIndonesian, "0", 0, 0, ",75", "0,75", 4, nullptr, "1"},
        {kFrench, "0", 0, 0, "0,75", "0,75", 4, nullptr, "1"},
    };
    expectEdits(edits);
}

// A box left holding decimals (more than cents stay, for the save to refuse)
// is corrected with its decimals as typed; they settle when the focus leaves.
TEST_F(AmountEditTest, ACorrectionKeepsTheTypedDecimals)
{
    const std::initializer_list<Edit> edits = {
        {kEnglish, "0", 1, 1, "1256.7551{Away}{BS}", "1,256.755", 9, nullptr, "1,256.755"},
        {kEnglish, "0", 1, 1, "1256.7551{Away}{BS}{BS}", "1,256.75", 8, nullptr, "1,257"},
        {kEnglish, "0", 1, 1, "1256.7551{Away}{Home}{Del}", "256.7551", 0, nullptr, "256.7551"},
        {kGerman, "0", 1, 1, "12,3456{Away}{BS}{BS}", "12,34", 5, nullptr, "12"},
        {kGerman, "0", 1, 1, "1500,755{Away}{Home}2", "21.500,755", 1, nullptr, "21.500,755"},
        {kIndonesian, "0", 1, 1, "1500,755{Away}{BS}", "1.500,75", 8, nullptr, "1.501"},
        {kFrench, "0", 1, 1, "1500,755{Away}{BS}", "1\u202F500,75", 8, nullptr, "1\u202F501"},
    };
    expectEdits(edits);
}

// While decimals wait, a group separator left with no figure on one side
// goes, as it does in a whole amount.
TEST_F(AmountEditTest, AStrandedSeparatorGoesWhileDecimalsWait)
{
    const std::initializer_list<Edit> edits = {
        {kEnglish, "0", 1, 1, "1234.5{Home}{Del}", "234.5", 0, nullptr, "235"},
        {kGerman, "0", 1, 1, "1234,5{Home}{Del}", "234,5", 0, nullptr, "235"},
        {kGerman, "1.234", 2, 5, ",", "1,", 2, nullptr, "1"},
        {kIndonesian, "0", 1, 1, "1728390,5{Home}{Del}", "728.390,5", 0, nullptr, "728.391"},
        {kFrench, "0", 1, 1, "1234,5{Home}{Del}", "234,5", 0, nullptr, "235"},
    };
    expectEdits(edits);
}

// Ctrl+Backspace and Ctrl+Delete beside a group separator take the figures
// beyond it up to the next one; Backspace and Delete on a separator selected
// alone take the figure beyond it; a figure typed over a separator of a full
// box would take it past its limit.
TEST_F(AmountEditTest, NoKeyIsDeadBesideAGroupSeparator)
{
    const std::initializer_list<Edit> edits = {
        {kGerman, "1.500.000", 2, 2, "{^BS}", "500.000", 0, nullptr, "500.000"},
        {kGerman, "1.500.000", 6, 6, "{^BS}", "1.000", 2, nullptr, "1.000"},
        {kGerman, "1.500.000", 5, 5, "{^Del}", "1.500", 5, nullptr, "1.500"},
        {kEnglish, "1,500,000", 1, 1, "{^Del}", "1,000", 1, nullptr, "1,000"},
        {kFrench, "1\u202F500\u202F000", 2, 2, "{^BS}", "500\u202F000", 0, nullptr, "500\u202F000"},
        {kEnglish, "1,500,000", 1, 2, "{BS}", "500,000", 0, nullptr, "500,000"},
        {kEnglish, "1,500,000", 1, 2, "{Del}", "100,000", 1, nullptr, "100,000"},
        {kIndonesian, "1.500.000", 5, 6, "{BS}", "150.000", 3, nullptr, "150.000"},
        {kGerman, "12.345.678.901", 2, 3, "9", "12.345.678.901", 3, ".", "12.345.678.901"},
        // Deleted first, the 3 after the separator goes; then the 9 fits.
        {kGerman, "12.345.678.901", 2, 3, "{Del}9", "12.945.678.901", 4, nullptr, "12.945.678.901"},
    };
    expectEdits(edits);
}

// A key that changes nothing leaves no step to undo, and what could be
// redone still can.
TEST_F(AmountEditTest, AKeyThatChangesNothingLeavesNoStep)
{
    const std::initializer_list<Edit> edits = {
        {kEnglish, "500", 0, 0, "07{^Z}", "500", 0, nullptr, "500"},
        {kEnglish, "1,500", 5, 5, "7,{^Z}", "1,500", 5, nullptr, "1,500"},
        {kEnglish, "1,500", 5, 5, "7{^Z},{^Y}", "15,007", 6, nullptr, "15,007"},
        {kGerman, "0", 0, 0, "07{^Z}", "0", 1, nullptr, "0"},
    };
    expectEdits(edits);
}

// A paste of blanks alone (an empty spreadsheet cell, a space) holds no
// amount: refused, the figures it would replace stay selected.
TEST_F(AmountEditTest, APasteOfBlanksAloneIsRefused)
{
    for (const char *blanks : {" ", "\t", "\n", "\r\n", "  \u00A0", ""}) {
        SCOPED_TRACE(::testing::PrintToString(blanks));
        Window w;
        w.amount->setText(QStringLiteral("1500000"));
        w.amount->setSelection(2, 3);
        QApplication::clipboard()->setText(QString::fromUtf8(blanks));
        QTest::keyClick(w.amount, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(w.amount->text(), "1,500,000");
        EXPECT_EQ(w.amount->selectedText(), "500");
    }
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

// Cut and Delete from the menu are corrections as keys are: the box
// re-formats and the caret keeps its figures.
TEST_F(AmountEditTest, TheContextMenusCutAndDeleteCorrectAsKeysDo)
{
    struct Case {
        const char *locale;
        int from, to;
        const char *action;
        const char *shown;
        int caret;
    };
    const Case cases[] = {
        {kEnglish, 2, 3, "Delete", "100,000", 1},
        {kEnglish, 2, 3, "Cut", "100,000", 1},
        {kEnglish, 0, 1, "Delete", "500,000", 0},
        {kGerman, 4, 7, "Cut", "15.000", 4},
        {kIndonesian, 0, 2, "Delete", "500.000", 0},
        {kFrench, 6, 9, "Cut", "1\u202F500", 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " / " + c.action + " " + std::to_string(c.from) + ".." +
                     std::to_string(c.to));
        ASSERT_NE(std::setlocale(LC_NUMERIC, c.locale), nullptr);
        Window w;
        w.amount->setText(QStringLiteral("1500000"));
        w.amount->setSelection(c.from, c.to - c.from);
        clickMenu(w.amount, c.action);
        EXPECT_EQ(w.amount->text().toStdString(), c.shown);
        EXPECT_EQ(w.amount->cursorPosition(), c.caret);
    }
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
    EXPECT_EQ(w.amount->text(), "000,005"); // the zeros stay until the focus leaves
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
