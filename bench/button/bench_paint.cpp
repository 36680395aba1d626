// Painting an 80 x 25 button of each style, next to Qt's own push button
// rendered into an image of the same size in the same run.

#include "button/glintel.h"

#include <QImage>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void paintStyle(benchmark::State &state)
{
    glintel::GlintelHost host;
    glintel::Glintel button(&host);
    button.InitNew();
    button.setCaption(QStringLiteral("&Simpan"));
    button.setButtonType(static_cast<int32_t>(state.range(0)));
    button.Resize(80, 25);
    button.Show();
    for (auto _ : state) {
        button.PaintButton(0, true);
        benchmark::DoNotOptimize(button.image().constBits());
    }
}
BENCHMARK(paintStyle)->DenseRange(1, 14)->Unit(benchmark::kMicrosecond);

void paintProgramButtonHover(benchmark::State &state)
{
    // The program's kind: style 5, Custom scheme, hovering (two palette reloads per paint).
    glintel::GlintelHost host;
    glintel::Glintel button(&host);
    button.InitNew();
    button.setCaption(QStringLiteral("&Simpan"));
    button.setButtonType(glintel::JavaMetal);
    button.setColorScheme(glintel::Custom);
    button.setBackColor(0x98593B);
    button.setBackOver(0x4BA567);
    button.setForeColor(0xFFFFFF);
    button.setForeOver(0xFFFFFF);
    button.Resize(80, 25);
    button.Show();
    button.setHovering(true);
    for (auto _ : state) {
        button.PaintButton(0, true);
        benchmark::DoNotOptimize(button.image().constBits());
    }
}
BENCHMARK(paintProgramButtonHover)->Unit(benchmark::kMicrosecond);

void qtPushButton(benchmark::State &state)
{
    QPushButton button(QStringLiteral("&Simpan"));
    button.resize(80, 25);
    QImage image(80, 25, QImage::Format_RGB32);
    for (auto _ : state) {
        button.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(qtPushButton)->Unit(benchmark::kMicrosecond);

} // namespace
