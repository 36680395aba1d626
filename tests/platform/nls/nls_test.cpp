/*
 * Checks a locale layer that answers Windows-style national-language calls for locale identifiers.
 * It covers which identifiers are installed, per-locale info strings, date and time pictures
 * handed to callbacks, date and time formatting, case mapping, comparison, the process default
 * locale, number settings, and turning ICU patterns into Windows pictures. The enumeration
 * callbacks append to the shared collected vector, so each check clears it first. One test changes
 * the process locale with setlocale and puts it back before asserting.
 */
#include "platform/nls/nls.h"
#include "platform/nls/pictures.h"

#include <gtest/gtest.h>

#include <clocale>
#include <set>

using namespace ravo::nls;

namespace {

constexpr Lcid kEnUS = 0x0409, kDeDE = 0x0407, kRuRU = 0x0419, kTrTR = 0x041F;

// Only the date and clock fields are set. The time tests pass zeros for the date, and the date
// tests leave the clock at midnight.
SystemTime day(int y, int m, int d, int h = 0, int mi = 0, int s = 0)
{
    SystemTime t;
    t.year = y;
    t.month = m;
    t.day = d;
    t.hour = h;
    t.minute = mi;
    t.second = s;
    return t;
}

TEST(NlsInstalled, AnswersByIdentifier)
{
    struct Case { Lcid lcid; bool installed; };
    const Case cases[] = {
        {kEnUS, true}, {kDeDE, true}, {0x0C0A, true}, {0x040A, true}, {0x0421, true},
        {0x0009, false},  // neutral English
        {0x0400, false}, {0x0800, false}, {0x0000, false},
        {0x0804, false},  // ICU has no data under the id it maps this one to
        {0x1809 + 0x10000, false}, {0x7C09, false},
    };
    // A language-only id such as 0x0009, zero, an id with bits above the low 16, and the other ids
    // marked false must all be refused.
    for (const Case &c : cases) EXPECT_EQ(isValidLocale(c.lcid, LCID_INSTALLED), c.installed) << std::hex << c.lcid;
    // With flags 0 even an installed locale is refused.
    EXPECT_FALSE(isValidLocale(kEnUS, 0));
}

TEST(NlsInstalled, AboutOneHundredNinetyWithUniqueAbbreviations)
{
    std::set<std::string> abbreviations;
    int installed = 0;
    // Walks every known id and counts the installed ones. Each must have a three-letter
    // abbreviation that no other installed locale shares, and the count must fall between 180 and
    // 200.
    for (Lcid id : knownLcids()) {
        if (!isValidLocale(id, LCID_INSTALLED)) continue;
        ++installed;
        auto abbrev = localeInfo(id, LOCALE_SABBREVLANGNAME);
        ASSERT_TRUE(abbrev);
        EXPECT_EQ(abbrev->size(), 3u);
        EXPECT_TRUE(abbreviations.insert(*abbrev).second) << *abbrev;
    }
    EXPECT_GE(installed, 180);
    EXPECT_LE(installed, 200);
}

TEST(NlsInfo, EnglishUnitedStatesAsWindowsHasIt)
{
    struct Case { std::uint32_t code; const char *text; };
    const Case cases[] = {
        {LOCALE_SLANGUAGE, "English (United States)"}, {LOCALE_SABBREVLANGNAME, "ENU"},
        {LOCALE_SENGLANGUAGE, "English"}, {LOCALE_SNATIVELANGNAME, "English"},
        {LOCALE_SNATIVECTRYNAME, "United States"}, {LOCALE_SCURRENCY, "$"}, {LOCALE_SINTLSYMBOL, "USD"},
        {LOCALE_SDECIMAL, "."}, {LOCALE_STHOUSAND, ","}, {LOCALE_SGROUPING, "3;0"}, {LOCALE_IDIGITS, "2"},
        {LOCALE_ILZERO, "1"}, {LOCALE_ICURRENCY, "0"}, {LOCALE_INEGCURR, "0"},
        {LOCALE_SSHORTDATE, "M/d/yyyy"}, {LOCALE_SLONGDATE, "dddd, MMMM d, yyyy"},
        {LOCALE_STIMEFORMAT, "h:mm:ss tt"}, {LOCALE_SDAYNAME1, "Monday"}, {LOCALE_SDAYNAME1 + 6, "Sunday"},
        {LOCALE_SABBREVDAYNAME1, "Mon"}, {LOCALE_SMONTHNAME1, "January"},
        {LOCALE_SABBREVMONTHNAME1 + 11, "Dec"}, {LOCALE_S1159, "AM"}, {LOCALE_ICALENDARTYPE, "1"},
    };
    for (const Case &c : cases) EXPECT_EQ(localeInfo(kEnUS, c.code).value_or("<none>"), c.text) << std::hex << c.code;
    // An unknown info code and a language-only id both give an empty optional rather than an empty
    // string.
    EXPECT_FALSE(localeInfo(kEnUS, 0x9999));
    EXPECT_FALSE(localeInfo(0x0009, LOCALE_SLANGUAGE));
}

TEST(NlsInfo, GermanHasItsOwnSeparatorsAndLayouts)
{
    struct Case { std::uint32_t code; const char *text; };
    const Case cases[] = {
        {LOCALE_SLANGUAGE, "German (Germany)"}, {LOCALE_SABBREVLANGNAME, "DEU"},
        {LOCALE_SNATIVELANGNAME, "Deutsch"}, {LOCALE_SDECIMAL, ","}, {LOCALE_STHOUSAND, "."},
        {LOCALE_SCURRENCY, "€"}, {LOCALE_SINTLSYMBOL, "EUR"}, {LOCALE_ICURRENCY, "3"}, {LOCALE_INEGCURR, "8"},
        {LOCALE_SSHORTDATE, "dd.MM.yyyy"}, {LOCALE_SDAYNAME1, "Montag"}, {LOCALE_SMONTHNAME1 + 2, "März"},
    };
    for (const Case &c : cases) EXPECT_EQ(localeInfo(kDeDE, c.code).value_or("<none>"), c.text) << std::hex << c.code;
}

TEST(NlsInfo, CalendarTypeFollowsTheDefaultCalendar)
{
    struct Case { Lcid lcid; const char *type; };
    const Case cases[] = {{kEnUS, "1"}, {0x041E, "7"}, {0x0429, "22"}, {0x0401, "23"}, {0x0C01, "1"}};
    // Each locale reports the number of its own default calendar, so the expected type differs
    // between these ids.
    for (const Case &c : cases)
        EXPECT_EQ(localeInfo(c.lcid, LOCALE_ICALENDARTYPE).value_or(""), c.type) << std::hex << c.lcid;
}

// Both callbacks append here and the vector keeps its contents across calls, so every enumeration
// below clears it first.
std::vector<std::string> collected;
// Returning 1 lets the enumeration go on to the next picture.
int collect(const char *picture)
{
    collected.emplace_back(picture);
    return 1;
}
// Returning 0 stops the enumeration after the first picture. The DATE_SHORTDATE check relies on
// this, and the call still reports success.
int collectOne(const char *picture)
{
    collected.emplace_back(picture);
    return 0;
}

TEST(NlsEnumeration, DeliversWindowsPicturesInOrderAndStopsOnRequest)
{
    collected.clear();
    ASSERT_TRUE(enumDateFormats(collect, kEnUS, DATE_LONGDATE));
    EXPECT_EQ(collected, (std::vector<std::string>{"dddd, MMMM d, yyyy", "MMMM d, yyyy", "dddd, d MMMM, yyyy",
                                                   "d MMMM, yyyy"}));
    collected.clear();
    ASSERT_TRUE(enumTimeFormats(collect, kEnUS, 0));
    EXPECT_EQ(collected.front(), "h:mm:ss tt");
    collected.clear();
    ASSERT_TRUE(enumDateFormats(collectOne, kEnUS, DATE_SHORTDATE));
    EXPECT_EQ(collected, std::vector<std::string>{"M/d/yyyy"});
    // Flags of 3 and a language-only id both make the enumeration fail.
    EXPECT_FALSE(enumDateFormats(collect, kEnUS, 3));
    EXPECT_FALSE(enumDateFormats(collect, 0x0009, DATE_SHORTDATE));
}

TEST(NlsFormat, DatePictures)
{
    struct Case { Lcid lcid; std::uint32_t flags; const char *picture; SystemTime date; const char *text; };
    // Flags 0 with no picture give the short date. With "d/M/y yy", 1 March 2005 gives 1/3/5 05:
    // one-letter codes drop leading zeros and yy keeps two digits. Quoted text is literal, a
    // doubled quote prints one quote, and hh:mm in a date picture stays as written. The Russian
    // cases expect one month form beside a day number and another beside a year.
    const SystemTime july15 = day(2009, 7, 15);
    const Case cases[] = {
        {kEnUS, 0, nullptr, july15, "7/15/2009"},
        {kEnUS, DATE_SHORTDATE, nullptr, july15, "7/15/2009"},
        {kEnUS, DATE_LONGDATE, nullptr, july15, "Wednesday, July 15, 2009"},
        {kEnUS, 0, "dd MMM", july15, "15 Jul"},
        {kEnUS, 0, "d/M/y yy", day(2005, 3, 1), "1/3/5 05"},
        {kEnUS, 0, "ddd d", july15, "Wed 15"},
        {kEnUS, 0, "'day' d 'of' MMMM", july15, "day 15 of July"},
        {kEnUS, 0, "d''M", july15, "15'7"},
        {kEnUS, 0, "g yyyy hh:mm", july15, "AD 2009 hh:mm"},
        {kDeDE, DATE_LONGDATE, nullptr, july15, "Mittwoch, 15. Juli 2009"},
        {kDeDE, 0, nullptr, day(2008, 2, 29), "29.02.2008"},
        {kRuRU, 0, "d MMMM", day(1999, 1, 21), "21 января"},  // genitive next to a day number
        {kRuRU, 0, "MMMM yyyy", day(1999, 1, 21), "январь 1999"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatDate(c.lcid, c.flags, c.date, c.picture).value_or("<failed>"), c.text)
            << (c.picture ? c.picture : "(own)");
}

TEST(NlsFormat, RefusesWhatWindowsRefuses)
{
    // Refused in turn: the year 1600, 29 February of a non-leap year, a picture given together
    // with DATE_LONGDATE, hour 24, and a language-only id.
    EXPECT_FALSE(formatDate(kEnUS, 0, day(1600, 12, 31), nullptr));
    EXPECT_FALSE(formatDate(kEnUS, 0, day(2009, 2, 29), nullptr));
    EXPECT_FALSE(formatDate(kEnUS, DATE_LONGDATE, day(2009, 1, 1), "d"));
    EXPECT_FALSE(formatTime(kEnUS, 0, day(0, 0, 0, 24, 0, 0), nullptr));
    EXPECT_FALSE(formatDate(0x0009, 0, day(2009, 1, 1), nullptr));
}

TEST(NlsFormat, TimePictures)
{
    struct Case { Lcid lcid; const char *picture; SystemTime time; const char *text; };
    const Case cases[] = {
        {kEnUS, nullptr, day(0, 0, 0, 14, 5, 9), "2:05:09 PM"},
        {kEnUS, nullptr, day(0, 0, 0, 0, 0, 0), "12:00:00 AM"},
        {kEnUS, "HH:mm t", day(0, 0, 0, 9, 30, 0), "09:30 A"},
        {kEnUS, "H 'h' m d", day(0, 0, 0, 9, 3, 0), "9 h 3 d"},
        {kDeDE, nullptr, day(0, 0, 0, 14, 5, 9), "14:05:09"},
    };
    // Midnight prints as 12 AM. A single t gives the marker's first letter, HH pads the 24-hour
    // value, and d in a time picture stays literal.
    for (const Case &c : cases)
        EXPECT_EQ(formatTime(c.lcid, 0, c.time, c.picture).value_or("<failed>"), c.text);
}

TEST(NlsCase, MapsByTheLocaleAndMayGrow)
{
    struct Case { Lcid lcid; std::uint32_t flags; const char *in; const char *out; };
    const Case cases[] = {
        {kDeDE, LCMAP_UPPERCASE, "straße", "STRASSE"},
        {kTrTR, LCMAP_UPPERCASE, "i", "İ"},
        {kEnUS, LCMAP_UPPERCASE, "i", "I"},
        {kEnUS, LCMAP_LOWERCASE, "ÄBC", "äbc"},
        {kEnUS, LCMAP_UPPERCASE, "", ""},
    };
    for (const Case &c : cases) EXPECT_EQ(mapString(c.lcid, c.flags, c.in).value_or("<failed>"), c.out);
    // With flags 0 the mapping fails.
    EXPECT_FALSE(mapString(kEnUS, 0, "a"));
}

TEST(NlsCompare, CaseCountsUnlessIgnored)
{
    EXPECT_EQ(compareString(kEnUS, 0, "a", "B"), CSTR_LESS_THAN);
    // Lower case sorts before upper case unless NORM_IGNORECASE is given.
    EXPECT_EQ(compareString(kEnUS, 0, "a", "A"), CSTR_LESS_THAN);
    EXPECT_EQ(compareString(kEnUS, NORM_IGNORECASE, "a", "A"), CSTR_EQUAL);
    EXPECT_EQ(compareString(kEnUS, 0, "b", "a"), CSTR_GREATER_THAN);
    // An unsupported flag or a language-only id gives 0 instead of a CSTR result.
    EXPECT_EQ(compareString(kEnUS, 2, "a", "b"), 0);
    EXPECT_EQ(compareString(0x0009, 0, "a", "b"), 0);
}

TEST(NlsDefault, ProcessLocaleNames)
{
    struct Case { const char *name; Lcid lcid; };
    // The codeset after the dot and the modifier after @ play no part. A bare language maps to the
    // id given here. C, POSIX, an empty name and an unknown name all fall back to English (United
    // States).
    const Case cases[] = {
        {"C", kEnUS}, {"POSIX", kEnUS}, {"C.UTF-8", kEnUS}, {"", kEnUS}, {"de_DE.UTF-8", kDeDE},
        {"de_AT@euro", 0x0C07}, {"en_GB.ISO-8859-1", 0x0809}, {"fr", 0x040C}, {"pt_PT", 0x0816},
        {"id_ID.UTF-8", 0x0421}, {"xx_YY", kEnUS},
    };
    for (const Case &c : cases) EXPECT_EQ(lcidFromPosixName(c.name), c.lcid) << c.name;
}

TEST(NlsDefault, CLocaleMeansEnglishUnitedStates)
{
    // A later setlocale call can overwrite the string that setlocale returns, so the name is
    // copied before the locale changes.
    std::string saved = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(systemDefaultLcid(), kEnUS);
    NumberSettings s = userNumberSettings();
    // The saved locale is restored as soon as both values are read, before any check runs.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(s.decimalSeparator, ".");
    EXPECT_EQ(s.groupSeparator, ",");
    EXPECT_EQ(s.grouping, std::vector<int>{3});
}

TEST(NlsDefault, NumberSettingsPerLocale)
{
    struct Case { Lcid lcid; const char *decimal; const char *group; std::vector<int> grouping; };
    const Case cases[] = {
        {kEnUS, ".", ",", {3}}, {kDeDE, ",", ".", {3}}, {0x4009, ".", ",", {3, 2}}, {0x0009, ".", ",", {3}},
    };
    for (const Case &c : cases) {
        NumberSettings s = numberSettings(c.lcid);
        EXPECT_EQ(s.decimalSeparator, c.decimal);
        EXPECT_EQ(s.groupSeparator, c.group);
        EXPECT_EQ(s.grouping, c.grouping);
        // Every one of these writes a minus before the number, with a zero before ".5".
        EXPECT_EQ(s.negativeNumber, 1);
        EXPECT_EQ(s.negativeSign, "-");
        EXPECT_TRUE(s.leadingZero);
    }
    // negativeNumber 1 matches the LOCALE_INEGNUMBER string for the same locale.
    EXPECT_EQ(localeInfo(kEnUS, LOCALE_INEGNUMBER), "1");
    EXPECT_EQ(localeInfo(kEnUS, LOCALE_SNEGATIVESIGN), "-");
}

TEST(NlsPictures, IcuPatternsBecomeWindowsPictures)
{
    struct Case { const char *pattern; const char *picture; };
    const Case cases[] = {
        {"h:mm:ss a", "h:mm:ss tt"},
        {"EEEE, MMMM d, y", "dddd, MMMM d, yyyy"},
        {"dd/MM/yy", "dd/MM/yy"},
        {"d 'de' MMMM 'de' y", "d' de 'MMMM' de 'yyyy"},
        {"HH:mm:ss zzzz", "HH:mm:ss"},
        {"y年M月d日EEEE", "yyyy年M月d日dddd"},
        {"HH 'h' mm", "HH' h 'mm"},
        {"d MMM ''yy", "d MMM ''yy"},
    };
    // ICU a becomes tt, EEEE becomes dddd and a lone y becomes yyyy. Quoting around a literal is
    // rewritten so the spaces sit inside the quotes, as in d' de 'MMMM. A zone field is dropped
    // together with the space before it, and a doubled quote passes through unchanged.
    for (const Case &c : cases) EXPECT_EQ(detail::pictureFromIcuPattern(c.pattern), c.picture) << c.pattern;
}

} // namespace
