// Layout and PDF of a large proposal: 200 rows in each of the six child
// tables and its twelve long texts of 2,000 words each.

#include "app/reports/crtravo.h"
#include "platform/report/render.h"
#include "tests/support/tempdir.h"

#include <QLocale>

#include <benchmark/benchmark.h>

namespace {

QString words(int n, int offset)
{
    static const char *const vocabulary[] = {"pembangunan", "infrastruktur", "daerah", "kegiatan", "pinjaman",
                                             "air", "jalan", "sekolah", "kesehatan", "pelabuhan", "irigasi",
                                             "masyarakat", "berkelanjutan", "dan", "untuk", "di"};
    QString out;
    for (int i = 0; i < n; ++i) {
        if (i)
            out += (i % 180 == 0) ? QStringLiteral("\r\n") : QStringLiteral(" ");
        out += QString::fromUtf8(vocabulary[(i * 7 + offset) % 16]);
    }
    return out;
}

void fill(ravo::report::Report &r)
{
    std::vector<std::optional<QString>> row(31, QStringLiteral("-"));
    row[0] = "1";
    row[1] = "Pembangunan Jaringan Irigasi di Wilayah Timur";
    row[2] = "Development of the Eastern Irrigation Network";
    row[8] = "36";
    row[9] = "2011";
    row[10] = "150000000";
    row[11] = "2500000";
    row[12] = "12000000.5";
    row[13] = "0";
    for (int f : {14, 15, 16, 17, 21, 22, 23, 24, 27, 28, 29, 30})
        row[f] = words(2000, f);
    r.setDataSource({31, {row}});
    for (const QString &name : r.subreportNames()) {
        ravo::report::Report *sub = r.subreport(name);
        const int columns = static_cast<int>(sub->fields().size());
        ravo::report::RowSet rows{columns, {}};
        for (int i = 0; i < 200; ++i) {
            std::vector<std::optional<QString>> cells;
            for (int c = 0; c < columns; ++c)
                cells.push_back(sub->fields()[c].type == ravo::report::FieldType::Currency
                                    ? QString::number(1000 * (i + 1) + c)
                                    : QStringLiteral("Baris %1 kolom %2 %3").arg(i + 1).arg(c).arg(words(c == 4 ? 30 : 3, i)));
            rows.rows.push_back(std::move(cells));
        }
        sub->setDataSource(std::move(rows));
    }
    r.text("InstansiText")->text = "Kementerian Pekerjaan Umum (Kementerian Negara/Lembaga)";
    r.text("JabatanText")->text = "Menteri Pekerjaan Umum";
    r.text("NamaText")->text = "Budi Santoso";
}

void BM_ProposalLayoutAndPdf(benchmark::State &state)
{
    auto r = ravo::makeCrtRAVO();
    fill(*r);
    ravo::report::LayoutOptions options;
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    options.currency = [&us](const QString &v) { return us.toCurrencyString(v.toDouble(), QStringLiteral("$"), 2); };
    ravo::testing::TempDir dir;
    const QString path = QString::fromStdString(dir.file("usulan.pdf"));
    int pages = 0;
    for (auto _ : state) {
        const ravo::report::Document doc = ravo::report::layout(*r, options);
        pages = doc.pageCount();
        QString error;
        if (!ravo::report::writePdf(doc, path, &error))
            state.SkipWithError(error.toStdString().c_str());
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ProposalLayoutAndPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ProposalLayoutOnly(benchmark::State &state)
{
    auto r = ravo::makeCrtRAVO();
    fill(*r);
    for (auto _ : state)
        benchmark::DoNotOptimize(ravo::report::layout(*r).pageCount());
}
BENCHMARK(BM_ProposalLayoutOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
