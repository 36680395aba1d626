// Text of an input box written into each kind of column and read back.

#include "platform/db/convert.h"
#include "platform/db/db.h"
#include "tests/platform/db/tempdb.h"

#include <clocale>

#include <gtest/gtest.h>

using namespace ravo::db;

namespace {

// One text typed into a column of tSample. readBack is what the column then reads as text.
struct Case {
    int column; // position in tSample
    std::string input;
    std::string readBack; // empty with refused
    bool refused = false;
};

// Lets gtest name a failing case by its column and input only.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << "column " << c.column << " \"" << c.input << "\"";
}

// Positions of tSample's columns after the key at 0. Judging by the cases, they are Text(5), long
// text, amount, whole number and Yes/No.
constexpr int kNama = 1, kCatatan = 2, kJumlah = 3, kAngka = 4, kAda = 5;

const Case kCases[] = {
    // Text(5): length counted in characters, not bytes.
    {kNama, "abcde", "abcde"},
    {kNama, "", ""},
    {kNama, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
    {kNama, "abcdef", "", true},
    // Long text keeps what it is given.
    {kCatatan, "007", "007"},
    {kCatatan, "baris 1\r\nbaris 2", "baris 1\r\nbaris 2"},
    // Amounts: from the grouped text of an amount box, back without grouping.
    {kJumlah, "1,234,567", "1234567"},
    {kJumlah, "12.5", "12.5"},
    {kJumlah, "1,234.5678", "1234.5678"},
    {kJumlah, "0.00015", "0.0002"},
    {kJumlah, "0.00025", "0.0002"},
    {kJumlah, "-1,000", "-1000"},
    {kJumlah, " 42 ", "42"},
    {kJumlah, "12,5", "125"},
    {kJumlah, "0", "0"},
    {kJumlah, "922,337,203,685,477", "922337203685477"},
    {kJumlah, "1234567890.12", "1234567890.12"},
    {kJumlah, "740,616,965,599.19", "740616965599.19"},
    {kJumlah, "922,337,203,685,477.5807", "922337203685477.5807"},
    {kJumlah, "-922,337,203,685,477.5808", "-922337203685477.5808"},
    {kJumlah, "-0.0001", "-0.0001"},
    {kJumlah, "922337203685478", "", true},
    {kJumlah, "", "", true},
    {kJumlah, "abc", "", true},
    {kJumlah, "1,,2", "", true},
    {kJumlah, "1,", "", true},
    {kJumlah, ",5", "", true},
    {kJumlah, "1.2.3", "", true},
    {kJumlah, "$5", "", true},
    {kJumlah, "1e3", "", true},
    // Whole numbers: plain digits only.
    {kAngka, "42", "42"},
    {kAngka, "-7", "-7"},
    {kAngka, "007", "7"},
    {kAngka, "9223372036854775807", "9223372036854775807"},
    {kAngka, "9223372036854775808", "", true},
    {kAngka, "1,234", "", true},
    {kAngka, "12.5", "", true},
    {kAngka, "", "", true},
    {kAngka, "x", "", true},
    // Yes/No: what the check boxes and the edit form write, back as True/False.
    {kAda, "1", "True"},
    {kAda, "0", "False"},
    {kAda, "-1", "True"},
    {kAda, "True", "True"},
    {kAda, "False", "False"},
    {kAda, "true", "True"},
    {kAda, "yes", "", true},
    {kAda, "2", "", true},
    {kAda, "", "", true},
};

class ConversionTest : public ::testing::TestWithParam<Case>, protected ravo::testing::DbFile {
protected:
    void SetUp() override
    {
        // The seeded row has nama awal and jumlah 70000 ten-thousandths, which reads back as 7.
        create(ravo::testing::kSampleSchema, "INSERT INTO tSample (nama, jumlah) VALUES ('awal', 70000);");
    }
};

TEST_P(ConversionTest, AddedRowReadsBackOrIsRefusedWithNothingWritten)
{
    const Case &c = GetParam();
    Recordset rs(conn_);
    rs.open("tSample");
    rs.addNew();
    rs.setValue(kNama, "baru");
    // A refused value must throw at setValue and name the column, must leave update failing, and
    // must add no row beyond the seeded one.
    if (c.refused) {
        try {
            rs.setValue(c.column, c.input);
            FAIL() << "accepted";
        } catch (const DbError &e) {
            EXPECT_NE(std::string(e.what()).find(rs.fieldName(c.column)), std::string::npos) << e.what();
        }
        EXPECT_THROW(rs.update(), DbError);
        rs.close();
        Recordset check(conn_);
        check.open("tSample");
        EXPECT_EQ(check.recordCount(), 1);
        return;
    }
    rs.setValue(c.column, c.input);
    rs.update();
    Recordset check(conn_);
    // The new row is found again by the key that update assigned, read through rs.value(0).
    check.open("SELECT * FROM tSample WHERE IDSample = ?", {rs.value(0)});
    ASSERT_EQ(check.recordCount(), 1);
    EXPECT_EQ(check.value(c.column), c.readBack);
}

class RefusalTest : public ConversionTest {};

TEST_P(RefusalTest, ChangedRowKeepsItsOldValues)
{
    const Case &c = GetParam();
    Recordset rs(conn_);
    rs.open("tSample");
    // A valid change is made first, to show that cancelUpdate drops it together with the refused
    // one.
    rs.setValue(kCatatan, "diubah");
    EXPECT_THROW(rs.setValue(c.column, c.input), DbError);
    EXPECT_THROW(rs.update(), DbError);
    EXPECT_THROW(rs.moveNext(), DbError); // moving would write the change
    // Dropping the pending edit leaves catatan empty, as it was seeded.
    rs.cancelUpdate();
    rs.close();
    Recordset check(conn_);
    check.open("tSample");
    EXPECT_EQ(check.value(kNama), "awal");
    EXPECT_EQ(check.value(kCatatan), "");
    EXPECT_EQ(check.value(kJumlah), "7");
}

// RefusalTest expects every input to throw, so it gets only the refused cases.
std::vector<Case> refusedCases()
{
    std::vector<Case> out;
    for (const Case &c : kCases)
        if (c.refused)
            out.push_back(c);
    return out;
}

INSTANTIATE_TEST_SUITE_P(ByColumnType, ConversionTest, ::testing::ValuesIn(kCases));
// Reusing the prefix is allowed because the suites differ.
INSTANTIATE_TEST_SUITE_P(ByColumnType, RefusalTest, ::testing::ValuesIn(refusedCases()));

// A bare TEXT or a non-numeric length gives Other. Letter case and a blank before the bracket make
// no difference.
TEST(ColumnTypeTest, DeclaredTypes)
{
    const std::pair<const char *, ColumnType> cases[] = {
        {"TEXT(255)", {ColumnKind::Text, 255}},
        {"text (40)", {ColumnKind::Text, 40}},
        {"LONGTEXT", {ColumnKind::LongText, 0}},
        {"CURRENCY", {ColumnKind::Currency, 0}},
        {"INTEGER", {ColumnKind::Integer, 0}},
        {"YESNO", {ColumnKind::YesNo, 0}},
        {"TEXT", {ColumnKind::Other, 0}},
        {"TEXT(x)", {ColumnKind::Other, 0}},
        {"", {ColumnKind::Other, 0}},
    };
    for (const auto &[decl, type] : cases)
        EXPECT_EQ(columnTypeFromDecl(decl), type) << decl;
}

// Amounts are read with the user's separators; the tests of this binary
// expect those of en-US, whatever the locale of the machine running them.
class EnglishNumbers : public ::testing::Environment {
public:
    // Runs once before any test; the C locale gives a point as the decimal separator.
    void SetUp() override { std::setlocale(LC_NUMERIC, "C"); }
};
// Registered during static initialization, before the tests run; gtest takes ownership of the
// environment.
const auto *const kEnglishNumbers = ::testing::AddGlobalTestEnvironment(new EnglishNumbers);

TEST(NumberSeparatorsTest, EnglishUnitedStates)
{
    EXPECT_EQ(numberSeparators().group, ",");
    EXPECT_EQ(numberSeparators().decimal, ".");
}

TEST(NumberSeparatorsTest, FollowTheProcessLocale)
{
    // Copied into a string because later setlocale calls may overwrite the returned text.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << "de_DE.UTF-8 is missing: run scripts/deps";
    const NumberSeparators german = numberSeparators();
    // Restored before the checks so that later tests keep the C separators.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(german.group, ".");
    EXPECT_EQ(german.decimal, ",");
}

TEST(ParseCurrencyTest, OtherSeparatorsAndTheNegativeLimit)
{
    const NumberSeparators dotComma{".", ","};
    // With a dot for grouping and a comma for decimals, 1.234,5 is 1234.5, which is 12345000
    // ten-thousandths.
    EXPECT_EQ(parseCurrency("1.234,5", dotComma), 12345000);
    EXPECT_EQ(parseCurrency("1,234.5", dotComma), std::nullopt);
    // -922337203685477.5808 is exactly INT64_MIN; the positive value is one past INT64_MAX, so it
    // is refused.
    EXPECT_EQ(parseCurrency("-922337203685477.5808", {",", "."}), INT64_MIN);
    EXPECT_EQ(parseCurrency("922337203685477.5808", {",", "."}), std::nullopt);
}

} // namespace
