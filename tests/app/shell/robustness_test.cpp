// Hostile text for the US-dollar formatting and hostile keystrokes for the
// input filters: a box gets a sensible amount or keeps its text.

#include "app/shell/validasi.h"
#include "tests/app/shell/programfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <cstdint>
#include <limits>

using namespace ravo;
using ravo::testing::ProgramTest;

namespace {

using RobustFormatUsd = ProgramTest;

// Each case either formats to text or yields nothing, and FormatUSD returns true and replaces the
// box text only in the first case. Rounding gives "$1.00" for a megabyte of nines after "0." and
// "$0.00" for "0.00001". The largest whole amount is 922,337,203,685,477, so 922337203685478 is
// refused.
TEST_F(RobustFormatUsd, AmountOrTheBoxKeepsItsText)
{
    const QString megabyte(1 << 20, QLatin1Char('9'));
    struct Case {
        const char *what;
        QString in;
        QString out; // empty: the box keeps its text
    };
    const Case cases[] = {
        {"blanks", "   ", {}},
        {"1 MB of digits", megabyte, {}},
        {"1 MB of separators", QString(1 << 20, QLatin1Char(',')), {}},
        {"1 MB of fraction digits", "0." + megabyte, "$1.00"},
        {"not a number", "nan", {}},
        {"infinity", "-inf", {}},
        {"exponent", "1e308", {}},
        {"beyond the amounts", "922337203685478", {}},
        {"largest whole amount", "922,337,203,685,477", "$922,337,203,685,477.00"},
        {"negative zero", "-0", "$0.00"},
        {"lone separator", ",", {}},
        {"lone decimal point", ".", {}},
        {"lone sign", "-", {}},
        {"signs in odd places", "1-", {}},
        {"two signs", "--5", {}},
        {"blanks around", "  12  ", "$12.00"},
        {"line break", "12\n", {}},
        {"Arabic-Indic digits", QString::fromUtf8("\xD9\xA1\xD9\xA2"), {}},
        {"full-width digits", QString::fromUtf8("\xEF\xBC\x91\xEF\xBC\x92"), {}},
        {"embedded NUL", QString::fromLatin1("12\0" "3", 4), {}},
        {"a lone surrogate", QString(QChar(0xD800)) + "5", {}},
        {"a tiny fraction", "0.00001", "$0.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<QString> text = usdText(c.in);
        EXPECT_EQ(text, c.out.isEmpty() ? std::nullopt : std::optional<QString>(c.out));
        // A box holds at most 32767 characters, which reads the same.
        QLineEdit box(c.in);
        // The text is taken from the box, not from c.in, because a long input has already been cut
        // to the box's limit.
        const QString before = box.text();
        EXPECT_EQ(FormatUSD(&box), !c.out.isEmpty());
        EXPECT_EQ(box.text(), c.out.isEmpty() ? before : c.out);
    }
}

// One keystroke that types the whole text at once, as an input method may.
void type(QWidget *w, const QString &text)
{
    // The key code is Qt::Key_unknown, so a filter can judge the keystroke only by its text.
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text, Qt::NoModifier);
}

// Every signed 16-bit code is passed by reference to both filters. HanyaAngka keeps only 8, the
// comma and the ASCII digits and sets every other code to 0. TolakKetik sets every code to 0.
TEST(RobustFilters, EveryCodeOfSixteenBits)
{
    for (int code = std::numeric_limits<std::int16_t>::min(); code <= std::numeric_limits<std::int16_t>::max(); ++code) {
        auto amount = static_cast<std::int16_t>(code), combo = static_cast<std::int16_t>(code);
        HanyaAngka(amount);
        TolakKetik(combo);
        const bool kept = code == 8 || code == ',' || (code >= '0' && code <= '9');
        ASSERT_EQ(amount, kept ? code : 0) << code;
        ASSERT_EQ(combo, 0) << code;
    }
}

TEST(RobustFilters, KeystrokesThatAreNoDigitsStayOutOfAnAmountBox)
{
    struct Case {
        const char *what;
        QString text;
    };
    const Case cases[] = {
        {"a character outside the basic plane", QString::fromUtf8("\xF0\x9F\x98\x80")},
        {"a digit outside the basic plane", QString::fromUtf8("\xF0\x9D\x9F\x8F")},
        {"two characters in one keystroke", "a1"},
        {"Arabic-Indic digit", QString::fromUtf8("\xD9\xA1")},
        {"full-width digit", QString::fromUtf8("\xEF\xBC\x91")},
        {"full-width comma", QString::fromUtf8("\xEF\xBC\x8C")},
        {"NUL", QString(QChar(0))},
        {"delete character", QString(QChar(0x7F))},
        {"a lone surrogate", QString(QChar(0xDC00))},
        {"the last code of sixteen bits", QString(QChar(0xFFFF))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The box and the editable combo both start at "1", with a filter attached to each through
        // onKeyPress.
        QLineEdit box("1");
        onKeyPress(&box, HanyaAngka);
        QComboBox combo;
        combo.setEditable(true);
        combo.setEditText("1");
        onKeyPress(&combo, TolakKetik);
        // A character outside the basic plane arrives as two 16-bit units in one keystroke, and
        // full-width and Arabic-Indic digits are not ASCII, so none of these may get in.
        type(&box, c.text);
        type(&combo, c.text);
        EXPECT_EQ(box.text(), "1");
        EXPECT_EQ(combo.currentText(), "1");
        // A plain digit typed afterwards still goes in, so a refused keystroke does not block the
        // ones that follow.
        type(&box, "2");
        EXPECT_EQ(box.text(), "12");
    }
}

} // namespace
