// The input boxes of the entry windows: the amount rule, the length limit and
// character rule of typing and pasting, the multi-line box's CR LF, and the
// sums of amounts.

#include "app/shell/amountbox.h"
#include "app/shell/textbox.h"
#include "app/shell/validasi.h"

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>

#include <clocale>
#include <limits>
#include <gtest/gtest.h>

namespace ravo {
namespace {

class EntryBoxTest : public ::testing::Test {
protected:
    void SetUp() override { std::setlocale(LC_NUMERIC, "C"); }
};

void type(QWidget *box, const QString &text)
{
    for (QChar c : text) {
        const int key = c.isDigit() ? Qt::Key_0 + (c.unicode() - '0') : c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &release);
    }
}

void backspace(QWidget *box)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    QApplication::sendEvent(box, &press);
}

// Text dropped at the box's end, as dragged from another program.
void drop(TextBox *box, const QString &text)
{
    QMimeData data;
    data.setText(text);
    const QPointF at(box->width() - 2, box->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &dropped);
}

struct AmountBox {
    TextBox box;
    explicit AmountBox(int limit = 14)
    {
        box.resize(200, 24);
        useAmountRule(&box, limit);
        box.setText(QStringLiteral("0"));
        box.setFocus();
    }
};

TEST_F(EntryBoxTest, TypingDigitsGroupsThemAndKeepsTheCaretAtTheEnd)
{
    struct Case {
        const char *typed;
        const char *shown;
    };
    const Case cases[] = {
        {"1234567", "1,234,567"},
        {"1x2y3", "123"},           // letters are swallowed
        {"1,234", "1,234"},         // a comma passes
        {"12.5", "12.5"},           // the decimal point waits for the focus to leave
        {"123456789012", "12,345,678,901"}, // fourteen characters: eleven digits
        {"007", "7"},
    };
    for (const Case &c : cases) {
        AmountBox a;
        a.box.selectAll();
        backspace(&a.box);
        type(&a.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(a.box.text(), QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(a.box.cursorPosition(), a.box.text().size()) << c.typed;
    }
}

TEST_F(EntryBoxTest, TextSetByCodeIsFormattedAndKeptWhenNoNumber)
{
    struct Case {
        const char *set;
        const char *shown;
    };
    const Case cases[] = {
        {"1500000", "1,500,000"},
        {"1,500,000", "1,500,000"}, // formatted once more: unchanged
        {"-2500", "-2,500"},
        {"1234.5", "1,235"},        // half a unit away from zero
        {"", ""},
        {"abc", "abc"},             // no number: left as it is
        {"123456789012345", "123,456,789,012,345"}, // code is not held to the limit
    };
    for (const Case &c : cases) {
        AmountBox a;
        a.box.setText(QString::fromUtf8(c.set));
        EXPECT_EQ(a.box.text(), QString::fromUtf8(c.shown)) << c.set;
        EXPECT_EQ(a.box.cursorPosition(), a.box.text().size()) << c.set;
    }
}

TEST_F(EntryBoxTest, DroppedTextIsTakenWholeOrRefusedAndFitsTheLimitAsShown)
{
    AmountBox a;
    a.box.clear();
    drop(&a.box, QStringLiteral("1a2b3 4"));
    EXPECT_EQ(a.box.text(), ""); // letters and blanks inside: refused whole
    drop(&a.box, QStringLiteral("1234"));
    EXPECT_EQ(a.box.text(), "1,234");
    AmountBox b(4);
    b.box.clear();
    drop(&b.box, QStringLiteral("987654"));
    EXPECT_EQ(b.box.text(), ""); // six figures do not fit four characters: refused whole
    drop(&b.box, QStringLiteral("9876"));
    EXPECT_EQ(b.box.text(), ""); // nor does "9,876", as the box would show it
    drop(&b.box, QStringLiteral("987"));
    EXPECT_EQ(b.box.text(), "987");
}

TEST_F(EntryBoxTest, KeptEditFiltersAndCutsTheInsertedPartOnly)
{
    struct Case {
        const char *before;
        const char *after;
        int limit;
        const char *kept;
        int cursor;
    };
    const Case cases[] = {
        {"12", "1ab32", 0, "132", 2},   // typed in the middle
        {"12", "12x", 0, "12", 2},
        {"123", "1234", 3, "123", 3},   // a fourth character is refused
        {"1", "1234567", 4, "1234", 4}, // several at once (an input method): cut to fit
        {"12345", "123456", 4, "12345", 5}, // longer by code: nothing more goes in
        {"12345", "129", 4, "129", 3},  // shortening always passes
    };
    for (const Case &c : cases) {
        int cursor = static_cast<int>(QString::fromUtf8(c.after).size());
        const QString kept = keptEdit(QString::fromUtf8(c.before), QString::fromUtf8(c.after), cursor,
                                      EditRules{c.limit, HanyaAngka, {}});
        EXPECT_EQ(kept, QString::fromUtf8(c.kept)) << c.before << " -> " << c.after;
        EXPECT_EQ(cursor, c.cursor) << c.before << " -> " << c.after;
    }
}

TEST_F(EntryBoxTest, LimitHoldsForTypingButNotForCode)
{
    TextBox box;
    box.setLimit(3);
    box.setKeyRule(HanyaAngka);
    box.setFocus();
    type(&box, QStringLiteral("1234"));
    EXPECT_EQ(box.text(), "123");
    box.setText(QStringLiteral("123456"));
    EXPECT_EQ(box.text(), "123456");
    type(&box, QStringLiteral("7"));
    EXPECT_EQ(box.text(), "123456");
}

TEST_F(EntryBoxTest, NegativeFormsFollowTheSettings)
{
    nls::NumberSettings s;
    s.decimalSeparator = std::string(",");
    s.groupSeparator = std::string(".");
    s.grouping = {3};
    struct Case {
        int form;
        const char *shown;
    };
    const Case cases[] = {{0, "(1.234.567)"}, {1, "-1.234.567"}, {2, "- 1.234.567"}, {3, "1.234.567-"}, {4, "1.234.567 -"}};
    for (const Case &c : cases) {
        s.negativeNumber = c.form;
        const QString shown = formatWholeAmount(-12345670000, s);
        EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.form;
        // Read back as the same amount, so that formatting twice changes nothing.
        EXPECT_EQ(readAmount(shown, s), -12345670000) << c.form;
    }
    s.grouping = {3, 2};
    s.negativeNumber = 1;
    EXPECT_EQ(formatWholeAmount(123456789 * 10000LL, s), "12.34.56.789");
    s.grouping = {};
    EXPECT_EQ(formatWholeAmount(123456789 * 10000LL, s), "123456789");
    // The ends of the currency range show their whole part, never beyond.
    EXPECT_EQ(formatWholeAmount(std::numeric_limits<std::int64_t>::min(), nls::numberSettings(0x0409)),
              "-922,337,203,685,477");
    EXPECT_EQ(formatWholeAmount(std::numeric_limits<std::int64_t>::max(), nls::numberSettings(0x0409)),
              "922,337,203,685,477");
}

TEST_F(EntryBoxTest, SumsCountUnreadableAsZeroAndNeverWrap)
{
    EXPECT_EQ(amountSum({"1,000", "", "abc", "2,500"}), 35000000);
    EXPECT_EQ(amountSum({}), 0);
    EXPECT_EQ(amountSum({"-1,000", "250"}), -7500000);
    EXPECT_EQ(amountSum({"900,000,000,000,000", "900,000,000,000,000"}), std::nullopt);
}

TEST_F(EntryBoxTest, RowTotalFollowsEveryBox)
{
    TextBox a, b;
    QLineEdit total;
    useAmountRule(&a, 14);
    useAmountRule(&b, 14);
    useRowTotal({&a, &b}, &total);
    a.setText(QStringLiteral("1000"));
    b.setText(QStringLiteral("234567"));
    EXPECT_EQ(total.text(), "235,567");
    b.setText(QStringLiteral("x"));
    EXPECT_EQ(total.text(), "1,000");
}

TEST_F(EntryBoxTest, WholeNumbersDropTheirSeparators)
{
    EXPECT_EQ(wholeNumberText("1,2"), "12");
    EXPECT_EQ(wholeNumberText("2,010"), "2010");
    EXPECT_EQ(wholeNumberText("36"), "36");
    EXPECT_EQ(wholeNumberText(","), std::nullopt);
    EXPECT_EQ(wholeNumberText("1.5"), std::nullopt);
    EXPECT_EQ(wholeNumberText("1234567890123456789"), std::nullopt);
}

TEST_F(EntryBoxTest, MultiLineBoxTakesAndHandsOutCrLf)
{
    MultiLineBox box;
    box.setProperty("text", QStringLiteral("Baris satu\r\nBaris dua\r\n"));
    EXPECT_EQ(box.toPlainText(), "Baris satu\nBaris dua\n");
    EXPECT_EQ(box.property("text").toString(), "Baris satu\r\nBaris dua\r\n");
    box.moveCursor(QTextCursor::End);
    box.insertPlainText(QStringLiteral("tiga"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(&box, &enter);
    EXPECT_EQ(box.text(), "Baris satu\r\nBaris dua\r\ntiga\r\n");
}

} // namespace
} // namespace ravo
