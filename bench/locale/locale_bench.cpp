// Creating International and formatting amounts, each next to ICU doing the
// comparable work directly.
#include "locale/core.h"

#include <benchmark/benchmark.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <memory>
#include <random>

namespace {

// Ten thousand amounts from -10,000,000 to 1,000,000,000, rounded to cents, drawn from a fixed
// seed so both formatting benchmarks and every run see the same values.
std::vector<double> amounts()
{
    std::mt19937 random(42);
    std::uniform_real_distribution<double> value(-1e7, 1e9);
    std::vector<double> out(10000);
    for (double &a : out) a = std::round(value(random) * 100) / 100;
    return out;
}

void warmUp()
{
    // Creates one International once per process, so its one-time startup cost stays out of every
    // timed loop that calls this.
    static bool done = [] {
        com::make<pelvaro::International>(nullptr);
        return true;
    }();
    (void)done;
}

void BM_CreateInternational(benchmark::State &state)
{
    warmUp();
    for (auto _ : state) {
        auto international = com::make<pelvaro::International>(nullptr);
        benchmark::DoNotOptimize(international.get());
    }
}
BENCHMARK(BM_CreateInternational)->Unit(benchmark::kMicrosecond);

// What a direct caller would create instead: one currency formatter.
void BM_IcuCreateCurrencyFormatter(benchmark::State &state)
{
    for (auto _ : state) {
        UErrorCode status = U_ZERO_ERROR;
        // A fresh formatter per iteration, the direct counterpart of creating International each
        // time.
        std::unique_ptr<icu::NumberFormat> f(icu::NumberFormat::createCurrencyInstance(icu::Locale("en_US"), status));
        benchmark::DoNotOptimize(f.get());
    }
}
BENCHMARK(BM_IcuCreateCurrencyFormatter)->Unit(benchmark::kMicrosecond);

void BM_FormatCurrency10000(benchmark::State &state)
{
    warmUp();
    auto locale = com::make<pelvaro::Locale>(nullptr);
    locale->Init(0x09, 1);
    const auto values = amounts();
    // One output string reused across all calls.
    std::string text;
    for (auto _ : state) {
        for (double v : values) {
            locale->FormatCurrency(v, true, true, &text);
            benchmark::DoNotOptimize(text.data());
        }
    }
    // Items are amounts formatted, 10,000 per iteration.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_FormatCurrency10000)->Unit(benchmark::kMillisecond);

void BM_IcuFormatCurrency10000(benchmark::State &state)
{
    UErrorCode status = U_ZERO_ERROR;
    // One formatter kept for the whole run, created outside the timed loop.
    std::unique_ptr<icu::NumberFormat> f(icu::NumberFormat::createCurrencyInstance(icu::Locale("en_US"), status));
    const auto values = amounts();
    std::string text;
    for (auto _ : state) {
        for (double v : values) {
            icu::UnicodeString s;
            f->format(v, s);
            // Cleared first because toUTF8String appends to the string it is given.
            text.clear();
            s.toUTF8String(text);
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_IcuFormatCurrency10000)->Unit(benchmark::kMillisecond);

} // namespace

// Supplies main for this benchmark program.
BENCHMARK_MAIN();
