// Hostile text for amount, whole-number and Yes/No columns: each is either
// stored as the number it plainly means or refused, and a refused row leaves
// the table as it was.

#include "platform/db/convert.h"
#include "platform/db/db.h"
#include "tests/platform/db/tempdb.h"

#include <clocale>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

using namespace ravo::db;

namespace {

// 1,048,576 nines, shared by several cases.
const std::string kMegabyte(1 << 20, '9');

// stored is the Value that valueFromText must return, or nothing when it must throw.
struct Case {
    const char *what;
    ColumnKind kind;
    std::string text;
    std::optional<Value> stored; // nothing: refused; amounts in ten-thousandths
};

// Whole numbers cover the full int64 range, with signs only in front, blanks and tabs trimmed, and
// leading zeros not counted toward the limit. Yes/No takes -1, 1, 0, True and False in any letter
// case, with blanks trimmed, and stores 1 for true; +1, -0, 1.0 and full-width letters are
// refused.
std::vector<Case> cases()
{
    using K = ColumnKind;
    // INT64_MIN, reached both by the smallest amount in ten-thousandths and by the smallest whole
    // number.
    const std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    // 18446744073709551616 is 2 to the 64th, beyond any 64-bit integer. A megabyte of nines after
    // the point rounds up to 1, which is 10000 ten-thousandths. .58075 is 5807.5 ten-thousandths;
    // rounding gives 5808, one past the largest amount, so it is refused. Spaces and tabs around
    // the text are trimmed, but a line break or a no-break space is not. Only ASCII digits count.
    // 1,234. is 12340000 ten-thousandths and .5 is 5000.
    return {
        // Amounts, with the separators of en-US.
        {"amount beyond 64 bits", K::Currency, "18446744073709551616", std::nullopt},
        {"amount of twenty nines", K::Currency, std::string(20, '9'), std::nullopt},
        {"1 MB of digits", K::Currency, kMegabyte, std::nullopt},
        {"1 MB of fraction digits rounds up", K::Currency, "0." + kMegabyte, std::int64_t{10000}},
        {"1 MB of fraction zeros", K::Currency, "7." + std::string(1 << 20, '0'), std::int64_t{70000}},
        {"1 MB of group separators", K::Currency, std::string(1 << 20, ','), std::nullopt},
        {"largest amount", K::Currency, "922,337,203,685,477.5807", std::numeric_limits<std::int64_t>::max()},
        {"largest amount rounded past the limit", K::Currency, "922337203685477.58075", std::nullopt},
        {"smallest amount", K::Currency, "-922337203685477.5808", kMin},
        {"below the smallest amount", K::Currency, "-922337203685477.5809", std::nullopt},
        {"lone group separator", K::Currency, ",", std::nullopt},
        {"lone decimal separator", K::Currency, ".", std::nullopt},
        {"lone minus", K::Currency, "-", std::nullopt},
        {"lone plus", K::Currency, "+", std::nullopt},
        {"minus and decimal separator", K::Currency, "-.", std::nullopt},
        {"separators before the digits", K::Currency, ",,,,1", std::nullopt},
        {"separators in a row", K::Currency, "1,,,,2", std::nullopt},
        {"group separator after the point", K::Currency, "1.2,5", std::nullopt},
        {"two signs", K::Currency, "--1", std::nullopt},
        {"plus then minus", K::Currency, "+-1", std::nullopt},
        {"trailing sign", K::Currency, "1-", std::nullopt},
        {"sign after a blank", K::Currency, "- 1", std::nullopt},
        {"brackets", K::Currency, "(1)", std::nullopt},
        {"blanks and tabs around", K::Currency, " \t 12 \t ", std::int64_t{120000}},
        {"line break before", K::Currency, "\n12", std::nullopt},
        {"no-break space", K::Currency, "\xC2\xA0" "12", std::nullopt},
        {"blank between digits", K::Currency, "1 2", std::nullopt},
        {"Arabic-Indic digits", K::Currency, "\xD9\xA1\xD9\xA2", std::nullopt},
        {"full-width digits", K::Currency, "\xEF\xBC\x91\xEF\xBC\x92", std::nullopt},
        {"bytes that are no UTF-8", K::Currency, "1\xFF", std::nullopt},
        {"1 MB of stray continuation bytes", K::Currency, std::string(1 << 20, '\x80'), std::nullopt},
        {"a lead byte and 1 MB of continuation bytes", K::Currency, "\xC3" + std::string(1 << 20, '\x80'),
         std::nullopt},
        {"embedded NUL", K::Currency, std::string("12\0" "34", 5), std::nullopt},
        {"exponent", K::Currency, "1e5", std::nullopt},
        {"hexadecimal", K::Currency, "0x10", std::nullopt},
        {"not a number", K::Currency, "nan", std::nullopt},
        {"infinity", K::Currency, "inf", std::nullopt},
        {"point without fraction", K::Currency, "1,234.", std::int64_t{12340000}},
        {"fraction without whole part", K::Currency, ".5", std::int64_t{5000}},
        {"negative zero", K::Currency, "-0", std::int64_t{0}},
        // Whole numbers.
        {"largest whole number", K::Integer, "9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"just above it", K::Integer, "9223372036854775808", std::nullopt},
        {"smallest whole number", K::Integer, "-9223372036854775808", kMin},
        {"just below it", K::Integer, "-9223372036854775809", std::nullopt},
        {"1 MB of digits", K::Integer, kMegabyte, std::nullopt},
        {"1 MB of leading zeros", K::Integer, std::string(1 << 20, '0') + "1", std::int64_t{1}},
        {"plus then minus", K::Integer, "+-5", std::nullopt},
        {"minus then plus", K::Integer, "-+5", std::nullopt},
        {"two minus signs", K::Integer, "--5", std::nullopt},
        {"lone plus", K::Integer, "+", std::nullopt},
        {"lone minus", K::Integer, "-", std::nullopt},
        {"trailing sign", K::Integer, "5-", std::nullopt},
        {"blanks and tabs around", K::Integer, "\t -5 \t", std::int64_t{-5}},
        {"blank between digits", K::Integer, "5 5", std::nullopt},
        {"group separator", K::Integer, "1,000", std::nullopt},
        {"Arabic-Indic digit", K::Integer, "\xD9\xA1", std::nullopt},
        {"exponent", K::Integer, "1e3", std::nullopt},
        {"embedded NUL", K::Integer, std::string("1\0" "2", 3), std::nullopt},
        // Yes/No.
        {"mixed case", K::YesNo, "tRuE", std::int64_t{1}},
        {"blanks around", K::YesNo, "  -1 ", std::int64_t{1}},
        {"plus one", K::YesNo, "+1", std::nullopt},
        {"minus zero", K::YesNo, "-0", std::nullopt},
        {"one point zero", K::YesNo, "1.0", std::nullopt},
        {"NUL after the word", K::YesNo, std::string("True\0", 5), std::nullopt},
        {"full-width letters", K::YesNo, "\xEF\xBC\xB4RUE", std::nullopt},
        {"1 MB of letters", K::YesNo, std::string(1 << 20, 'T'), std::nullopt},
        {"lone blank", K::YesNo, " ", std::nullopt},
    };
}

class RobustConversion : public ::testing::Test {
protected:
    // Runs once for the suite: the C locale gives the en-US separators these cases expect.
    static void SetUpTestSuite() { std::setlocale(LC_NUMERIC, "C"); }
};

// Each case either throws DbError from valueFromText or returns exactly its stored Value.
TEST_F(RobustConversion, StoredAsItsNumberOrRefused)
{
    for (const Case &c : cases()) {
        // Names the case and its kind, so a failure inside the loop can be told apart from the
        // others.
        SCOPED_TRACE(std::string(c.what) + " (" + std::to_string(static_cast<int>(c.kind)) + ")");
        // Length 0, so no length limit applies to these kinds.
        const ColumnType type{c.kind, 0};
        if (!c.stored) {
            try {
                // The column name passed is "kolom", and the message must name it.
                valueFromText(type, c.text, "kolom");
                ADD_FAILURE() << "accepted";
            } catch (const DbError &e) {
                // The message names the column whatever the text: a NUL or a
                // megabyte of text quoted in it would hide the reason.
                const std::string message = e.what();
                EXPECT_NE(message.find("untuk kolom kolom."), std::string::npos) << message;
                // Bounded at 200 characters even for megabyte input, so the text is never quoted
                // whole.
                EXPECT_LT(message.size(), 200u);
            }
            continue;
        }
        // Amounts compare as int64 ten-thousandths and Yes/No as 0 or 1.
        EXPECT_EQ(valueFromText(type, c.text, "kolom"), *c.stored);
    }
}

TEST(RobustParseCurrency, SeparatorsOfSeveralBytesOrNone)
{
    // A three-byte group separator, no group separator at all, and a dot for both separators.
    const NumberSeparators narrowSpace{"\xE2\x80\xAF", ","}, none{"", "."}, same{".", "."};
    struct Case {
        const NumberSeparators *separators;
        std::string text;
        std::optional<std::int64_t> scaled;
    };
    // With no group separator, a comma is just a bad character. With a dot for both, 1.5 reads as
    // 1.5 and a second dot is refused.
    const Case cases[] = {
        {&narrowSpace, "1\xE2\x80\xAF" "234,5", 12345000},
        {&narrowSpace, "1\xE2\x80" "234", std::nullopt},   // half a separator
        {&narrowSpace, "\xE2\x80\xAF" "1", std::nullopt},
        {&narrowSpace, "1\xE2\x80\xAF", std::nullopt},
        {&narrowSpace, "1.5", std::nullopt},
        {&none, "1234.5", 12345000},
        {&none, "1,234", std::nullopt},
        {&same, "1.5", 15000},
        {&same, "1.234.5", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseCurrency(c.text, *c.separators), c.scaled) << c.text;
}

TEST_F(RobustConversion, LongAndStrangeTextsThroughARecordset)
{
    ravo::testing::TempDir dir;
    const std::string path = dir.file("fix.fap");
    ravo::testing::runSql(path, ravo::testing::kSampleSchema);
    Connection conn;
    conn.open(path);
    // A long text keeps every byte, NULs and bytes that are no UTF-8 included.
    const std::string memo = std::string(1 << 20, 'm') + std::string("\0\xFF\r\n", 4);
    {
        Recordset rs(conn);
        rs.open("tSample");
        rs.addNew();
        rs.setValue(2, memo);
        rs.setValue(3, "1,234.5");
        rs.update();
    }
    // A refused amount, whole number or Yes/No writes none of the row.
    for (const auto &[column, text] : {std::pair{3, kMegabyte}, std::pair{4, std::string("+-5")},
                                       std::pair{5, std::string(1 << 20, 'T')}, std::pair{1, kMegabyte}}) {
        // Amount, whole number and Yes/No texts that must be refused, then nama given a megabyte,
        // which its Text(5) limit refuses.
        Recordset rs(conn);
        rs.open("tSample");
        rs.addNew();
        rs.setValue(2, "setengah");
        EXPECT_THROW(rs.setValue(column, text), DbError) << column;
        EXPECT_THROW(rs.update(), DbError) << column;
        // Discards the pending row, so nothing of it is written and the next pair starts clean.
        rs.cancelUpdate();
    }
    Recordset check(conn);
    check.open("tSample");
    // Only the first row exists, since none of the four refused rows was written.
    ASSERT_EQ(check.recordCount(), 1);
    EXPECT_EQ(check.value(2), memo);
    EXPECT_EQ(check.value(3), "1234.5");
}

// The engine's length() (sqlite 3.40, tried on these very bytes) counts a
// stray continuation byte as a character, and a byte of 0xC0 or above with
// every continuation byte after it as one.
TEST(RobustCharacterCount, CountsAsTheEngineDoes)
{
    struct Case {
        std::string text;
        std::size_t characters;
        // Byte length that characterPrefix must give for the first two characters.
        std::size_t firstTwo; // bytes of the first two characters
    };
    // \xC3\xA9 then t is 2 + 1 = 3 bytes. \xFF with four continuation bytes is one five-byte
    // character, and z makes 6. The cut sequence \xE2\x82 is one character. A NUL counts as a
    // character.
    const Case cases[] = {
        {"", 0, 0},
        {"abc", 3, 2},
        {"\xC3\xA9t\xC3\xA9", 3, 3},
        {"\xF0\x9F\x98\x80!", 2, 5},
        {"\x80\x80\x80", 3, 2},
        {"a\x80\x80", 3, 2},
        {"\xC3\x80\x80\x80", 1, 4},
        {"\xFF\x80\x80\x80\x80z", 2, 6},
        {"\xC0\xC0", 2, 2},
        {"\xE2\x82", 1, 2},
        {std::string("a\0b", 3), 3, 2},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(characterCount(c.text), c.characters) << ::testing::PrintToString(c.text);
        EXPECT_EQ(characterPrefix(c.text, 2), c.firstTwo) << ::testing::PrintToString(c.text);
    }
}

// Text the layer lets into a column of three characters is also let in by
// the column's own check; the rest is refused by the layer in its own words.
TEST(RobustCharacterCount, TheLayerAndTheColumnCheckAgree)
{
    ravo::testing::TempDir dir;
    const std::string path = dir.file("fix.fap");
    // The CHECK uses the engine's length(), so both limits count characters the same way.
    ravo::testing::runSql(path, "CREATE TABLE tCek (IDCek INTEGER PRIMARY KEY AUTOINCREMENT,"
                                " nama TEXT(3) CHECK (length(nama) <= 3));");
    Connection conn;
    conn.open(path);
    struct Case {
        std::string text;
        bool fits;
    };
    // \xC3 with 100 continuation bytes is one character, and a and b make 3 in 103 bytes, so it
    // fits. a followed by three stray continuation bytes makes 4, so it does not.
    const Case cases[] = {
        {"abc", true},
        {"abcd", false},
        {"\x80\x80\x80", true},
        {"\x80\x80\x80\x80", false},
        {"a\xBF\x80\x81", false},
        {"\xC3" + std::string(100, '\x80') + "ab", true},
        {"\xFE\xFE\xFE\xFE", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        Recordset rs(conn);
        rs.open("tCek");
        rs.addNew();
        if (c.fits) {
            rs.setValue(1, c.text);
            EXPECT_NO_THROW(rs.update());
            continue;
        }
        try {
            rs.setValue(1, c.text);
            ADD_FAILURE() << "accepted";
        } catch (const DbError &e) {
            // The refusal carries the layer's own too-long wording, so it comes before the
            // engine's CHECK sees the text.
            EXPECT_NE(std::string(e.what()).find("terlalu panjang"), std::string::npos) << e.what();
        }
        // Clears the pending row before the next case.
        rs.cancelUpdate();
    }
}

} // namespace
