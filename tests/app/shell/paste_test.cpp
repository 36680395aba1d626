// Pastes into an amount box by every route a user takes, under point-decimal
// and comma-decimal locales: the paste is read whole or refused whole, the box
// as it will show must fit its limit, an amount has no more decimals than
// cents, its grouping is the settings' own, and a decimal separator goes in
// only where no figure of the box would follow it.

#include "app/shell/amountbox.h"
#include "app/shell/textbox.h"
#include "app/shell/validasi.h"
#include "tests/app/shell/boxwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTest>

#include <clocale>
#include <gtest/gtest.h>

namespace ravo {
namespace {

using PasteTest = testing::BoxWindowTest;
using Window = testing::BoxWindow;

enum class Route { CtrlV, ShiftInsert, ContextMenu, Drop, MiddleClick };

const char *name(Route r)
{
    switch (r) {
    case Route::CtrlV: return "Ctrl+V";
    case Route::ShiftInsert: return "Shift+Insert";
    case Route::ContextMenu: return "context menu";
    case Route::Drop: return "drop";
    case Route::MiddleClick: return "middle click";
    }
    return "";
}

// What the box holds before the paste.
enum Before { Empty, ZeroCaretBefore, ZeroCaretAfter, ZeroSelected, AmountSelected, kBefores };
const char *const kBeforeNames[] = {"empty", "0, caret before", "0, caret after", "0 selected", "25,000,000 selected"};

void prepare(TextBox *box, Before before)
{
    box->setText(before == Empty ? QString() : before == AmountSelected ? QStringLiteral("25000000") : QStringLiteral("0"));
    if (before == ZeroCaretBefore)
        box->setCursorPosition(0);
    if (before == ZeroSelected || before == AmountSelected)
        box->selectAll();
}

// The point in the box where a drop lands at caret position.
QPoint pointAt(TextBox *box, int position)
{
    // The box places its text (right-aligned) as it paints it.
    box->repaint();
    const int y = box->height() / 2;
    for (int x = 0; x < box->width(); ++x)
        if (box->cursorPositionAt(QPoint(x, y)) == position)
            return {x, y};
    ADD_FAILURE() << "no point for position " << position;
    return {0, y};
}

// Drops at the caret, or at the end of a selection: a drop goes where it
// lands, never onto what is selected.
void drop(TextBox *box, const QString &text)
{
    const int at = box->hasSelectedText() ? box->selectionEnd() : box->cursorPosition();
    const QPoint point = pointAt(box, at);
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    QDropEvent dropped(QPointF(point), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &dropped);
}

// The box's own context menu, opened as a right click opens it; its Paste
// clicked with the mouse, which closes the menu.
void pasteFromMenu(TextBox *box)
{
    const QPoint at(box->width() / 2, box->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &event);
    QPointer<QMenu> menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
    ASSERT_NE(paste, nullptr);
    ASSERT_TRUE(paste->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(paste).center());
    EXPECT_TRUE(!menu || !menu->isVisible());
    if (menu)
        menu->close();
}

void paste(Route route, TextBox *box, const QString &text)
{
    switch (route) {
    case Route::CtrlV:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Route::ShiftInsert:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Route::ContextMenu:
        QApplication::clipboard()->setText(text);
        pasteFromMenu(box);
        break;
    case Route::Drop:
        drop(box, text);
        break;
    case Route::MiddleClick:
        QApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, pointAt(box, box->cursorPosition()));
        break;
    }
}

std::vector<Route> routes()
{
    std::vector<Route> out{Route::CtrlV, Route::ShiftInsert, Route::ContextMenu, Route::Drop};
    // The offscreen platform has no selection to paste from; under X11 the
    // middle click is in the table too.
    if (QApplication::clipboard()->supportsSelection())
        out.push_back(Route::MiddleClick);
    return out;
}

// What the box shows after each state before; null: refused, the box keeps
// its text, caret and selection. A drop or a middle click lands at the end of
// the selected amount instead of replacing it (dropAmount).
struct Row {
    const char *pasted;
    const char *shown[kBefores];
    const char *dropAmount;
};

void run(const std::vector<Row> &rows)
{
    Window w;
    for (Route route : routes()) {
        for (const Row &r : rows) {
            for (int b = 0; b < kBefores; ++b) {
                const Before before = static_cast<Before>(b);
                SCOPED_TRACE(std::string(name(route)) + " / " + kBeforeNames[b] + " / " + r.pasted);
                prepare(w.amount, before);
                w.amount->setFocus(Qt::OtherFocusReason);
                const QString text = w.amount->text();
                const int caret = w.amount->cursorPosition();
                const QString selected = w.amount->selectedText();
                paste(route, w.amount, QString::fromUtf8(r.pasted));
                const bool atPoint = route == Route::Drop || route == Route::MiddleClick;
                const char *shown = atPoint && before == AmountSelected ? r.dropAmount : r.shown[b];
                if (shown) {
                    EXPECT_EQ(w.amount->text(), QString::fromUtf8(shown));
                } else {
                    EXPECT_EQ(w.amount->text(), text);
                    EXPECT_EQ(w.amount->cursorPosition(), caret);
                    EXPECT_EQ(w.amount->selectedText(), selected);
                }
            }
        }
    }
}

#define ALL(s) {s, s, s, s, s}
#define REFUSED ALL(nullptr), nullptr

TEST_F(PasteTest, EveryRouteReadsAPasteWholeOrRefusesItUnderEnglish)
{
    ASSERT_EQ(formatWholeAmount(250000000000), "25,000,000");
    run({
        {"150,000,000", ALL("150,000,000"), nullptr}, // dropped after 25,000,000: too long
        {"150.000.000", REFUSED},                     // a second decimal point
        {"1,500.75", ALL("1,501"), nullptr},          // decimals rounded as the box rounds them
        {"1e5", REFUSED},
        {"2.5E3", REFUSED},
        {"12abc34", REFUSED},
        {"$1,500", REFUSED},
        {"\u22121,500", REFUSED},                     // the minus sign of Unicode
        {"-1,500", REFUSED},
        {"(5)", REFUSED},
        {"12345678901234", REFUSED},                  // would show 12,345,678,901,234: eighteen characters
        {" 2,500 ", ALL("2,500"), nullptr},           // 250,000,002,500: fifteen characters
        {"\u0661\u0662\u0663", REFUSED},              // Arabic-Indic digits
        {"\uFF11\uFF12\uFF13", REFUSED},              // full-width digits
        {"7", {"7", "7", "7", "7", "7"}, "250,000,007"},
        {"99,999,999,999", ALL("99,999,999,999"), nullptr},
        {"2.5", ALL("3"), "250,000,003"},             // 250,000,002.5 dropped
        {"12.50", ALL("13"), "2,500,000,013"},        // 2,500,000,012.50 dropped
        {"1.500", REFUSED},                           // three decimals: a thousand and a half elsewhere
        {"1,234,567.891", REFUSED},
        {"1,5", REFUSED},                             // a group of one
        {"1,5,0,0", REFUSED},
        {"1234,567", REFUSED},                        // a first group of four
        {"1,2345", REFUSED},
    });
}

TEST_F(PasteTest, EveryRouteReadsAPasteWholeOrRefusesItUnderGerman)
{
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << "de_DE.UTF-8 is missing: run scripts/deps";
    ASSERT_EQ(formatWholeAmount(250000000000), "25.000.000");
    run({
        {"150.000.000", ALL("150.000.000"), nullptr},
        {"150,000,000", REFUSED},                     // a second decimal comma
        {"1,500.75", REFUSED},                        // a group point after the decimals
        {"1e5", REFUSED},
        {"2.5E3", REFUSED},
        {"12abc34", REFUSED},
        {"$1,500", REFUSED},
        {"\u22121,500", REFUSED},
        {"(5)", REFUSED},
        {"12345678901234", REFUSED},
        {" 2,500 ", REFUSED},                         // three decimals: two thousand five hundred elsewhere
        {"2,5", ALL("3"), "250.000.003"},             // 2.5 rounded away from zero; 250,000,002.5 dropped
        {"1.500", ALL("1.500"), nullptr},             // 250.000.001.500 dropped: fifteen characters
        {"1.5", REFUSED},                             // a group of one
        {"0.5", REFUSED},
        {"\u0661\u0662\u0663", REFUSED},
        {"\uFF11\uFF12\uFF13", REFUSED},
        {"1.500,75", ALL("1.501"), nullptr},
    });
}

TEST_F(PasteTest, EveryRouteReadsAPasteWholeOrRefusesItUnderIndonesian)
{
    ASSERT_NE(std::setlocale(LC_NUMERIC, "id_ID.UTF-8"), nullptr) << "id_ID.UTF-8 is missing: run scripts/deps";
    ASSERT_EQ(formatWholeAmount(250000000000), "25.000.000");
    run({
        {"250.000", ALL("250.000"), nullptr},         // 25.000.000.250.000 dropped: eighteen characters
        {"250,000", REFUSED},                         // three decimals: 250 thousand as English writes it
        {"12,500", REFUSED},
        {"1.500,75", ALL("1.501"), nullptr},
        {"12,5", ALL("13"), "2.500.000.013"},
        {"1,5", ALL("2"), "250.000.002"},
        {"1.5", REFUSED},
        {"0.5", REFUSED},
        {"1234.567", REFUSED},
        {"150,000,000", REFUSED},
    });
}

// The settings group with a narrow no-break space; a plain or a no-break
// space, as other programs write French amounts, reads as it.
TEST_F(PasteTest, EverySpaceReadsAsTheGroupSeparatorUnderFrench)
{
    ASSERT_NE(std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"), nullptr) << "fr_FR.UTF-8 is missing: run scripts/deps";
    ASSERT_EQ(formatWholeAmount(250000000000), "25\u202F000\u202F000");
    run({
        {"2 500", ALL("2\u202F500"), nullptr},        // 250 000 002 500 dropped: fifteen characters
        {"2\u00A0500", ALL("2\u202F500"), nullptr},
        {"2\u202F500", ALL("2\u202F500"), nullptr},
        {"2 500,5", ALL("2\u202F501"), nullptr},
        {"7", {"7", "7", "7", "7", "7"}, "250\u202F000\u202F007"},
        {"2 5", REFUSED},
        {"2,500", REFUSED},
        {"2.500", REFUSED},
    });
}

// A decimal separator pasted before figures of the box would make them the
// decimals; it goes in only at the end, over a selection that reaches the end,
// or into a box showing "0". Plain figures go anywhere. A drop or a middle
// click lands at the end of the selection (dropped).
TEST_F(PasteTest, ADecimalSeparatorIsPastedOnlyWhereNoFigureOfTheBoxFollows)
{
    struct Case {
        const char *locale;
        const char *box;
        int from, to; // the selection, or the caret where equal
        const char *pasted;
        const char *shown;   // null: refused
        const char *dropped; // a drop or middle click; null: refused
    };
    const Case cases[] = {
        // Before a group, one figure from the end, a selection short of the end.
        {"C", "1,234,567", 6, 6, "0.5", nullptr, nullptr},
        {"C", "1,234,567", 8, 8, ".5", nullptr, nullptr},
        {"C", "1,234,567", 0, 6, "1,500.75", nullptr, nullptr},
        {"C", "2,500", 2, 2, "0.5", nullptr, nullptr},
        // Figures alone, anywhere.
        {"C", "1,234,567", 6, 6, "89", "123,489,567", "123,489,567"},
        {"C", "1,234,567", 2, 2, "5", "15,234,567", "15,234,567"},
        // At the end, or over a selection that reaches it.
        {"C", "1,234,567", 9, 9, ".5", "1,234,568", "1,234,568"},
        {"C", "1,234,567", 6, 9, "8.25", "12,348", "12,345,678"},
        {"de_DE.UTF-8", "1.234.567", 6, 6, "0,5", nullptr, nullptr},
        {"de_DE.UTF-8", "1.234.567", 8, 8, ",5", nullptr, nullptr},
        {"de_DE.UTF-8", "1.234.567", 0, 6, "1.500,75", nullptr, nullptr},
        {"de_DE.UTF-8", "1.234.567", 9, 9, ",5", "1.234.568", "1.234.568"},
        {"de_DE.UTF-8", "1.234.567", 6, 9, "8,25", "12.348", "12.345.678"},
        {"id_ID.UTF-8", "1.234.567", 6, 6, "0,5", nullptr, nullptr},
        {"id_ID.UTF-8", "2.500", 2, 2, "0,5", nullptr, nullptr},
        {"id_ID.UTF-8", "1.234.567", 6, 6, "89", "123.489.567", "123.489.567"},
        {"id_ID.UTF-8", "1.234.567", 9, 9, ",5", "1.234.568", "1.234.568"},
    };
    Window w;
    for (Route route : routes()) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(name(route)) + " / " + c.locale + " / " + c.box + " / " + c.pasted);
            ASSERT_NE(std::setlocale(LC_NUMERIC, c.locale), nullptr) << c.locale << " is missing: run scripts/deps";
            w.amount->setText(QString::fromUtf8(c.box));
            ASSERT_EQ(w.amount->text(), QString::fromUtf8(c.box));
            w.amount->setFocus(Qt::OtherFocusReason);
            if (c.from == c.to)
                w.amount->setCursorPosition(c.from);
            else
                w.amount->setSelection(c.from, c.to - c.from);
            const int caret = w.amount->cursorPosition();
            const QString selected = w.amount->selectedText();
            paste(route, w.amount, QString::fromUtf8(c.pasted));
            const bool atPoint = route == Route::Drop || route == Route::MiddleClick;
            const char *shown = atPoint ? c.dropped : c.shown;
            if (shown) {
                EXPECT_EQ(w.amount->text(), QString::fromUtf8(shown));
            } else {
                EXPECT_EQ(w.amount->text(), QString::fromUtf8(c.box));
                EXPECT_EQ(w.amount->cursorPosition(), caret);
                EXPECT_EQ(w.amount->selectedText(), selected);
            }
        }
    }
}

// A box that holds no amount (text set by code) takes a paste only when the
// whole text would then read as one.
TEST_F(PasteTest, TheWholeTextMustStillReadAsAnAmount)
{
    Window w;
    struct Case {
        const char *before;
        int caret;
        const char *pasted;
        const char *shown;
    };
    const Case cases[] = {
        {"-2,500", 6, "5", "-2,500"},      // a negative amount stays as it is
        {"abc", 3, "5", "abc"},
        {"1,234", 1, "5.", "1,234"},       // 15.,234 reads as no amount
        {"1,234", 1, "5", "15,234"},       // in the middle of the figures
        {"1,234", 5, ".5", "1,235"},       // 1,234.5 rounded away from zero
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pasted);
        w.amount->setText(QString::fromUtf8(c.before));
        w.amount->setCursorPosition(c.caret);
        paste(Route::CtrlV, w.amount, QString::fromUtf8(c.pasted));
        EXPECT_EQ(w.amount->text(), QString::fromUtf8(c.shown));
    }
}

} // namespace
} // namespace ravo
