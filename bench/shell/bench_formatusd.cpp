// FormatUSD builds a new International (and so enumerates every locale) for
// each amount it formats; next to it, FormatCurrency on one kept en-US Locale.

#include "app/shell/validasi.h"
#include "locale/pelvaro.h"
#include "tests/support/temp_store.h"

#include <QLineEdit>
#include <benchmark/benchmark.h>

#include <clocale>
#include <string>

namespace {

// The locale library registered in a store of the benchmark's own.
void registerPelvaro()
{
    static ravo::testing::TempRegistrationStore store;
    static const bool done = [] {
        std::setlocale(LC_NUMERIC, "C");
        return com::succeeded(store.registerLibrary(PELVARO_PATH));
    }();
    if (!done)
        std::abort();
}

void BM_FormatUSD_NewInternationalPerCall(benchmark::State &state)
{
    registerPelvaro();
    QLineEdit box;
    for (auto _ : state) {
        box.setText(QStringLiteral("1234567"));
        if (!ravo::FormatUSD(&box))
            state.SkipWithError("FormatUSD failed");
        benchmark::DoNotOptimize(box.text());
    }
}
BENCHMARK(BM_FormatUSD_NewInternationalPerCall)->Unit(benchmark::kMicrosecond);

void BM_FormatCurrency_KeptLocale(benchmark::State &state)
{
    registerPelvaro();
    auto international = com::create<pelvaro::_International>(pelvaro::CLSID_International);
    com::Ptr<pelvaro::_Locales> locales;
    com::check(international->get_Locales(locales.put()));
    com::Ptr<pelvaro::_Locale> english;
    com::check(locales->get_Item(com::Variant(std::string("ENU")), english.put()));
    std::string text;
    for (auto _ : state) {
        com::check(english->FormatCurrency(1234567.0, true, true, &text));
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FormatCurrency_KeptLocale)->Unit(benchmark::kMicrosecond);

} // namespace
