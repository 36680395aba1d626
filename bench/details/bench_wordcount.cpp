// The editor recounts its text at every keystroke: the count of a long text
// next to a plain split of the same text at blanks.

#include "app/details/wordcount.h"

#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

// About 250,000 characters of words, blanks, line breaks and hyphens at line
// ends.
const QString &longText()
{
    static const QString text = [] {
        const QString line = QStringLiteral("Pembangunan jalan  dan jembatan di daerah terpencil pemba-\r\n");
        QString t;
        while (t.size() < 250000)
            t += line;
        return t;
    }();
    return text;
}

void BM_GetWordCount(benchmark::State &state)
{
    const QString &text = longText();
    for (auto _ : state)
        benchmark::DoNotOptimize(ravo::GetWordCount(text));
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_GetWordCount)->Unit(benchmark::kMicrosecond);

void BM_PlainSplit(benchmark::State &state)
{
    const QString &text = longText();
    for (auto _ : state)
        benchmark::DoNotOptimize(text.split(u' ', Qt::SkipEmptyParts).size());
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_PlainSplit)->Unit(benchmark::kMicrosecond);

} // namespace
