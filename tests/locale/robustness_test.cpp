// Hostile input to the members of Locale and to the collections: every call
// either returns its documented result or fails with its documented error.
#include "locale/core.h"
#include "support.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>

using namespace pelvaro;
using pelvaro_test::expectError;
using pelvaro_test::failure;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kDenormal = std::numeric_limits<double>::denorm_min();
constexpr std::int32_t kUnparsable = -2147221503;

// Returns one Locale built on first use and shared by every test in this file, so no test may
// change its settings; the lambda runs once because function-local statics are initialized a
// single time.
com::Ptr<Locale> &enUS()
{
    static com::Ptr<Locale> l = [] {
        auto locale = com::make<Locale>(nullptr);
        locale->Init(0x09, 1);
        return locale;
    }();
    return l;
}

// Every locale the library offers, built once.
const std::vector<com::Ptr<_Locale>> &allLocales()
{
    static const std::vector<com::Ptr<_Locale>> all = [] {
        // The name is copied into a std::string because the pointer setlocale returns may be
        // overwritten by the next setlocale call. International is constructed under the "C"
        // locale, and the caller's locale is restored at once so later tests see it unchanged.
        const std::string saved = std::setlocale(LC_ALL, nullptr);
        std::setlocale(LC_ALL, "C");
        auto international = com::make<International>(nullptr);
        std::setlocale(LC_ALL, saved.c_str());
        com::Ptr<_Locales> locales;
        com::check(international->get_Locales(locales.put()));
        // The list is built once and then shared read-only by every test that loops over all
        // locales.
        return pelvaro_test::walk<_Locale>(locales.get());
    }();
    return all;
}

// The abbreviated language name labels failure messages and builds the expected error source, such
// as "Locale ENU".
std::string nameOf(_Locale *locale)
{
    std::string key;
    com::check(locale->get_AbbrevLangName(&key));
    return key;
}

// Checks only the length pattern of each sequence: the lead byte's high bits give its length, and
// each following byte must have the form 10xxxxxx.
bool validUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // For example, 0xE2 >> 4 is 14, so a 3-byte sequence follows; 0xFF and a lone continuation
        // byte such as 0x80 match no pattern and give 0, which rejects the text.
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // A sequence cut off by the end of the text is rejected rather than read past the end.
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

// ------------------------------------------------------------------ parsing

struct ParseCase {
    const char *what;
    std::string text;
    // A nonzero value is the error number the parse must fail with; y, m and d are then ignored.
    std::int32_t error;  // 0: parses to the date below
    int y = 0, m = 0, d = 0;
};

std::vector<ParseCase> parseCases()
{
    // Read together, the cases show the parser's rules. Bytes that are neither ASCII digits nor a
    // recognized month name act as separators. A digit run of 32768 or more fails with 6, while
    // three values that fit in 16 bits but make no date fail with kUnparsable. A year past 9999
    // fails with 5, and text with too few numbers fails with 9.
    return {
        {"empty", "", 9},
        {"100k letters", std::string(100000, 'x'), 9},
        {"100k separators", std::string(100000, '/'), 9},
        {"separators only", " /-.,:;\t\r\n", 9},
        {"date after 100k blanks", std::string(100000, ' ') + "7/15/2009", 0, 2009, 7, 15},
        {"bytes that are no UTF-8", "\xFF\xFE" "7\xC0/15\x80/2009\xF5", 0, 2009, 7, 15},
        {"embedded NUL separates", std::string("7/15\0/2009", 10), 0, 2009, 7, 15},
        {"leading zeros do not overflow", std::string(40, '0') + "7/15/2009", 0, 2009, 7, 15},
        {"run beyond 64 bits", "18446744073709551616", 6},
        {"year beyond 64 bits", "7/15/99999999999999999999", 6},
        {"run just above 16 bits", "7/15/32768", 6},
        {"16-bit numbers that are no date", "32767/32767/32767", kUnparsable},
        {"zeros", "0/0/0", kUnparsable},
        {"year after the last automation date", "7/15/10000", 5},
        {"last automation year", "12/31/9999", 0, 9999, 12, 31},
        {"first automation year", "1/1/100", 0, 100, 1, 1},
        {"German month name reads as its English abbreviation", "15 Juli 2009", 0, 2009, 7, 15},
        {"Russian month name is no English month", "15 июля 2009", 9},
        {"full-width digits are no digits", "７/１５/２００９", 9},
        {"Arabic-Indic digits are no digits", "٧/١٥/٢٠٠٩", 9},
        {"signs are separators", "-7/+15/-2009", 0, 2009, 7, 15},
        {"month name without numbers", "July", 9},
        {"month name with too few numbers", "July 15", 9},
    };
}

TEST(RobustParsing, EnglishUnitedStates)
{
    for (const ParseCase &c : parseCases()) {
        SCOPED_TRACE(c.what);
        // The -1 is overwritten on success, so a success case cannot pass by leaving the output
        // untouched.
        double date = -1;
        HRESULT hr = enUS()->LocaleCDate(c.text, &date);
        if (c.error) {
            // Only kUnparsable is checked for its source; the other cases pass an empty source,
            // which expectError skips, so only their number is compared.
            expectError(hr, c.error, c.error == kUnparsable ? "Locale ENU" : "");
        } else {
            com::check(hr);
            EXPECT_EQ(date, automationDate(c.y, c.m, c.d)) << c.what;
        }
    }
}

TEST(RobustParsing, EveryLocaleParsesOrFailsWithAKnownError)
{
    // Cases of 1000 bytes or more are left out because every text here is parsed by every locale.
    std::vector<std::string> texts;
    for (const ParseCase &c : parseCases())
        if (c.text.size() < 1000) texts.push_back(c.text);
    // A 20000-digit run exercises numeric overflow, and the next text mixes lone and truncated
    // multibyte sequences with real numbers.
    texts.push_back(std::string(20000, '9'));
    texts.push_back("\xD0\xD0\xD0 12 \xE2\x82 3 \xF0\x9F 2009");
    // Without this guard an empty locale list would let both loops below pass without testing
    // anything.
    ASSERT_GT(allLocales().size(), 100u);
    const double july15 = automationDate(2009, 7, 15);
    // Dates written by other locales, in other scripts and orders.
    for (std::size_t i = 0; i < allLocales().size(); i += 7) {
        for (std::int16_t kind : {std::int16_t{lLongDate}, std::int16_t{lShortDate}}) {
            std::string text;
            com::check(allLocales()[i]->FormatDate(july15 + static_cast<double>(i), com::Variant(kind), &text));
            texts.push_back(text);
        }
    }
    for (const auto &locale : allLocales()) {
        // The locale's own dates, long and short, read back as the same day.
        for (std::int16_t kind : {std::int16_t{lLongDate}, std::int16_t{lShortDate}}) {
            std::string text;
            double date = 0;
            com::check(locale->FormatDate(july15, com::Variant(kind), &text));
            // Each locale must read its own long and short output back as exactly the formatted
            // day.
            com::check(locale->LocaleCDate(text, &date));
            EXPECT_EQ(date, july15) << nameOf(locale.get()) << " " << text;
        }
        for (const std::string &text : texts) {
            double date = -1;
            auto e = failure(locale->LocaleCDate(text, &date));
            // A successful parse of hostile text may give any date, but only one inside the
            // automation range of 1/1/100 through 12/31/9999.
            if (!e) {
                EXPECT_GE(date, automationDate(100, 1, 1)) << nameOf(locale.get()) << " " << text;
                EXPECT_LE(date, automationDate(9999, 12, 31)) << nameOf(locale.get()) << " " << text;
                continue;
            }
            const std::int32_t n = e->number();
            // These four numbers are the only failures allowed; only kUnparsable must also name
            // the locale and carry the fixed description.
            EXPECT_TRUE(n == kUnparsable || n == 5 || n == 6 || n == 9) << nameOf(locale.get()) << " " << text << ": " << n;
            if (n == kUnparsable) {
                EXPECT_EQ(e->source(), "Locale " + nameOf(locale.get()));
                EXPECT_EQ(e->description(), "Unable to parse date");
            }
        }
    }
}

// ------------------------------------------------------------ formatting

TEST(RobustFormatting, CurrencyOfExtremeValues)
{
    struct Case { double value; const char *text; };
    // Negative zero shows no sign, but -kDenormal keeps its parentheses even though it rounds to
    // zero. The value 0.125 is exact in binary and rounds up to 0.13. The last double is stored as
    // 999999999999999.875, which rounds to .88.
    const Case cases[] = {
        {-0.0, "$0.00"}, {kDenormal, "$0.00"}, {-kDenormal, "($0.00)"}, {0.125, "$0.13"},
        {-0.125, "($0.13)"},
        {999999999999999.9, "$999,999,999,999,999.88"},
    };
    for (const Case &c : cases) {
        std::string text;
        com::check(enUS()->FormatCurrency(c.value, true, true, &text));
        EXPECT_EQ(text, c.text) << c.value;
    }
    // The whole part is written with every digit of the double, grouped.
    for (double value : {1e308, -1e308, DBL_MAX, 1e20}) {
        std::string text;
        com::check(enUS()->FormatCurrency(value, true, true, &text));
        char digits[400];
        // DBL_MAX has 309 integer digits, so 400 bytes holds any finite double printed this way.
        std::snprintf(digits, sizeof digits, "%.0f", std::fabs(value));
        std::string grouped;
        const std::size_t n = std::strlen(digits);
        for (std::size_t i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0) grouped += ',';
            grouped += digits[i];
        }
        EXPECT_EQ(text, value < 0 ? "($" + grouped + ".00)" : "$" + grouped + ".00");
    }
    // Non-finite values fail with 6 and leave the output string as it was.
    for (double value : {kNaN, -kNaN, kInf, -kInf}) {
        std::string text = "kept";
        expectError(enUS()->FormatCurrency(value, true, true, &text), 6);
        EXPECT_EQ(text, "kept");
    }
}

TEST(RobustFormatting, NumberWithExtremeDigitCounts)
{
    struct Case { double value; std::int16_t places; std::string text; };
    // A digit count of 32767 pads with zeros after the real digits. 0.9999999999999999 rounds up
    // to 1 at 15 places but survives at 16. Halves round away from zero, and a negative value that
    // rounds to 0 keeps its parentheses.
    const Case cases[] = {
        {1.5, 32767, "1." + std::string(1, '5') + std::string(32766, '0')},
        {0.9999999999999999, 15, "1.000000000000000"},
        {0.9999999999999999, 16, "0.9999999999999999"},
        {0.5, 0, "1"}, {-0.5, 0, "(1)"}, {-0.4, 0, "(0)"}, {1e308, 0, ""},
        {kDenormal, 300, "0." + std::string(300, '0')},
    };
    for (const Case &c : cases) {
        std::string text;
        com::check(enUS()->FormatNumber(c.value, c.places, false, &text));
        // 1e308 prints as 309 digits starting "100". A length of exactly 309 shows that, with the
        // third argument false, neither group separators nor a decimal point are written.
        if (c.value == 1e308) {
            EXPECT_EQ(text.size(), 309u);
            EXPECT_EQ(text.substr(0, 3), "100");
        } else {
            EXPECT_EQ(text, c.text) << c.value << " " << c.places;
        }
    }
    // The exact digits of 0.1 and zeros after them.
    std::string tenth;
    com::check(enUS()->FormatNumber(0.1, 1000, false, &tenth));
    // The result is "0." followed by the 1000 requested places.
    ASSERT_EQ(tenth.size(), 1002u);
    EXPECT_EQ(tenth.substr(0, 20), "0.100000000000000005");
    // The double nearest 0.1 has an exact decimal expansion of 55 places, so from index 60 onward
    // only padding zeros may appear.
    EXPECT_EQ(tenth.find_first_not_of('0', 60), std::string::npos);
    // Negative digit counts fail with 5 and leave the output untouched.
    for (std::int16_t places : {std::int16_t{-1}, std::numeric_limits<std::int16_t>::min()}) {
        std::string text = "kept";
        expectError(enUS()->FormatNumber(1, places, true, &text), 5);
        EXPECT_EQ(text, "kept");
    }
}

TEST(RobustFormatting, EveryLocaleFormatsExtremeValuesOrOverflows)
{
    const double values[] = {0.0, -0.0, kDenormal, -kDenormal, 1e308, -1e308, DBL_MAX, -1234567.891, 0.5};
    for (const auto &locale : allLocales()) {
        for (double value : values) {
            std::string currency, number;
            com::check(locale->FormatCurrency(value, true, true, &currency));
            com::check(locale->FormatNumber(value, 3, true, &number));
            for (const std::string &text : {currency, number}) {
                EXPECT_FALSE(text.empty()) << nameOf(locale.get()) << " " << value;
                EXPECT_TRUE(validUtf8(text)) << nameOf(locale.get()) << " " << value;
                // No locale may pad its output with surrounding blanks.
                EXPECT_NE(text.front(), ' ');
                EXPECT_NE(text.back(), ' ');
            }
        }
        // Every locale must refuse non-finite values with error 6, for currency and number alike.
        for (double value : {kNaN, kInf, -kInf}) {
            std::string text;
            expectError(locale->FormatCurrency(value, false, false, &text), 6);
            expectError(locale->FormatNumber(value, 0, false, &text), 6);
        }
    }
}

TEST(RobustFormatting, DatesAndTimesOutsideTheRangeAreEmpty)
{
    struct Case { double value; const char *date; const char *time; };
    // Zero and the two denormals fall on day 0, 12/30/1899 at midnight. Dates before 1601 give an
    // empty date but still a time, while 1e7 days still formats. 1.2e7 and all non-finite or huge
    // values give empty text for both.
    const Case cases[] = {
        {kNaN, "", ""}, {kInf, "", ""}, {-kInf, "", ""}, {1e308, "", ""}, {-1e308, "", ""},
        {DBL_MAX, "", ""}, {-0.0, "12/30/1899", "12:00:00 AM"}, {kDenormal, "12/30/1899", "12:00:00 AM"},
        {-kDenormal, "12/30/1899", "12:00:00 AM"}, {automationDate(1600, 12, 31), "", "12:00:00 AM"},
        {automationDate(1601, 1, 1), "1/1/1601", "12:00:00 AM"}, {2958465.5, "12/31/9999", "12:00:00 PM"},
        {1e7, "1/24/29279", "12:00:00 AM"}, {1.2e7, "", ""},
    };
    for (const Case &c : cases) {
        // "kept" shows that out-of-range values overwrite the output with empty text instead of
        // failing or leaving it unchanged.
        std::string date = "kept", time = "kept";
        // Kind 2 yields the numeric month/day/year form seen in the expected texts.
        com::check(enUS()->FormatDate(c.value, com::Variant(std::int16_t{2}), &date));
        com::check(enUS()->FormatTime(c.value, "", &time));
        EXPECT_EQ(date, c.date) << c.value;
        EXPECT_EQ(time, c.time) << c.value;
    }
}

TEST(RobustFormatting, HostilePicturesAndDateFormatKinds)
{
    // Adding 0.5 sets the time to noon, which is why the time pictures below expect "12" and "PM".
    const double july15 = automationDate(2009, 7, 15) + 0.5;
    struct Case { const char *what; com::Variant format; std::string text; };
    // A picture is cut to 255 characters. A run of d longer than four still yields one weekday
    // name. An unclosed quote makes the rest literal, and invalid bytes pass through. A non-string
    // format whose numeric value is one, as a Date or as a Currency (10000 being one), selects the
    // long form. Null, True, NaN and an object fall back to the short form.
    const Case cases[] = {
        {"100k picture cut to 255", com::Variant(std::string(100000, 'x')), std::string(255, 'x')},
        {"100k day pictures", com::Variant(std::string(100000, 'd')), "Wednesday"},
        {"unclosed quote", com::Variant("d 'MMM"), "15 MMM"},
        {"doubled quotes", com::Variant("''''"), "''"},
        {"bytes that are no UTF-8", com::Variant("\xFF" "d\xC0"), "\xFF" "15\xC0"},
        {"embedded NUL ends the picture", com::Variant(std::string("d\0MMMM", 6)), "15"},
        {"empty picture", com::Variant(""), ""},
        {"Null", com::Variant(com::Null{}), "7/15/2009"},
        {"True", com::Variant(true), "7/15/2009"},
        {"a date", com::Variant(com::Date{1.0}), "Wednesday, July 15, 2009"},
        {"a currency of one", com::Variant(com::Currency{10000}), "Wednesday, July 15, 2009"},
        {"NaN", com::Variant(kNaN), "7/15/2009"},
        {"an object", com::Variant(com::Ptr<com::IUnknown>(enUS().get())), "7/15/2009"},
    };
    for (const Case &c : cases) {
        std::string text = "kept";
        com::check(enUS()->FormatDate(july15, c.format, &text));
        EXPECT_EQ(text, c.text) << c.what;
    }
    // Time pictures follow the same rules: long runs collapse to one field, quotes make text
    // literal, a NUL ends the picture, and truncated UTF-8 passes through.
    const std::pair<std::string, std::string> times[] = {
        {std::string(100000, 'H'), "12"}, {"h 'tt", "12 tt"}, {std::string("HH\0mm", 5), "12"},
        {"\xE2\x82", "\xE2\x82"}, {std::string(300, 't'), "PM"},
    };
    for (const auto &[picture, expected] : times) {
        std::string text;
        com::check(enUS()->FormatTime(july15, picture, &text));
        EXPECT_EQ(text, expected) << picture.substr(0, 10);
    }
}

// ------------------------------------------------------------ names, case, sorting

// Names at the ends of sixteen bits and hostile case-mapping text: in the
// tables of locale_core_test.cpp.

TEST(RobustSort, HostileLists)
{
    using List = std::vector<std::string>;
    // The two 100001-byte strings differ only in their last byte, so the comparison must reach the
    // end.
    const std::string longA = std::string(100000, 'k') + "a", longB = std::string(100000, 'k') + "b";
    struct Case { const char *what; List in; List out; };
    const Case cases[] = {
        {"one empty string", {""}, {""}},
        {"long strings differing at the end", {longB, longA}, {longA, longB}},
        {"bytes that are no UTF-8 sort without failing", {"\xFF", "b", "\xC3", "a"}, {"a", "b", "\xFF", "\xC3"}},
        // Compared as far as their first NUL: equal, so they keep their order.
        {"text after a NUL is not compared", {std::string("x\0b", 3), std::string("x\0a", 3)},
         {std::string("x\0b", 3), std::string("x\0a", 3)}},
    };
    for (const Case &c : cases) {
        List out;
        com::check(enUS()->ListSort(c.in, true, true, &out));
        EXPECT_EQ(out, c.out) << c.what;
    }
    List out{"kept"};
    // An empty list fails with 9 and leaves the output as it was.
    expectError(enUS()->ListSort({}, false, false, &out), 9);
    EXPECT_EQ(out, List{"kept"});
}

// ------------------------------------------------------------ collections

TEST(RobustCollections, ItemAndRemoveWithHostileKeys)
{
    // Two locales make positions 1 and 2 valid and any other position fail.
    auto locales = com::make<Locales>(nullptr);
    for (int primary : {0x07, 0x09}) {
        auto locale = com::make<Locale>(nullptr);
        locale->Init(primary, 1);
        com::check(locales->AddObj(locale.get()));
    }
    auto formats = com::make<DTFormats>(nullptr);
    // The format is added without a key, so the second collection has one element that can be
    // reached only by position.
    com::check(formats->Add(com::make<DTFormat>(nullptr).get(), nullptr));
    struct Case { const char *what; com::Variant key; std::int32_t error; std::int32_t position; };
    // Numeric keys are 1-based positions rounded half to even, so 0.5 becomes 0 and fails, while
    // 1.5 becomes 2. True is -1, and NaN, infinities and values beyond 64 bits fail with 9. A
    // string key that names no locale fails with 5, and "ENU" followed by a NUL does not match.
    // Empty, Null and an object are also treated as keys that match nothing.
    const Case cases[] = {
        {"NaN", com::Variant(kNaN), 9, 0},
        {"negative NaN", com::Variant(-kNaN), 9, 0},
        {"infinity", com::Variant(kInf), 9, 0},
        {"minus infinity", com::Variant(-kInf), 9, 0},
        {"1e300", com::Variant(1e300), 9, 0},
        {"beyond 64 bits", com::Variant(1.9e19), 9, 0},
        {"a date that is NaN", com::Variant(com::Date{kNaN}), 9, 0},
        {"half rounds to even: 0", com::Variant(0.5), 9, 0},
        {"True is -1", com::Variant(true), 9, 0},
        {"False is 0", com::Variant(false), 9, 0},
        {"the lowest currency", com::Variant(com::Currency{std::numeric_limits<std::int64_t>::min()}), 9, 0},
        {"a currency of one", com::Variant(com::Currency{10000}), 0, 1},
        {"a date of one", com::Variant(com::Date{1.0}), 0, 1},
        {"1.5 rounds to 2", com::Variant(1.5), 0, 2},
        {"empty key", com::Variant(""), 5, 0},
        {"key that is no UTF-8", com::Variant("\xFF\xFE"), 5, 0},
        {"key with a NUL", com::Variant(std::string("ENU\0", 4)), 5, 0},
        {"100k key", com::Variant(std::string(100000, 'E')), 5, 0},
        {"Empty", com::Variant(), 5, 0},
        {"Null", com::Variant(com::Null{}), 5, 0},
        {"an object", com::Variant(com::Ptr<com::IUnknown>(locales.get())), 5, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        com::Ptr<_Locale> locale;
        HRESULT hr = locales->get_Item(c.key, locale.put());
        if (c.error) {
            expectError(hr, c.error);
            expectError(locales->Remove(c.key), c.error);
            com::Ptr<_DTFormat> format;
            // A keyless collection refuses every key; positions as above.
            const bool key = c.key.isString() || !(c.key.isNumber() || c.key.holds<com::Date>());
            expectError(formats->get_Item(c.key, format.put()), key ? 5 : 9);
            expectError(formats->Remove(c.key), key ? 5 : 9);
        } else {
            com::check(hr);
            // The position is 1-based, so it is lowered by one to index the list. The pointer
            // comparison checks that the very same object came back.
            EXPECT_EQ(locale.get(), locales->list().items()[static_cast<std::size_t>(c.position - 1)].get()) << c.what;
        }
    }
    // Every Remove above failed, so both collections must still hold their original 2 and 1
    // elements.
    std::int32_t count = 0;
    com::check(locales->get_Count(&count));
    EXPECT_EQ(count, 2);
    com::check(formats->get_Count(&count));
    EXPECT_EQ(count, 1);
}

} // namespace
