// Members of Locale: information, names, case, sorting, formatting, parsing.
#include "locale/core.h"
#include "support.h"

#include <gtest/gtest.h>

using namespace pelvaro;
using pelvaro_test::expectError;

namespace {

// Builds a Locale from a primary and a sub-language without going through a collection.
com::Ptr<Locale> localeOf(int primary, int sub)
{
    auto locale = com::make<Locale>(nullptr);
    locale->Init(primary, sub);
    return locale;
}

// The three shared locales are built on first use and kept until the process exits; every test
// that calls them gets the same object.
com::Ptr<Locale> &enUS()
{
    static auto l = localeOf(0x09, 1);
    return l;
}
com::Ptr<Locale> &deDE()
{
    static auto l = localeOf(0x07, 1);
    return l;
}
com::Ptr<Locale> &ruRU()
{
    static auto l = localeOf(0x19, 1);
    return l;
}

// ------------------------------------------------------------------ numbers

struct CurrencyCase {
    // grouping switches group separators on, symbol adds the currency sign, and text is the
    // expected result.
    double value;
    bool grouping;
    bool symbol;
    const char *text;
};

TEST(FormatCurrency, EnglishUnitedStates)
{
    // Values round to two decimals: 1.999 becomes $2.00, and 999.999 carries into a new group as
    // $1,000.00. -0.001 rounds to zero yet keeps the negative layout, giving ($0.00).
    const CurrencyCase cases[] = {
        {1234567.891, true, true, "$1,234,567.89"}, {1234567890, true, true, "$1,234,567,890.00"},
        {1234567890123, true, true, "$1,234,567,890,123.00"}, {-1234.5, true, true, "($1,234.50)"},
        {0.5, true, true, "$0.50"}, {0, true, true, "$0.00"}, {1.999, true, true, "$2.00"},
        {999.999, true, true, "$1,000.00"}, {1234.5, false, true, "$1234.50"}, {-1234.5, true, false, "(1,234.50)"},
        {-0.001, true, true, "($0.00)"}, {1234567, true, true, "$1,234,567.00"}, {2500, true, true, "$2,500.00"},
        {0.005, true, true, "$0.01"}, {123, true, true, "$123.00"},
    };
    for (const auto &c : cases) {
        std::string text;
        com::check(enUS()->FormatCurrency(c.value, c.grouping, c.symbol, &text));
        EXPECT_EQ(text, c.text) << c.value;
    }
    std::string text;
    // The two-argument form through the interface gives the same text as grouping and symbol both
    // on.
    com::check(static_cast<_Locale *>(enUS().get())->FormatCurrency(-1234.5, &text));
    EXPECT_EQ(text, "($1,234.50)");
}

TEST(FormatCurrency, GermanUsesItsOwnSeparatorsAndLayouts)
{
    // German puts the sign first, the € after a space, '.' between groups and ',' before the
    // decimals.
    const CurrencyCase cases[] = {
        {1234567.891, true, true, "1.234.567,89 €"}, {-1234.5, true, true, "-1.234,50 €"},
        {1234.5, false, true, "1234,50 €"}, {-1234.5, true, false, "-1.234,50"}, {0, true, true, "0,00 €"},
    };
    for (const auto &c : cases) {
        std::string text;
        com::check(deDE()->FormatCurrency(c.value, c.grouping, c.symbol, &text));
        EXPECT_EQ(text, c.text) << c.value;
    }
}

TEST(FormatNumber, UsesTheCurrencyLayoutsWithoutSymbol)
{
    struct Case { Locale *locale; double value; std::int16_t places; bool grouping; const char *text; };
    // Halves round up in these cases: 1234.5 with 0 places gives 1,235, and 2.5 gives 3. Up to 20
    // places are padded with zeros.
    const Case cases[] = {
        {enUS().get(), 1234.5, 2, true, "1,234.50"}, {enUS().get(), -1234.5, 2, true, "(1,234.50)"},
        {enUS().get(), 1234.5, 0, true, "1,235"}, {enUS().get(), 1234.5, 3, false, "1234.500"},
        {enUS().get(), 2.5, 0, true, "3"}, {enUS().get(), 0.25, 20, true, "0.25000000000000000000"},
        {deDE().get(), -1234.5, 1, true, "-1.234,5"},
    };
    for (const auto &c : cases) {
        std::string text;
        com::check(c.locale->FormatNumber(c.value, c.places, c.grouping, &text));
        EXPECT_EQ(text, c.text) << c.value;
    }
    std::string text;
    // A negative number of places fails with 5.
    expectError(enUS()->FormatNumber(1, -1, true, &text), 5);
}

TEST(LayoutNumber, SixteenNegativeAndFourPositiveLayouts)
{
    // There are seventeen negative codes, 0 to 16, and five positive ones, 0 to 4. The last of
    // each repeats an earlier text: 16 matches 1, and 4 matches 0.
    const char *negative[] = {"($1.50)", "-$1.50",  "$-1.50",   "$1.50-",   "(1.50$)",   "-1.50$",
                              "1.50-$",  "1.50$-",  "-1.50 $",  "-$ 1.50",  "1.50 $-",   "$ 1.50-",
                              "$ -1.50", "1.50- $", "($ 1.50)", "(1.50 $)", "-$1.50"};
    const char *positive[] = {"$1.50", "1.50$", "$ 1.50", "1.50 $", "$1.50"};
    NumberLayout layout;
    layout.symbol = "$";
    for (int code = 0; code <= 16; ++code) {
        layout.negativeLayout = code;
        EXPECT_EQ(layoutNumber(-1.5, layout, true), negative[code]) << code;
    }
    for (int code = 0; code <= 4; ++code) {
        layout.positiveLayout = code;
        EXPECT_EQ(layoutNumber(1.5, layout, true), positive[code]) << code;
    }
    // With no symbol, layout 8 drops the space that stood before it, while layout 14 keeps the
    // space after the parenthesis.
    layout.symbol.clear();
    layout.negativeLayout = 8;
    EXPECT_EQ(layoutNumber(-1.5, layout, true), "-1.50");
    layout.negativeLayout = 14;
    EXPECT_EQ(layoutNumber(-1.5, layout, true), "( 1.50)");
}

TEST(LayoutNumber, GroupingAndLeadingZero)
{
    NumberLayout layout;
    // Group size 0 turns grouping off. Size 2 groups from the right, so 1234567 becomes
    // 1,23,45,67.
    layout.groupSize = 0;
    EXPECT_EQ(layoutNumber(1234567, layout, true), "1234567.00");
    layout.groupSize = 2;
    EXPECT_EQ(layoutNumber(1234567, layout, true), "1,23,45,67.00");
    layout.leadingZero = false;
    EXPECT_EQ(layoutNumber(0.5, layout, true), ".50");
    // The separator may be several bytes of UTF-8.
    layout.groupSeparator = "’";
    layout.groupSize = 3;
    EXPECT_EQ(layoutNumber(1234, layout, true), "1’234.00");
}

TEST(LayoutNumber, DigitsAroundTheExactRange)
{
    NumberLayout layout;
    layout.groupSize = 0;
    EXPECT_EQ(layoutNumber(0.05, layout, true), "0.05");
    // 9007199254740992 is 2 to the 53rd, the last point where every integer is a double.
    // 9007199254740994 is the next double above it. All three print every integer digit exactly.
    EXPECT_EQ(layoutNumber(9007199254740991.0, layout, true), "9007199254740991.00");
    EXPECT_EQ(layoutNumber(9007199254740992.0, layout, true), "9007199254740992.00");
    EXPECT_EQ(layoutNumber(9007199254740994.0, layout, true), "9007199254740994.00");
    // digits sets the decimal places: 7 gets five zeros, and 0 rounds 2.5 to 3.
    layout.digits = 5;
    EXPECT_EQ(layoutNumber(1.00012, layout, true), "1.00012");
    EXPECT_EQ(layoutNumber(7, layout, true), "7.00000");
    layout.digits = 0;
    EXPECT_EQ(layoutNumber(2.5, layout, true), "3");
}

// -------------------------------------------------------------- information

TEST(Information, PropertiesOfEnglishUnitedStates)
{
    using Getter = HRESULT (_Locale::*)(std::string *);
    struct Case { Getter get; const char *text; };
    const Case cases[] = {
        {&_Locale::get_AbbrevLangName, "ENU"}, {&_Locale::get_CurrencyString, "$"},
        {&_Locale::get_FullName, "English (United States)"}, {&_Locale::get_GenericLangName, "English"},
        {&_Locale::get_IntlCurrencyCode, "USD"}, {&_Locale::get_LongDateFormat, "dddd, MMMM d, yyyy"},
        {&_Locale::get_NativeCountryName, "United States"}, {&_Locale::get_NativeLangName, "English"},
        {&_Locale::get_ShortDateFormat, "M/d/yyyy"},
    };
    // Each getter is called through a member pointer on the interface type, so one loop covers
    // nine properties.
    _Locale *locale = enUS().get();
    for (const Case &c : cases) {
        std::string text;
        com::check((locale->*c.get)(&text));
        EXPECT_EQ(text, c.text);
    }
    std::int32_t lcid = 0;
    com::check(locale->get_LCID(&lcid));
    EXPECT_EQ(lcid, 0x0409);
}

TEST(Names, DaysAndMonthsWithTheirRanges)
{
    struct Case { Locale *locale; int kind; std::int16_t index; bool abbreviate; const char *text; };
    // kind: 0 day, 1 month, 2 month as used in dates
    const Case cases[] = {
        {enUS().get(), 0, 1, false, "Monday"}, {enUS().get(), 0, 7, false, "Sunday"},
        {enUS().get(), 0, 7, true, "Sun"}, {enUS().get(), 1, 12, true, "Dec"},
        {enUS().get(), 1, 1, false, "January"}, {enUS().get(), 2, 1, false, "January"},
        {enUS().get(), 2, 12, true, "Dec"}, {ruRU().get(), 1, 1, false, "январь"},
        {ruRU().get(), 2, 1, false, "января"}, {deDE().get(), 0, 1, false, "Montag"},
    };
    for (const Case &c : cases) {
        std::string text;
        // kind picks one of three getters. For Russian month 1, the plain name and the form used
        // in dates differ: январь against января.
        HRESULT hr = c.kind == 0   ? c.locale->GetDayName(c.index, c.abbreviate, &text)
                     : c.kind == 1 ? c.locale->GetMonthName(c.index, c.abbreviate, &text)
                                   : c.locale->pfGetUsedMN(c.index, c.abbreviate, &text);
        com::check(hr);
        EXPECT_EQ(text, c.text) << c.kind << " " << c.index;
    }
}

TEST(Names, OutOfRangeIndexesFail)
{
    const char *day = "Day index out of range (1-7 only)";
    const char *month = "Month index out of range (1-12 only)";
    struct Case { int kind; std::int16_t index; const char *description; };
    const Case cases[] = {{0, 0, day}, {0, 8, day}, {0, -1, day}, {1, 0, month}, {1, 13, month},
                          {2, 0, month}, {2, 13, month}};
    for (const Case &c : cases) {
        std::string text;
        HRESULT hr = c.kind == 0   ? enUS()->GetDayName(c.index, false, &text)
                     : c.kind == 1 ? enUS()->GetMonthName(c.index, true, &text)
                                   : enUS()->pfGetUsedMN(c.index, false, &text);
        // Each getter checks its own index range and fails with the same number and source
        // "Locale", differing only in the description.
        expectError(hr, -2147221504, "Locale", c.description);
    }
}

TEST(Case, MappingMayGrowAndKeepsEveryCharacter)
{
    struct Case { Locale *locale; bool upper; const char *in; const char *out; };
    const Case cases[] = {
        {deDE().get(), true, "straße", "STRASSE"}, {enUS().get(), true, "", ""},
        {enUS().get(), true, "abc", "ABC"}, {enUS().get(), false, "ÉCOLE Ñ", "école ñ"},
        {ruRU().get(), true, "привет", "ПРИВЕТ"},
    };
    for (const Case &c : cases) {
        std::string text = "unchanged";
        // The output starts as "unchanged", so the empty input proves it is cleared. ß becomes SS,
        // so the upper-case text has one character more.
        com::check(c.upper ? c.locale->LocaleUCase(c.in, &text) : c.locale->LocaleLCase(c.in, &text));
        EXPECT_EQ(text, c.out);
    }
}

// ------------------------------------------------------------------ sorting

TEST(ListSort, SelectionSortByCollation)
{
    using List = std::vector<std::string>;
    struct Case { List in; bool ascending; bool caseSensitive; List out; };
    // Empty strings go to the end whether the sort is ascending or descending. German collation
    // puts Ärger between Apfel and Zebra.
    const Case cases[] = {
        {{"pear"}, true, true, {"pear"}},
        {{"pear", "apple", "fig"}, true, true, {"apple", "fig", "pear"}},
        {{"pear", "apple", "fig"}, false, true, {"pear", "fig", "apple"}},
        {{"", "b", "", "a"}, true, true, {"a", "b", "", ""}},
        {{"", "b", "", "a"}, false, true, {"b", "a", "", ""}},
        {{"", ""}, true, true, {"", ""}},
        // Case-sensitive: lower case first; ignoring case: equal strings keep their order.
        {{"b", "A", "a", "B"}, true, true, {"a", "A", "b", "B"}},
        {{"b", "A", "a", "B"}, true, false, {"A", "a", "b", "B"}},
        {{"Ärger", "Zebra", "Apfel"}, true, true, {"Apfel", "Ärger", "Zebra"}},
    };
    for (const Case &c : cases) {
        List out;
        com::check(deDE()->ListSort(c.in, c.ascending, c.caseSensitive, &out));
        EXPECT_EQ(out, c.out);
    }
    List out;
    // An empty list fails with 9.
    expectError(enUS()->ListSort({}, true, true, &out), 9);
}

// ------------------------------------------------------------ dates and times

TEST(FormatDate, NumbersAndPictures)
{
    // Adding 0.75 puts the time at 18:00, which the date formats below leave out.
    const double july15 = automationDate(2009, 7, 15) + 0.75;
    struct Case { Locale *locale; com::Variant format; const char *text; };
    // Format 1 gives the long date and 2 the short one. 0, a 32-bit 3, -1.0 and an empty Variant
    // all fall back to the short date, and text is used as a picture.
    const Case cases[] = {
        {enUS().get(), com::Variant(std::int16_t{1}), "Wednesday, July 15, 2009"},
        {enUS().get(), com::Variant(std::int16_t{2}), "7/15/2009"},
        {enUS().get(), com::Variant(std::int16_t{0}), "7/15/2009"},
        {enUS().get(), com::Variant(std::int32_t{3}), "7/15/2009"},
        {enUS().get(), com::Variant(-1.0), "7/15/2009"},
        {enUS().get(), com::Variant("dd MMM"), "15 Jul"},
        {enUS().get(), com::Variant(), "7/15/2009"},
        {deDE().get(), com::Variant(std::int16_t{1}), "Mittwoch, 15. Juli 2009"},
    };
    for (const Case &c : cases) {
        std::string text;
        com::check(c.locale->FormatDate(july15, c.format, &text));
        EXPECT_EQ(text, c.text);
    }
    std::string text = "x";
    // A date in 1600 formats as empty text, replacing the pre-set "x".
    com::check(enUS()->FormatDate(automationDate(1600, 1, 1), com::Variant(std::int16_t{2}), &text));
    EXPECT_EQ(text, "");
}

TEST(FormatTime, OwnFormatOrPicture)
{
    // 14:05:09 expressed as a fraction of the 86400 seconds in a day.
    const double t = automationDate(2009, 7, 15) + (14 * 3600 + 5 * 60 + 9) / 86400.0;
    std::string text;
    com::check(enUS()->FormatTime(t, "", &text));
    EXPECT_EQ(text, "2:05:09 PM");
    com::check(enUS()->FormatTime(t, "HH:mm", &text));
    EXPECT_EQ(text, "14:05");
    com::check(deDE()->FormatTime(t, "", &text));
    EXPECT_EQ(text, "14:05:09");
    // Automation dates before day 0 keep a positive fraction, so -1.25 means 06:00 on the day
    // before day 0.
    com::check(enUS()->FormatTime(-1.25, "HH:mm", &text));  // the fraction counts from midnight
    EXPECT_EQ(text, "06:00");
}

TEST(PictureToOrder, RunsOfLetters)
{
    struct Case { const char *picture; const char *order; };
    const Case cases[] = {
        {"dddd, MMMM d, yyyy", "DY"}, {"M/d/yyyy", "MDY"}, {"dd.MM.yy", "DMY"},
        {"ddd d", "D"}, {"ddd d MMM yyyy", "DY"}, {"d' de 'MMMM' de 'yyyy", "DY"},
        {"yyyy'年'M'月'd'日'", "YMD"}, {"y", "Y"}, {"HH:mm", "M"},
    };
    // From the cases: runs of d or M of one or two letters, and any run of y, give one letter
    // each. Longer d and M runs (names) and quoted text give none. "HH:mm" yields M because mm
    // counts as a month run.
    for (const Case &c : cases) EXPECT_EQ(pictureToOrder(c.picture), c.order) << c.picture;
}

TEST(DateParts, WindowAndValidity)
{
    struct Case { std::int32_t in, out; };
    // Years 0 to 49 go to the 2000s and 50 to 99 to the 1900s. 100 and above stay as given, and -1
    // becomes 1999.
    for (auto [in, out] : {Case{0, 2000}, Case{49, 2049}, Case{50, 1950}, Case{99, 1999}, Case{100, 100},
                           Case{2009, 2009}, Case{-1, 1999}})
        EXPECT_EQ(windowYear(in), out) << in;
    // The fields are day, month, year. 2008 is a leap year and 2009 is not.
    EXPECT_TRUE(isValidDate({29, 2, 2008}));
    EXPECT_FALSE(isValidDate({29, 2, 2009}));
    EXPECT_FALSE(isValidDate({31, 4, 2009}));
    EXPECT_FALSE(isValidDate({0, 1, 2009}));
    EXPECT_FALSE(isValidDate({1, 13, 2009}));
    EXPECT_TRUE(isValidDate({29, 2, 0}));  // 2000
}

TEST(LocaleCDate, ParsesByTheLocalesPictures)
{
    struct Case { Locale *locale; const char *text; int y, m, d; };
    const Case cases[] = {
        {enUS().get(), "July 15, 2009", 2009, 7, 15}, {enUS().get(), "JULY 15, 2009", 2009, 7, 15},
        {enUS().get(), "7/15/2009", 2009, 7, 15}, {enUS().get(), "7/15/09", 2009, 7, 15},
        {enUS().get(), "7/15/75", 1975, 7, 15}, {enUS().get(), "2/29/2008", 2008, 2, 29},
        {enUS().get(), "Wednesday, Jul 15 2009", 2009, 7, 15},
        // Not a month-first date, but the later short picture "yy/MM/dd" reads it.
        {enUS().get(), "15/7/9", 2015, 7, 9},
        {deDE().get(), "15. Juli 2009", 2009, 7, 15}, {deDE().get(), "15.07.2009", 2009, 7, 15},
        {ruRU().get(), "15 июля 2009", 2009, 7, 15}, {ruRU().get(), "15 ИЮЛЯ 2009", 2009, 7, 15},
    };
    // Month names match in any case, and Russian dates are read in the genitive form.
    for (const Case &c : cases) {
        double date = 0;
        com::check(c.locale->LocaleCDate(c.text, &date));
        EXPECT_EQ(date, automationDate(c.y, c.m, c.d)) << c.text;
    }
}

TEST(LocaleCDate, Failures)
{
    struct Case { const char *text; std::int32_t error; };
    const Case cases[] = {
        {"2/29/2009", -2147221503}, {"13/13/13", -2147221503}, {"July", 9}, {"7/15", 9},
        {"7/15/40000", 6}, {"no date", 9},
    };
    for (const Case &c : cases) {
        double date = 0;
        // Texts that fit a picture but name no real day fail with -2147221503 and source "Locale
        // ENU". Too few parts fail with 9, and a year of 40000 fails with 6.
        expectError(enUS()->LocaleCDate(c.text, &date), c.error, c.error == -2147221503 ? "Locale ENU" : "");
    }
    double date = 0;
    expectError(deDE()->LocaleCDate("30.02.2009", &date), -2147221503, "Locale DEU", "Unable to parse date");
}

TEST(LocaleDTime, ReturnsTheZeroDate)
{
    // Pre-set to 1, so the 0.0 result shows the value is written.
    double date = 1;
    com::check(enUS()->LocaleDTime("14:05", &date));
    EXPECT_EQ(date, 0.0);
}

TEST(Basics, InformationReadAsNumbers)
{
    EXPECT_EQ(toInt16("2"), 2);
    EXPECT_EQ(toInt16("-3"), -3);
    // Each of these (empty, non-numeric, trailing letters, a lone minus) throws an AutomationError
    // numbered 13.
    for (const char *bad : {"", "x", "1x", "-"}) {
        try {
            toInt16(bad);
            ADD_FAILURE() << bad;
        } catch (const com::AutomationError &e) {
            EXPECT_EQ(e.number(), 13);
        }
    }
    // Without a limit argument, text is cut to 255.
    EXPECT_EQ(cutToLength(std::string(300, 'a')).size(), 255u);
    // The limit counts characters, not bytes: each € is three bytes in UTF-8, and two of them are
    // kept.
    EXPECT_EQ(cutToLength("€€€", 2), "€€");
}

} // namespace
