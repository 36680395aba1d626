// International, its Locales and the date and time picture collections.
#include "locale/core.h"
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>

using namespace pelvaro;
using pelvaro_test::expectError;
using pelvaro_test::walk;

namespace {

// Shares one International and its Locales across the suite. They are created once with the
// process locale set to "C" and released by hand in TearDownTestSuite, so tests only read them.
class Enumeration : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The string setlocale returns may be overwritten by the next setlocale call, so it is
        // copied into a std::string before switching to "C".
        saved_ = std::setlocale(LC_ALL, nullptr);
        std::setlocale(LC_ALL, "C");
        international_ = com::make<International>(nullptr).detach();
        com::check(international_->get_Locales(&locales_));
    }
    static void TearDownTestSuite()
    {
        // The collection is released before its International, and the saved locale is restored
        // last.
        locales_->Release();
        international_->Release();
        std::setlocale(LC_ALL, saved_.c_str());
    }
    // The key Variant is either a 1-based position or a locale's abbreviation; the tests below use
    // both.
    static com::Ptr<_Locale> item(com::Variant key)
    {
        com::Ptr<_Locale> locale;
        com::check(locales_->get_Item(key, locale.put()));
        return locale;
    }
    static std::int32_t lcidOf(_Locale *locale)
    {
        std::int32_t lcid = 0;
        com::check(locale->get_LCID(&lcid));
        return lcid;
    }
    static std::string saved_;
    static _International *international_;
    static _Locales *locales_;
};
std::string Enumeration::saved_;
_International *Enumeration::international_;
_Locales *Enumeration::locales_;

// Collects every offered LCID first, then checks each case by membership. A failure prints the
// LCID in hex with its reason.
TEST_F(Enumeration, ExcludedAndNonGregorianLocalesAreMissing)
{
    std::set<std::int32_t> offered;
    for (auto &locale : walk<_Locale>(locales_)) offered.insert(lcidOf(locale.get()));
    struct Case { std::int32_t lcid; bool offered; const char *why; };
    const Case cases[] = {
        {0x0404, false, "never offered"}, {0x0405, false, "never offered"}, {0x0804, false, "never offered"},
        {0x042A, false, "never offered"}, {0x041E, false, "Thai Buddhist calendar"},
        {0x0401, false, "Hijri calendar"}, {0x0429, false, "Persian calendar"}, {0x0463, false, "Persian calendar"},
        {0x0009, false, "neutral"}, {0x0409, true, ""}, {0x0407, true, ""}, {0x0C04, true, ""},
        {0x0C01, true, "Arabic with a Gregorian calendar"}, {0x040A, true, ""}, {0x0C0A, true, ""},
    };
    for (const Case &c : cases) EXPECT_EQ(offered.count(c.lcid) == 1, c.offered) << std::hex << c.lcid << " " << c.why;
}

TEST_F(Enumeration, EveryLocaleIsValidAndKeyedByItsAbbreviation)
{
    std::int32_t count = 0;
    com::check(locales_->get_Count(&count));
    auto all = walk<_Locale>(locales_);
    // Positions are 1-based, so position i is element i-1 of the walk. Each locale must also be
    // reachable by its own abbreviation.
    ASSERT_EQ(static_cast<std::size_t>(count), all.size());
    for (std::int32_t i = 1; i <= count; ++i) {
        auto locale = item(com::Variant(i));
        EXPECT_EQ(locale.get(), all[static_cast<std::size_t>(i - 1)].get());
        bool valid = false;
        std::string key;
        com::check(locale->get_isValid(&valid));
        com::check(locale->get_AbbrevLangName(&key));
        EXPECT_TRUE(valid);
        EXPECT_EQ(item(com::Variant(key)).get(), locale.get());
    }
}

TEST_F(Enumeration, KeysIgnoreCase)
{
    auto upper = item(com::Variant("ENU"));
    EXPECT_EQ(item(com::Variant("enu")).get(), upper.get());
    EXPECT_EQ(item(com::Variant("EnU")).get(), upper.get());
    EXPECT_EQ(lcidOf(upper.get()), 0x0409);
    // A double 2.0 and a 16-bit 2 both select position 2.
    EXPECT_EQ(lcidOf(item(com::Variant(2.0)).get()), lcidOf(item(com::Variant(std::int16_t{2})).get()));
}

TEST_F(Enumeration, SystemDefaultFollowsTheProcessLocale)
{
    com::Ptr<_Locale> locale;
    // With the process locale at "C", the default comes back as the very ENU object already held
    // in the collection, not a new one.
    com::check(international_->get_SystemDefault(locale.put()));
    ASSERT_TRUE(locale);
    EXPECT_EQ(locale.get(), item(com::Variant("ENU")).get());
}

// Each International builds its own Locale objects: the pointers differ, while the LCIDs match
// position by position.
TEST_F(Enumeration, TwoInternationalsHoldEqualButDistinctLocales)
{
    auto other = com::make<International>(nullptr);
    com::Ptr<_Locales> locales;
    com::check(other->get_Locales(locales.put()));
    auto mine = walk<_Locale>(locales_), theirs = walk<_Locale>(locales.get());
    ASSERT_EQ(mine.size(), theirs.size());
    for (std::size_t i = 0; i < mine.size(); ++i) {
        EXPECT_NE(mine[i].get(), theirs[i].get());
        EXPECT_EQ(lcidOf(mine[i].get()), lcidOf(theirs[i].get()));
    }
}

TEST_F(Enumeration, DateFormatsHoldShortThenLongPicturesWhenThereAreTwoOrMoreLong)
{
    using Formats = std::vector<std::pair<DTFormatType, std::string>>;
    // Lists (type, picture) pairs in collection order.
    auto formatsOf = [](_Locale *locale) {
        com::Ptr<_DTFormats> dates;
        com::check(locale->get_DateFormats(dates.put()));
        Formats actual;
        for (auto &f : walk<_DTFormat>(dates.get())) {
            DTFormatType type{};
            std::string picture;
            com::check(f->get_DTFType(&type));
            com::check(f->get_DTFormat(&picture));
            actual.emplace_back(type, picture);
        }
        return actual;
    };
    auto timeCountOf = [](_Locale *locale) {
        com::Ptr<_DTFormats> times;
        com::check(locale->get_TimeFormats(times.put()));
        std::int32_t count = 0;
        com::check(times->get_Count(&count));
        return count;
    };
    // ENU has 7 short then 4 long pictures and 4 time formats. DEU has 5 and 2, and IND has 4 and
    // 2.
    const auto S = dtfShortDate, L = dtfLongDate;
    struct Case {
        const char *key;
        Formats dates;
        std::int32_t times;
    };
    const Case cases[] = {
        {"ENU",
         {{S, "M/d/yyyy"}, {S, "M/d/yy"}, {S, "MM/dd/yy"}, {S, "MM/dd/yyyy"}, {S, "yy/MM/dd"}, {S, "yyyy-MM-dd"},
          {S, "dd-MMM-yy"}, {L, "dddd, MMMM d, yyyy"}, {L, "MMMM d, yyyy"}, {L, "dddd, d MMMM, yyyy"},
          {L, "d MMMM, yyyy"}},
         4},
        {"DEU",
         {{S, "dd.MM.yyyy"}, {S, "dd.MM.yy"}, {S, "d.M.yy"}, {S, "d.M.yyyy"}, {S, "yyyy-MM-dd"},
          {L, "dddd, d. MMMM yyyy"}, {L, "d. MMMM yyyy"}},
         2},
        {"IND",
         {{S, "dd/MM/yyyy"}, {S, "dd/MM/yy"}, {S, "d/M/yy"}, {S, "yyyy-MM-dd"}, {L, "dd MMMM yyyy"},
          {L, "dddd, dd MMMM yyyy"}},
         2},
    };
    for (const Case &c : cases) {
        auto locale = item(com::Variant(c.key));
        EXPECT_EQ(formatsOf(locale.get()), c.dates) << c.key;
        EXPECT_EQ(timeCountOf(locale.get()), c.times) << c.key;
    }
    // Every locale: short pictures first, none empty.
    for (auto &locale : walk<_Locale>(locales_)) {
        const Formats dates = formatsOf(locale.get());
        // find_if returns end when there is no long picture, and all_of over an empty range is
        // true, so a locale with only short pictures passes. A short picture after a long one
        // fails.
        const auto firstLong = std::find_if(dates.begin(), dates.end(), [&](const auto &f) { return f.first == L; });
        EXPECT_TRUE(std::all_of(firstLong, dates.end(), [&](const auto &f) { return f.first == L; }))
            << std::hex << lcidOf(locale.get());
        EXPECT_TRUE(std::none_of(dates.begin(), dates.end(), [](const auto &f) { return f.second.empty(); }))
            << std::hex << lcidOf(locale.get());
    }
}

// The rule itself, on enumerations no installed locale gives: a single
// long-date picture is left out, two are kept.
TEST(DateFormatList, ASingleLongDatePictureIsLeftOut)
{
    using Formats = std::vector<std::pair<DTFormatType, std::string>>;
    struct Case {
        std::vector<std::string> shorts, longs;
        Formats expected;
    };
    // Traced cases: one long picture with one short gives only the short. Two long with one short
    // keep all three. No shorts and one long give an empty list. No shorts and two long give both
    // longs.
    const Case cases[] = {
        {{"", "d/M/y"}, {"", "d MMMM y"}, {{dtfShortDate, "d/M/y"}}},
        {{"", "d/M/y"}, {"", "d MMMM y", "dddd d MMMM y"},
         {{dtfShortDate, "d/M/y"}, {dtfLongDate, "d MMMM y"}, {dtfLongDate, "dddd d MMMM y"}}},
        {{""}, {"", "d MMMM y"}, {}},
        {{""}, {"", "a", "b"}, {{dtfLongDate, "a"}, {dtfLongDate, "b"}}},
    };
    for (const Case &c : cases) {
        PublicVars::Buffers b;
        b.ShortDatePictures = c.shorts;
        b.LongDatePictures = c.longs;
        // Element 0 of each vector is an unused "" placeholder, so a count is size minus one: {"",
        // "d/M/y"} gives ShortDateCount 1.
        b.ShortDateCount = static_cast<std::int16_t>(c.shorts.size() - 1);
        b.LongDateCount = static_cast<std::int16_t>(c.longs.size() - 1);
        EXPECT_EQ(PublicVars::dateFormatList(b), c.expected) << c.longs.size() - 1 << " long";
    }
}

TEST_F(Enumeration, DateFormatsIsTheStoredCollection)
{
    auto locale = item(com::Variant("ENU"));
    com::Ptr<_DTFormats> a, b;
    com::check(locale->get_DateFormats(a.put()));
    com::check(locale->get_DateFormats(b.put()));
    EXPECT_EQ(a.get(), b.get());
    std::int32_t count = 0;
    com::check(a->get_Count(&count));
    // The same 7 short and 4 long pictures as in the ENU case above.
    EXPECT_EQ(count, 7 + 4);
}

// ------------------------------------------------------------ collection errors

com::Ptr<Locales> germanEnglishFrench()
{
    auto locales = com::make<Locales>(nullptr);
    // Primary languages 7, 9 and 12 with sub-language 1 are added in this order, so they take
    // positions 1 to 3. The removal test shows ENU second and FRA third.
    for (int primary : {7, 9, 12}) {
        auto locale = com::make<Locale>(nullptr);
        locale->Init(primary, 1);
        com::check(locales->AddObj(locale.get()));
    }
    return locales;
}

TEST(Collections, PositionsAndKeysThatAreNotThere)
{
    auto locales = germanEnglishFrench();
    struct Case { com::Variant key; std::int32_t error; };
    // Positions 0 and 4 lie outside 1 to 3, and -1.0 is negative: each gives error 9. Unknown
    // text, an empty string and an empty Variant miss as keys with 5. Get and Remove report alike.
    const Case cases[] = {
        {com::Variant(std::int32_t{0}), 9}, {com::Variant(std::int32_t{4}), 9}, {com::Variant(-1.0), 9},
        {com::Variant("XYZ"), 5}, {com::Variant(""), 5}, {com::Variant(), 5},
    };
    for (const Case &c : cases) {
        com::Ptr<_Locale> out;
        expectError(locales->get_Item(c.key, out.put()), c.error);
        expectError(locales->Remove(c.key), c.error);
    }
    // Built from the same primary and sub-language, it carries the key ENU, which the collection
    // already holds.
    auto again = com::make<Locale>(nullptr);
    again->Init(9, 1);
    expectError(locales->AddObj(again.get()), 457);
    expectError(locales->AddObj(nullptr), 91);
}

TEST(Collections, RemoveMovesLaterElementsUp)
{
    auto locales = germanEnglishFrench();
    // Removal by key ignores case, as lookup does.
    com::check(locales->Remove(com::Variant("enu")));
    std::int32_t count = 0;
    com::check(locales->get_Count(&count));
    EXPECT_EQ(count, 2);
    com::Ptr<_Locale> second;
    // After the removal, FRA has moved up from position 3 to 2.
    com::check(locales->get_Item(com::Variant(std::int32_t{2}), second.put()));
    std::string key;
    com::check(second->get_AbbrevLangName(&key));
    EXPECT_EQ(key, "FRA");
    com::Ptr<_Locale> gone;
    expectError(locales->get_Item(com::Variant("ENU"), gone.put()), 5);
    com::check(locales->Remove(com::Variant(std::int32_t{1})));
    com::check(locales->get_Count(&count));
    EXPECT_EQ(count, 1);
}

TEST(Collections, DTFormatsAddReturnsTheFormatAndHasNoKeys)
{
    auto formats = com::make<DTFormats>(nullptr);
    auto format = com::make<DTFormat>(nullptr);
    DTFormatType type = dtfTime;
    std::string picture = "x";
    // The outputs are pre-set to other values, so the checks prove a new DTFormat reports long
    // date and an empty picture.
    com::check(format->get_DTFType(&type));
    com::check(format->get_DTFormat(&picture));
    EXPECT_EQ(type, dtfLongDate);
    EXPECT_EQ(picture, "");
    com::check(format->put_DTFType(dtfTime));
    com::check(format->put_DTFormat("HH:mm"));
    com::Ptr<_DTFormat> added;
    com::check(formats->Add(format.get(), added.put()));
    EXPECT_EQ(added.get(), static_cast<_DTFormat *>(format.get()));
    com::Ptr<_DTFormat> first;
    com::check(formats->get_Item(com::Variant(std::int32_t{1}), first.put()));
    com::check(first->get_DTFormat(&picture));
    EXPECT_EQ(picture, "HH:mm");
    // DTFormats has no keys, so even the stored picture used as text misses with 5. With one
    // element, position 2 fails with 9.
    expectError(formats->get_Item(com::Variant("HH:mm"), first.put()), 5);
    expectError(formats->get_Item(com::Variant(std::int32_t{2}), first.put()), 9);
}

TEST(Collections, LocaleThatIsNotInstalledHasNoPictureCollections)
{
    auto locale = com::make<Locale>(nullptr);
    // Sub-language 0 gives a locale that is not installed: no picture collections, not valid, and
    // an empty abbreviation. The outputs are pre-set to show they are overwritten.
    locale->Init(9, 0);
    com::Ptr<_DTFormats> dates, times;
    com::check(locale->get_DateFormats(dates.put()));
    com::check(locale->get_TimeFormats(times.put()));
    EXPECT_FALSE(dates);
    EXPECT_FALSE(times);
    bool valid = true;
    com::check(locale->get_isValid(&valid));
    EXPECT_FALSE(valid);
    std::string key = "x";
    com::check(locale->get_AbbrevLangName(&key));
    EXPECT_EQ(key, "");
}

TEST(Collections, EnumeratorSkipsResetsAndClones)
{
    auto locales = germanEnglishFrench();
    com::Ptr<com::IUnknown> unknown;
    com::check(locales->get_NewEnum(unknown.put()));
    auto e = unknown.as<com::IEnumVariant>();
    ASSERT_TRUE(e);
    // Over three elements, Skip(2) leaves one. The clone starts at that position, so Next(3)
    // fetches 1 and returns S_FALSE. After Reset all 3 come back with S_OK, and skipping past the
    // end gives S_FALSE.
    EXPECT_EQ(e->Skip(2), com::S_OK);
    com::Ptr<com::IEnumVariant> clone;
    com::check(e->Clone(clone.put()));
    com::Variant v[3];
    std::uint32_t fetched = 0;
    EXPECT_EQ(clone->Next(3, v, &fetched), com::S_FALSE);
    EXPECT_EQ(fetched, 1u);
    com::check(e->Reset());
    EXPECT_EQ(e->Next(3, v, &fetched), com::S_OK);
    EXPECT_EQ(fetched, 3u);
    EXPECT_EQ(e->Skip(1), com::S_FALSE);
}

} // namespace
