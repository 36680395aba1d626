#include "tests/support/headless_qt.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// Benchmarks that touch widgets need an application object; no display is needed.
int main(int argc, char **argv)
{
    ravo::testing::prepareHeadlessQt();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
