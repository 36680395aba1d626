// FormatUSD on a box, as the proposal list calls it for every amount; next to
// it, FormatCurrency on one kept en-US Locale, and ICU's kept currency
// formatter, which FormatUSD should stay within three times of.

#include "app/shell/validasi.h"
#include "locale/pelvaro.h"
#include "tests/support/temp_store.h"

#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <clocale>
#include <memory>
#include <optional>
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

void BM_FormatUSD(benchmark::State &state)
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
BENCHMARK(BM_FormatUSD)->Unit(benchmark::kMicrosecond);

// What FormatUSD does apart from reading and writing the box: most of the
// time above is the box laying out its new text.
void BM_usdText(benchmark::State &state)
{
    registerPelvaro();
    const QString amount = QStringLiteral("1234567");
    for (auto _ : state) {
        std::optional<QString> text = ravo::usdText(amount);
        if (!text)
            state.SkipWithError("usdText failed");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_usdText)->Unit(benchmark::kMicrosecond);

void BM_QLineEditSetText(benchmark::State &state)
{
    QLineEdit box;
    bool odd = false;
    for (auto _ : state) {
        box.setText(odd ? QStringLiteral("1234567") : QStringLiteral("$1,234,567.00"));
        odd = !odd;
    }
}
BENCHMARK(BM_QLineEditSetText)->Unit(benchmark::kMicrosecond);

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

void BM_IcuCurrency_KeptFormatter(benchmark::State &state)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> usd(icu::NumberFormat::createCurrencyInstance(icu::Locale("en_US"), status));
    if (U_FAILURE(status)) {
        state.SkipWithError("no ICU currency formatter");
        return;
    }
    for (auto _ : state) {
        icu::UnicodeString text;
        usd->format(1234567.0, text);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_IcuCurrency_KeptFormatter)->Unit(benchmark::kMicrosecond);

} // namespace
