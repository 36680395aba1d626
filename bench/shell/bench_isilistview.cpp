// Filling a list view from a 10,000-row query, next to the bare engine read
// of the same rows and to the access layer's snapshot alone.

#include "app/shell/koneksi.h"
#include "app/shell/modload.h"
#include "platform/db/db.h"
#include "tests/platform/db/tempdb.h"

#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cstdlib>
#include <memory>

namespace {

// The seeding SQL in Database inserts exactly this many rows, all with IDUsulan 7, and
// BM_IsiListView checks the widget's final row count against this number.
constexpr int kRows = 10000;
// Each benchmark binds the single parameter to 7, so every run selects all seeded rows.
const char *const kQuery = "SELECT * FROM tLokasiKegiatan WHERE IDUsulan = ?";

// Rows shaped like the location list of one proposal.
class Database {
public:
    // Creates the table in a file under the temporary directory and fills it with a recursive
    // query; amounts grow with i, so row 3 gets pinjaman 30,000,000, hibah 7,515,000 and total
    // 37,515,000, which is their sum. It then opens the shared connection KoneksiData on the file,
    // which IsiListView and the Recordset benchmark read through.
    Database()
    {
        path_ = dir_.file("fix.fap");
        ravo::testing::runSql(path_, R"sql(
CREATE TABLE tLokasiKegiatan (
  IDLokasiKegiatan INTEGER PRIMARY KEY AUTOINCREMENT, IDUsulan INTEGER,
  instansipelaksana TEXT(255), propinsi TEXT(255), kabkota TEXT(255),
  pinjaman CURRENCY, hibah CURRENCY, danapendamping CURRENCY, total CURRENCY);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)
INSERT INTO tLokasiKegiatan (IDUsulan, instansipelaksana, propinsi, kabkota, pinjaman, hibah, danapendamping, total)
SELECT 7, 'Dinas Pekerjaan Umum ' || i, 'Jawa Barat', 'Kabupaten Bandung', i * 10000000, i * 2505000, 0, i * 12505000 FROM n;
)sql");
        ravo::KoneksiData.open(path_);
    }
    const std::string &path() const { return path_; }

private:
    ravo::testing::TempDir dir_;
    std::string path_;
};

// A function-local static, so the fixture is built once, on the first call from whichever
// benchmark runs first, and is then shared by all three; C++11 makes this initialisation
// thread-safe.
Database &database()
{
    static Database db;
    return db;
}

void BM_IsiListView(benchmark::State &state)
{
    // Called only for its side effect: the file exists and KoneksiData is open before the timed
    // loop starts, so setup is not timed.
    database();
    QTreeWidget list;
    list.setColumnCount(9);
    // Every iteration refills the same widget. The check after the loop expects kRows items after
    // many iterations, so it fails if a call leaves the previous rows in place.
    for (auto _ : state) {
        ravo::IsiListView(kQuery, &list, {7});
        benchmark::DoNotOptimize(list.topLevelItemCount());
    }
    if (list.topLevelItemCount() != kRows)
        state.SkipWithError("wrong row count");
    // An item is one row, so the reported rate is rows per second over all iterations.
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_IsiListView)->Unit(benchmark::kMillisecond);

void BM_RecordsetSnapshot(benchmark::State &state)
{
    database();
    for (auto _ : state) {
        // A fresh recordset each iteration, so opening the keyset snapshot and reading it are
        // timed together. The summed field sizes go to DoNotOptimize so the reads cannot be
        // dropped.
        ravo::db::Recordset rs(ravo::KoneksiData);
        rs.open(kQuery, {7}, ravo::db::CursorType::Keyset, ravo::db::LockType::Default);
        std::size_t bytes = 0;
        for (; !rs.eof(); rs.moveNext())
            for (int i = 0; i < rs.fieldCount(); ++i)
                bytes += rs.value(i).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RecordsetSnapshot)->Unit(benchmark::kMillisecond);

void BM_BareSqliteRead(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    // Uses the raw C API, read-only, on the same file and bypasses the access layer.
    sqlite3_open_v2(database().path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state) {
        sqlite3_stmt *st = nullptr;
        // Preparing, binding and finalising sit inside the loop, so each iteration includes
        // statement setup.
        sqlite3_prepare_v2(db, kQuery, -1, &st, nullptr);
        sqlite3_bind_int64(st, 1, 7);
        std::size_t bytes = 0;
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                // sqlite3_column_text converts each value to text. sqlite3_column_bytes is called
                // after it, so it reports the byte length of that text form.
                benchmark::DoNotOptimize(sqlite3_column_text(st, i));
                bytes += static_cast<std::size_t>(sqlite3_column_bytes(st, i));
            }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(bytes);
    }
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_BareSqliteRead)->Unit(benchmark::kMillisecond);

} // namespace
