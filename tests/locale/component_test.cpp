// The library as the program meets it: registered in a registration store
// and created by class id, without linking it.
#include "locale/pelvaro.h"
#include "support.h"
#include "tests/support/temp_store.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>

using namespace pelvaro;
using pelvaro_test::expectError;
using pelvaro_test::walk;

namespace {

// Registers the library in a temporary registration store once for the suite, so the tests create
// objects by class or program id without linking it. TearDownTestSuite destroys the store.
class PelvaroComponent : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        store_ = std::make_unique<ravo::testing::TempRegistrationStore>();
        ASSERT_EQ(store_->registerLibrary(PELVARO_PATH), com::S_OK);
    }
    static void TearDownTestSuite() { store_.reset(); }
    static inline std::unique_ptr<ravo::testing::TempRegistrationStore> store_;
};

// Scans every locale by full name. When several match, the last one wins; when none matches, the
// result is null.
com::Ptr<_Locale> englishUnitedStates(_International *international)
{
    com::Ptr<_Locales> locales;
    com::check(international->get_Locales(locales.put()));
    com::Ptr<_Locale> found;
    for (auto &locale : walk<_Locale>(locales.get())) {
        std::string name;
        com::check(locale->get_FullName(&name));
        if (name == "English (United States)") found = locale;
    }
    return found;
}

TEST_F(PelvaroComponent, CreatedByClassIdFormatsUsDollars)
{
    auto international = com::create<_International>(CLSID_International);
    ASSERT_TRUE(international);
    auto locale = englishUnitedStates(international.get());
    ASSERT_TRUE(locale);
    std::int32_t lcid = 0;
    com::check(locale->get_LCID(&lcid));
    EXPECT_EQ(lcid, 0x0409);
    std::string text;
    // With grouping and the symbol on, 1234567 gets commas every three digits and two decimals.
    // Negatives go in parentheses.
    com::check(locale->FormatCurrency(1234567, true, true, &text));
    EXPECT_EQ(text, "$1,234,567.00");
    com::check(locale->FormatCurrency(-1234.5, true, true, &text));
    EXPECT_EQ(text, "($1,234.50)");
}

TEST_F(PelvaroComponent, WalksAboutOneHundredNinetyLocalesInOrderWithOneUsEnglish)
{
    auto international = com::create<_International>(ProgID_International);
    com::Ptr<_Locales> locales;
    com::check(international->get_Locales(locales.put()));
    auto all = walk<_Locale>(locales.get());
    EXPECT_GE(all.size(), 175u);
    EXPECT_LE(all.size(), 195u);
    int usEnglish = 0;
    std::int32_t previous = -1;
    for (auto &locale : all) {
        std::int32_t lcid = 0;
        std::string name;
        com::check(locale->get_LCID(&lcid));
        com::check(locale->get_FullName(&name));
        // The low 10 bits are the primary language and the rest the sub-language: 0x0409 gives 9 *
        // 1024 + 1 = 9217, and 0x0C04 gives 4 * 1024 + 3 = 4099. Strictly increasing also means no
        // LCID repeats.
        std::int32_t order = (lcid & 0x3FF) * 1024 + (lcid >> 10);  // primary first, then sub
        EXPECT_GT(order, previous);
        previous = order;
        usEnglish += name == "English (United States)";
    }
    EXPECT_EQ(usEnglish, 1);
}

TEST_F(PelvaroComponent, ErrorsCrossTheBoundaryWithNumberSourceAndText)
{
    auto international = com::create<_International>(CLSID_International);
    auto locale = englishUnitedStates(international.get());
    ASSERT_TRUE(locale);
    std::string text;
    // The number, the source and the description must all survive the call. 2009 has no 29
    // February, so that date fails to parse.
    expectError(locale->GetDayName(8, false, &text), -2147221504, "Locale", "Day index out of range (1-7 only)");
    double date = 0;
    expectError(locale->LocaleCDate("2/29/2009", &date), -2147221503, "Locale ENU", "Unable to parse date");
    com::Ptr<_Locales> locales;
    com::check(international->get_Locales(locales.put()));
    com::Ptr<_Locale> none;
    expectError(locales->get_Item(com::Variant(std::int32_t{0}), none.put()), 9);
}

TEST_F(PelvaroComponent, CanUnloadOnlyWhenNoObjectIsAlive)
{
    auto international = com::create<_International>(CLSID_International);
    com::Ptr<_Locales> locales;
    com::check(international->get_Locales(locales.put()));
    international.reset();
    // dlopen on the already loaded library returns it with a raised reference count, which dlclose
    // below gives back.
    void *library = dlopen(PELVARO_PATH, RTLD_NOW);
    ASSERT_TRUE(library);
    auto canUnloadNow = reinterpret_cast<com::DllCanUnloadNowFn>(dlsym(library, "DllCanUnloadNow"));
    ASSERT_TRUE(canUnloadNow);
    // The Locales collection alone keeps the library busy after its International is gone.
    EXPECT_EQ(canUnloadNow(), com::S_FALSE);
    locales.reset();
    EXPECT_EQ(canUnloadNow(), com::S_OK);
    dlclose(library);
}

TEST_F(PelvaroComponent, OnlyInternationalIsCreatable)
{
    com::Ptr<_Locale> locale;
    // The output pointer must stay null when creation fails.
    EXPECT_TRUE(com::failed(com::createInstance(CLSID_Locale, _Locale::IID, locale.putVoid())));
    EXPECT_FALSE(locale);
}

} // namespace
