// The proposal list with 10,000 proposals: 30,000 amount cells and the three
// totals formatted as en-US currency. Next to it, in the same run, the bare
// engine read of the same query with ICU's kept currency formatter on the
// same amounts; the list should stay within five times that.

#include "app/proposals/frm_list_usulan.h"
#include "app/shell/koneksi.h"
#include "db/dbschema.h"
#include "tests/platform/db/tempdb.h"
#include "tests/support/temp_store.h"

#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <clocale>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int kProposals = 10000;

// A program folder with 10,000 proposals and the locale library registered.
class Program {
public:
    Program()
    {
        std::setlocale(LC_NUMERIC, "C");
        std::string error;
        if (!ravo::db::createDatabase(dir().file("fix.fap"), &error) ||
            com::failed(store_.registerLibrary(PELVARO_PATH)))
            std::abort();
        ravo::testing::runSql(dir().file("fix.fap"), R"sql(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)
INSERT INTO tUsulan (JudulEN, pinjaman, hibah, danaPendamping)
SELECT 'Construction of the regional road section number ' || i, i * 10000000 + 2500, i * 2505000, (i * 10 + 7) * 10000 FROM n;
INSERT INTO zCekInstansi (TipeInstansi, Instansi1, Instansi2) VALUES ('PEMDA', 'Jawa Barat', 'Kota Bandung');
)sql");
        ravo::setProgramFolder(QString::fromStdString(dir().path().string()));
    }
    std::string path() const { return dir().file("fix.fap"); }

private:
    const ravo::testing::TempDir &dir() const { return store_.dir(); }
    ravo::testing::TempRegistrationStore store_;
};

Program &program()
{
    static Program p;
    return p;
}

void BM_ListUsulan_Load(benchmark::State &state)
{
    program();
    for (auto _ : state) {
        ravo::frm_List_Usulan list;
        benchmark::DoNotOptimize(list.lst_Usulan()->topLevelItemCount());
    }
    ravo::frm_List_Usulan list;
    if (list.lst_Usulan()->topLevelItemCount() != kProposals ||
        !list.lst_Usulan()->topLevelItem(0)->text(2).startsWith(u'$'))
        state.SkipWithError("the list is not filled and formatted");
    state.SetItemsProcessed(state.iterations() * kProposals);
}
BENCHMARK(BM_ListUsulan_Load)->Unit(benchmark::kMillisecond);

void BM_ListUsulan_Refresh(benchmark::State &state)
{
    program();
    ravo::frm_List_Usulan list;
    for (auto _ : state) {
        list.refresh();
        benchmark::DoNotOptimize(list.lst_Usulan()->topLevelItemCount());
    }
    state.SetItemsProcessed(state.iterations() * kProposals);
}
BENCHMARK(BM_ListUsulan_Refresh)->Unit(benchmark::kMillisecond);

// The same rows read straight from the engine, every amount formatted by one
// kept ICU currency formatter, and the three totals.
void BM_BareSqliteRead_IcuCurrency(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(program().path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> usd(icu::NumberFormat::createCurrencyInstance(icu::Locale("en_US"), status));
    if (U_FAILURE(status))
        std::abort();
    for (auto _ : state) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM listUsulan", -1, &st, nullptr);
        double totals[3] = {0, 0, 0};
        int rows = 0;
        std::size_t bytes = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++rows;
            bytes += static_cast<std::size_t>(sqlite3_column_bytes(st, 0));
            benchmark::DoNotOptimize(sqlite3_column_text(st, 0));
            benchmark::DoNotOptimize(sqlite3_column_text(st, 1));
            for (int i = 0; i < 3; ++i) {
                // Stored in ten-thousandths of a dollar.
                const double v = static_cast<double>(sqlite3_column_int64(st, 2 + i)) / 10000;
                totals[i] += v;
                icu::UnicodeString text;
                usd->format(v, text);
                bytes += static_cast<std::size_t>(text.length());
            }
        }
        sqlite3_finalize(st);
        for (double total : totals) {
            icu::UnicodeString text;
            usd->format(total, text);
            bytes += static_cast<std::size_t>(text.length());
        }
        if (rows != kProposals)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(bytes);
    }
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kProposals);
}
BENCHMARK(BM_BareSqliteRead_IcuCurrency)->Unit(benchmark::kMillisecond);

} // namespace
