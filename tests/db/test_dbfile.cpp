/*
 * Checks the database files the program delivers and builds, through a small SQLite wrapper, Db,
 * that binds every parameter as text and reads every result cell back as optional text.
 * DeliveredDb opens the shipped file read-only for layout and lookup-data tests. WritableDb copies
 * that file into a temporary folder so tests can insert, delete and read back through the views.
 * Parameterized suites walk the constant lists of tables, lookups and typed values. contentOf
 * reduces a file to its schema text, lookup rows and user_version, so whole files can be compared
 * after creation or upgrade.
 */
#include "db/dbschema.h"
#include "tests/db/version1.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Value = std::optional<std::string>;
using Row = std::vector<Value>;

// A connection with just enough to query and write by bound text.
class Db {
public:
    // Opens the file with the given flags; the default allows writing but not creating, so a wrong
    // path fails here instead of making an empty database.
    explicit Db(const std::string& path, int flags = SQLITE_OPEN_READWRITE)
    {
        // sqlite3_open_v2 can hand back a handle even when it fails, so that handle is closed and
        // cleared; ok() then reports false.
        if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << path << ": " << sqlite3_errmsg(db_);
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    // Closing a null handle is a no-op in SQLite, so a failed open needs no special case here.
    ~Db() { sqlite3_close(db_); }
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    // True only when the open succeeded; every other method assumes it did.
    bool ok() const { return db_ != nullptr; }

    // Runs one statement with text parameters; false and lastError() when refused.
    bool run(const std::string& sql, const std::vector<Value>& params = {}, std::vector<Row>* rows = nullptr)
    {
        // On a refused prepare the method returns before finalize; stmt is still null then, so
        // nothing leaks.
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            error_ = sqlite3_errmsg(db_);
            return false;
        }
        for (std::size_t i = 0; i < params.size(); ++i) {
            // SQLite numbers parameters from 1, so params[0] binds to the first "?".
            const int at = static_cast<int>(i) + 1;
            if (params[i])
                sqlite3_bind_text(stmt, at, params[i]->c_str(), -1, SQLITE_TRANSIENT);
            else
                sqlite3_bind_null(stmt, at);
        }
        int rc;
        // Steps through every row even when rows is null, so statements with effects, such as
        // INSERT or DELETE, run to completion.
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            if (!rows)
                continue;
            Row row;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                // Every cell comes back as text; SQLite renders integers and reals as their
                // decimal text, and a NULL cell gives a null pointer, which becomes nullopt.
                const auto* text = sqlite3_column_text(stmt, c);
                row.push_back(text ? Value(reinterpret_cast<const char*>(text)) : std::nullopt);
            }
            rows->push_back(std::move(row));
        }
        // Only SQLITE_DONE counts as success, so a constraint error raised while stepping is
        // reported like a prepare error, through lastError().
        error_ = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db_);
        sqlite3_finalize(stmt);
        return rc == SQLITE_DONE;
    }

    // Like run, but a refused statement is recorded as a test failure, and whatever rows arrived
    // before it are still returned.
    std::vector<Row> rows(const std::string& sql, const std::vector<Value>& params = {})
    {
        std::vector<Row> result;
        EXPECT_TRUE(run(sql, params, &result)) << sql << ": " << error_;
        return result;
    }

    // First column of the first row; nullopt both when there is no row and when that cell is NULL.
    Value value(const std::string& sql, const std::vector<Value>& params = {})
    {
        const auto result = rows(sql, params);
        return result.empty() || result.front().empty() ? std::nullopt : result.front().front();
    }

    // The value parsed as a number, or -1 when value gives nullopt; text that is not a number
    // makes std::stoll throw.
    long long number(const std::string& sql, const std::vector<Value>& params = {})
    {
        const Value v = value(sql, params);
        return v ? std::stoll(*v) : -1;
    }

    // Row id of the most recent successful INSERT on this connection, as SQLite reports it.
    long long lastId() const { return sqlite3_last_insert_rowid(db_); }
    const std::string& lastError() const { return error_; }

    // Names and declared types of a query's result columns.
    std::vector<std::pair<std::string, std::string>> columnsOf(const std::string& sql)
    {
        // Only prepares the query and never steps it, so the result shape is read without running
        // the query.
        std::vector<std::pair<std::string, std::string>> result;
        sqlite3_stmt* stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
        // The stmt check keeps a failed prepare, already reported above, from being read.
        for (int c = 0; stmt && c < sqlite3_column_count(stmt); ++c) {
            // For a view, SQLite passes through the declared type of the base column; a computed
            // column has none and is recorded as "".
            const char* type = sqlite3_column_decltype(stmt, c);
            result.emplace_back(sqlite3_column_name(stmt, c), type ? type : "");
        }
        sqlite3_finalize(stmt);
        return result;
    }

private:
    sqlite3* db_ = nullptr;
    std::string error_;
};

using ravo::testing::TempDir;

// The names in a folder.
std::set<std::string> entries(const TempDir& dir)
{
    // Used to check that building a database leaves no extra files behind in the folder.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        names.insert(entry.path().filename().string());
    return names;
}

// The delivered database, opened read-only.
class DeliveredDb : public ::testing::Test {
protected:
    // Read-only, so these tests cannot change the delivered file that later tests compare against.
    Db db{RAVO_FIX_FAP, SQLITE_OPEN_READONLY};
};

// A copy of the delivered database that a test may write to.
class WritableDb : public ::testing::Test {
protected:
    WritableDb()
    {
        // Each test writes to its own copy in a fresh temporary folder, so inserts never reach the
        // delivered file.
        fs::copy_file(RAVO_FIX_FAP, dir.file("fix.fap"));
        db = std::make_unique<Db>(dir.file("fix.fap"));
    }
    // Inserts one proposal and returns its key. values holds either one title or a title, a
    // form-of-activity id and a sector id; two values would leave the "?" count short of the
    // values bound.
    long long addProposal(const std::vector<Value>& values = {"judul"})
    {
        std::string columns = "JudulID";
        std::string marks = "?";
        if (values.size() > 1) {
            columns += ", BentukKegiatan, PrioritasBidang";
            marks += ", ?, ?";
        }
        EXPECT_TRUE(db->run("INSERT INTO tUsulan (" + columns + ") VALUES (" + marks + ")", values))
            << db->lastError();
        // Read right after the INSERT, before any other statement on this connection can change
        // it.
        return db->lastId();
    }

    TempDir dir;
    std::unique_ptr<Db> db;
};

struct Column {
    const char* name;
    const char* type;
};

struct TableColumns {
    const char* table;
    std::vector<Column> columns;
};

// The proposal table in column order. ReportViewHasTheProposalColumnsWithLookupNames reuses
// positions 0 to 30, so this order also fixes the report view's layout.
const std::vector<Column> kUsulan = {
    {"IDUsulan", "INTEGER"},
    {"JudulID", "TEXT(255)"},
    {"JudulEN", "TEXT(255)"},
    {"BentukKegiatan", "INTEGER"},
    {"JenisUsulan", "TEXT(40)"},
    {"TipeInstansi", "TEXT(100)"},
    {"Instansi1", "TEXT(255)"},
    {"Instansi2", "TEXT(255)"},
    {"Durasi", "INTEGER"},
    {"ProyekTahunPertama", "INTEGER"},
    {"pinjaman", "CURRENCY"},
    {"hibah", "CURRENCY"},
    {"danaPendamping", "CURRENCY"},
    {"IndikasiWaktuPengembalian", "INTEGER"},
    {"latarBelakangID", "LONGTEXT"},
    {"latarBelakangEN", "LONGTEXT"},
    {"lingkupID", "LONGTEXT"},
    {"lingkupEN", "LONGTEXT"},
    {"PrioritasBidang", "INTEGER"},
    {"programku", "TEXT(255)"},
    {"kegiatan", "TEXT(255)"},
    {"tujuanID", "LONGTEXT"},
    {"tujuanEn", "LONGTEXT"},
    {"sasaranID", "LONGTEXT"},
    {"sasaranEN", "LONGTEXT"},
    {"KeterkaitanID", "LONGTEXT"},
    {"KeterkaitanEN", "LONGTEXT"},
    {"kelayakanTeknis", "LONGTEXT"},
    {"kelayakanFinansial", "LONGTEXT"},
    {"kelayakanEkonomi", "LONGTEXT"},
    {"dampakSosial", "LONGTEXT"},
    {"KAK", "YESNO"},
    {"DSKK", "YESNO"},
    {"SuratPemda", "YESNO"},
    {"SuratBUMN", "YESNO"},
};

// Every table expected in the file, each with its columns in order.
// HoldsExactlyTheKnownTablesAndViews treats this list, plus two views, as the complete set.
const std::vector<TableColumns> kTables = {
    {"tUsulan", kUsulan},
    {"tInstansiPelaksana",
     {{"IDInstansiPelaksana", "INTEGER"}, {"IDUsulan", "INTEGER"}, {"namaID", "TEXT(255)"}, {"namaEN", "TEXT(255)"}}},
    {"tLokasiKegiatan",
     {{"IDLokasiKegiatan", "INTEGER"},
      {"IDUsulan", "INTEGER"},
      {"instansipelaksana", "TEXT(255)"},
      {"propinsi", "TEXT(255)"},
      {"kabkota", "TEXT(255)"},
      {"pinjaman", "CURRENCY"},
      {"hibah", "CURRENCY"},
      {"danapendamping", "CURRENCY"},
      {"total", "CURRENCY"}}},
    {"tNilaiPembiayaan",
     {{"IDNilaiPembiayaan", "INTEGER"},
      {"IDUsulan", "INTEGER"},
      {"kategori", "TEXT(255)"},
      {"pinjaman", "CURRENCY"},
      {"hibah", "CURRENCY"},
      {"danapendamping", "CURRENCY"},
      {"total", "CURRENCY"}}},
    {"tRencanaKeluarBiaya",
     {{"IDRencanaKeluarBiaya", "INTEGER"},
      {"IDUsulan", "INTEGER"},
      {"instansipelaksana", "TEXT(255)"},
      {"tahun1", "CURRENCY"},
      {"tahun2", "CURRENCY"},
      {"tahun3", "CURRENCY"},
      {"tahun4", "CURRENCY"},
      {"tahun5", "CURRENCY"},
      {"total", "CURRENCY"}}},
    {"tDokTercantum",
     {{"IDDokTercantum", "INTEGER"}, {"IDUsulan", "INTEGER"}, {"jenis", "TEXT(255)"}, {"kode", "TEXT(255)"}}},
    {"tKegiatanLain",
     {{"IDKegiatanLain", "INTEGER"},
      {"IDUsulan", "INTEGER"},
      {"judulkegiatan", "TEXT(255)"},
      {"instansipelaksana", "TEXT(255)"},
      {"sumberdana", "TEXT(255)"},
      {"tahun", "TEXT(255)"},
      {"keterangan", "LONGTEXT"}}},
    {"zCekInstansi",
     {{"IDCekInstansi", "INTEGER"},
      {"TipeInstansi", "TEXT(100)"},
      {"Instansi1", "TEXT(255)"},
      {"Instansi2", "TEXT(255)"}}},
    {"tBentukKegiatan", {{"idBentukKegiatan", "INTEGER"}, {"namaID", "TEXT(100)"}}},
    {"tPrioritasBidang", {{"idPrioritasBidang", "INTEGER"}, {"Nama", "TEXT(255)"}}},
    {"tPropinsi", {{"IDPropinsi", "INTEGER"}, {"NamaID", "TEXT(255)"}}},
    {"tKabKota", {{"IDKabKota", "INTEGER"}, {"IDPropinsi", "INTEGER"}, {"namaID", "TEXT(255)"}}},
    {"tKL", {{"IDKL", "INTEGER"}, {"namaID", "TEXT(255)"}}},
    {"tBUMN", {{"IDBUMN", "INTEGER"}, {"namaID", "TEXT(255)"}}},
};

// Tables a proposal owns rows in, with the column that names the owner.
const std::vector<std::string> kChildTables = {"tInstansiPelaksana", "tLokasiKegiatan", "tNilaiPembiayaan",
                                               "tRencanaKeluarBiaya", "tDokTercantum", "tKegiatanLain"};

// A lookup table and its name column. In each listed table the name column is the last one, which
// SearchByContainedNameMeetsTheNameItself relies on.
struct Lookup {
    const char* table;
    const char* name;  // the name column
};

const std::vector<Lookup> kLookups = {{"tBentukKegiatan", "namaID"}, {"tPrioritasBidang", "Nama"},
                                      {"tPropinsi", "NamaID"},       {"tKabKota", "namaID"},
                                      {"tKL", "namaID"},             {"tBUMN", "namaID"}};

// Runs the layout test once for each entry of kTables, named after the table.
class TableLayout : public DeliveredDb, public ::testing::WithParamInterface<TableColumns> {};

TEST_P(TableLayout, ColumnsByPositionNameAndType)
{
    const TableColumns& expected = GetParam();
    const auto info = db.rows(std::string("PRAGMA table_info(") + expected.table + ")");
    ASSERT_EQ(info.size(), expected.columns.size()) << expected.table;
    for (std::size_t i = 0; i < info.size(); ++i) {
        SCOPED_TRACE(std::string(expected.table) + " column " + std::to_string(i));
        // Checks that the column stands at its expected position as well as having the expected
        // name.
        EXPECT_EQ(info[i][0], std::to_string(i));
        EXPECT_EQ(info[i][1], expected.columns[i].name);
        EXPECT_EQ(info[i][2], expected.columns[i].type);
        // A pk value of "1" on column 0 and "0" elsewhere means the key is exactly the first
        // column.
        EXPECT_EQ(info[i][5], i == 0 ? "1" : "0") << "only column 0 is the key";
    }
    // The stored CREATE text must carry AUTOINCREMENT, which keeps SQLite from reusing the keys of
    // deleted rows; KeysAreNeverHandedOutTwice tests the effect.
    const Value sql = db.value("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", {expected.table});
    ASSERT_TRUE(sql);
    EXPECT_NE(sql->find("PRIMARY KEY AUTOINCREMENT"), std::string::npos) << *sql;
}

INSTANTIATE_TEST_SUITE_P(AllTables, TableLayout, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.table); });

TEST_F(DeliveredDb, HoldsExactlyTheKnownTablesAndViews)
{
    // The two views plus every table of kTables; any extra or missing object fails the comparison.
    std::set<std::string> expected = {"listUsulan", "rptRAVO"};
    for (const auto& table : kTables)
        expected.insert(table.table);
    std::set<std::string> found;
    // Skips SQLite's own objects, such as the sequence table that AUTOINCREMENT creates.
    for (const auto& row : db.rows("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') "
                                   "AND name NOT LIKE 'sqlite_%'"))
        found.insert(*row[0]);
    EXPECT_EQ(found, expected);
    // The delivered file must carry the schema version the code expects, or upgradeDatabase would
    // treat it as older or newer.
    EXPECT_EQ(db.number("PRAGMA user_version"), ravo::db::kSchemaVersion);
}

TEST_F(DeliveredDb, ReportViewHasTheProposalColumnsWithLookupNames)
{
    std::vector<std::pair<std::string, std::string>> expected;
    // Takes the first 31 proposal columns, which stops before the four YESNO columns; the report
    // view must have those and no others.
    for (std::size_t i = 0; i <= 30; ++i)
        expected.emplace_back(kUsulan[i].name, kUsulan[i].type);
    // The view spells its key column this way, and the comparison is exact, so the spelling is
    // checked too.
    expected[0].first = "Idusulan";
    // Positions 3 and 18 carry the declared types of the names in tBentukKegiatan and
    // tPrioritasBidang, so the view shows lookup names in place of the stored ids.
    expected[3].second = "TEXT(100)";
    expected[18].second = "TEXT(255)";
    EXPECT_EQ(db.columnsOf("SELECT * FROM rptRAVO"), expected);
}

TEST_F(DeliveredDb, ListViewHasIdTitleAndThreeTotals)
{
    const std::vector<std::pair<std::string, std::string>> expected = {{"IDUsulan", "INTEGER"},
                                                                        {"JudulEN", "TEXT(255)"},
                                                                        {"pinjaman", "CURRENCY"},
                                                                        {"hibah", "CURRENCY"},
                                                                        {"danaPendamping", "CURRENCY"}};
    EXPECT_EQ(db.columnsOf("SELECT * FROM listUsulan"), expected);
}

TEST_F(DeliveredDb, ProvincesOfThePeriod)
{
    // The ids must run from 1 to 34 with no gaps: the count, the minimum and the maximum together
    // prove it.
    EXPECT_EQ(db.number("SELECT count(*) FROM tPropinsi"), 34);
    EXPECT_EQ(db.number("SELECT min(IDPropinsi) FROM tPropinsi"), 1);
    EXPECT_EQ(db.number("SELECT max(IDPropinsi) FROM tPropinsi"), 34);
    const std::map<int, std::string> some = {{1, "Aceh"},          {11, "DKI Jakarta"}, {14, "DI Yogyakarta"},
                                             {32, "Papua"},        {33, "Papua Barat"}, {34, "Kalimantan Utara"}};
    for (const auto& [id, name] : some)
        EXPECT_EQ(db.value("SELECT NamaID FROM tPropinsi WHERE IDPropinsi = ?", {std::to_string(id)}), name);
    // These four names must be absent, so the list matches the 34-province set.
    for (const char* later : {"Papua Selatan", "Papua Tengah", "Papua Pegunungan", "Papua Barat Daya"})
        EXPECT_EQ(db.number("SELECT count(*) FROM tPropinsi WHERE NamaID = ?", {later}), 0) << later;
}

TEST_F(DeliveredDb, DistrictsAndCitiesOf2014EachUnderItsProvince)
{
    // 514 rows, split into 416 "Kabupaten" and 98 "Kota" names, which together account for every
    // row.
    EXPECT_EQ(db.number("SELECT count(*) FROM tKabKota"), 514);
    EXPECT_EQ(db.number("SELECT count(*) FROM tKabKota WHERE namaID LIKE 'Kabupaten %'"), 416);
    EXPECT_EQ(db.number("SELECT count(*) FROM tKabKota WHERE namaID LIKE 'Kota %'"), 98);
    // No district may point at a missing province, and the next query requires every province to
    // have at least one district.
    EXPECT_EQ(db.number("SELECT count(*) FROM tKabKota k LEFT JOIN tPropinsi p ON p.IDPropinsi = k.IDPropinsi "
                        "WHERE p.IDPropinsi IS NULL"),
              0);
    EXPECT_EQ(db.number("SELECT count(*) FROM tPropinsi p WHERE NOT EXISTS "
                        "(SELECT 1 FROM tKabKota k WHERE k.IDPropinsi = p.IDPropinsi)"),
              0);
    const std::vector<std::pair<const char*, const char*>> placed = {
        {"Kabupaten Merauke", "Papua"},
        {"Kabupaten Jayawijaya", "Papua"},
        {"Kabupaten Nabire", "Papua"},
        {"Kabupaten Sorong", "Papua Barat"},
        {"Kota Sorong", "Papua Barat"},
        {"Kota Tarakan", "Kalimantan Utara"},
        {"Kabupaten Nunukan", "Kalimantan Utara"},
        {"Kota Samarinda", "Kalimantan Timur"},
        {"Kabupaten Toba Samosir", "Sumatera Utara"},
        {"Kabupaten Mamuju Utara", "Sulawesi Barat"},
        {"Kabupaten Maluku Tenggara Barat", "Maluku"},
        {"Kota Jakarta Pusat", "DKI Jakarta"},
        {"Kabupaten Sleman", "DI Yogyakarta"},
        {"Kabupaten Pangandaran", "Jawa Barat"},
        {"Kabupaten Buton Selatan", "Sulawesi Tenggara"},
    };
    for (const auto& [district, province] : placed)
        EXPECT_EQ(db.value("SELECT p.NamaID FROM tKabKota k JOIN tPropinsi p ON p.IDPropinsi = k.IDPropinsi "
                           "WHERE k.namaID = ?",
                           {district}),
                  province)
            << district;
}

TEST_F(DeliveredDb, MinistriesEnterprisesAndFormsOfActivity)
{
    // The ministry and enterprise counts are checked only within a range; a few names that must be
    // present are checked exactly.
    const long long kl = db.number("SELECT count(*) FROM tKL");
    EXPECT_GE(kl, 80);
    EXPECT_LE(kl, 95);
    const long long bumn = db.number("SELECT count(*) FROM tBUMN");
    EXPECT_GE(bumn, 130);
    EXPECT_LE(bumn, 155);
    EXPECT_EQ(db.number("SELECT count(*) FROM tKL WHERE namaID IN ('Kementerian Keuangan', "
                        "'Badan Perencanaan Pembangunan Nasional', 'Kementerian Pekerjaan Umum')"),
              3);
    EXPECT_EQ(db.number("SELECT count(*) FROM tBUMN WHERE namaID IN ('PT Perusahaan Listrik Negara (Persero)', "
                        "'PT Pertamina (Persero)')"),
              2);
    EXPECT_EQ(db.value("SELECT namaID FROM tBentukKegiatan WHERE idBentukKegiatan = 1"), "Proyek Investasi");
    EXPECT_GE(db.number("SELECT count(*) FROM tBentukKegiatan"), 2);
}

TEST_F(DeliveredDb, SectorsInTheOrderOfTheLegend)
{
    const std::vector<std::string> legend = {
        "Bidang Pembangunan Sosial Budaya dan Kehidupan Beragama",
        "Bidang Ekonomi",
        "Bidang Ilmu Pengetahuan dan Teknologi",
        "Bidang Sasaran dan Prasarana",
        "Bidang Politik",
        "Bidang Pertahanan dan Keamanan",
        "Bidang Hukum dan Aparatur",
        "Bidang Wilayah dan Tata Ruang",
        "Bidang Sumber Daya Alam dan Lingkungan Hidup",
        "Pengarustamaan dan Lintas Bidang",
        "Sistem Pendukung Manajemen Pembangunan Nasional",
    };
    std::vector<Row> expected;
    // Builds the expected rows as id i + 1 paired with legend[i], so the ids must run 1 to 11 in
    // the legend's order.
    for (std::size_t i = 0; i < legend.size(); ++i)
        expected.push_back({std::to_string(i + 1), legend[i]});
    EXPECT_EQ(db.rows("SELECT idPrioritasBidang, Nama FROM tPrioritasBidang ORDER BY idPrioritasBidang"), expected);
}

class LookupNames : public DeliveredDb, public ::testing::WithParamInterface<Lookup> {};

TEST_P(LookupNames, AreUniqueAndFilled)
{
    const std::string t = GetParam().table;
    const std::string n = GetParam().name;
    // Distinct lower-cased names must equal the row count, so no two names differ only in letter
    // case, as SQLite's lower() folds it.
    EXPECT_EQ(db.number("SELECT count(DISTINCT lower(" + n + ")) FROM " + t),
              db.number("SELECT count(*) FROM " + t));
    // No name may be empty or have spaces at either end that trim() would remove.
    EXPECT_EQ(db.number("SELECT count(*) FROM " + t + " WHERE trim(" + n + ") <> " + n + " OR " + n + " = ''"), 0);
}

// The registration window finds the chosen name again with LIKE '%name%' and
// takes the first row; a name that is part of a longer one must come first.
TEST_P(LookupNames, SearchByContainedNameMeetsTheNameItself)
{
    const std::string t = GetParam().table;
    const std::string n = GetParam().name;
    // For each name, the search the window would make must return that same name as its first hit.
    // For example, '%Papua%' also matches "Papua Barat", so "Papua" has to come first in the order
    // SQLite returns rows when no ORDER BY is given.
    for (const auto& row : db.rows("SELECT " + n + " FROM " + t)) {
        const auto found = db.rows("SELECT * FROM " + t + " WHERE " + n + " LIKE ?", {"%" + *row[0] + "%"});
        ASSERT_FALSE(found.empty());
        // back() is the last column, which is the name column in every listed lookup table.
        EXPECT_EQ(found.front().back(), row[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(AllLookups, LookupNames, ::testing::ValuesIn(kLookups),
                         [](const auto& info) { return std::string(info.param.table); });

// Queries the windows send as they stand; each must run and find rows.
TEST_F(DeliveredDb, QueriesOfTheWindowsRun)
{
    // Each query paired with the row count it must return. Column names in SQLite ignore case, so
    // "idPropinsi" and "nama" find their columns. Province 34 has 5 districts, and leaving it out
    // leaves 33 provinces.
    const std::vector<std::pair<std::string, long long>> queries = {
        {"SELECT NamaID FROM tPropinsi WHERE IDPropinsi <> 34 ORDER BY NamaID", 33},
        {"SELECT * FROM tPropinsi ORDER BY NamaID", 34},
        {"SELECT * FROM tKabKota WHERE idPropinsi = 34 ORDER BY NamaID", 5},
        {"SELECT * FROM tKabKota WHERE IDPropinsi = 11", 6},
        {"SELECT * FROM tPrioritasBidang ORDER BY nama", 11},
        {"SELECT * FROM tPrioritasBidang WHERE idPrioritasBidang = 1", 1},
        {"SELECT * FROM tBentukKegiatan WHERE namaID = 'Bantuan Teknik'", 1},
        {"SELECT * FROM tKL ORDER BY namaID", db.number("SELECT count(*) FROM tKL")},
        {"SELECT * FROM tBUMN ORDER BY namaID", db.number("SELECT count(*) FROM tBUMN")},
    };
    for (const auto& [sql, count] : queries)
        EXPECT_EQ(static_cast<long long>(db.rows(sql).size()), count) << sql;
}

// One text value typed for a column, and whether the schema stores or refuses it. When it is
// stored, the test also gives the type and text it must read back as.
struct StoredValue {
    const char* table;
    const char* column;
    Value text;                    // as typed into a box
    // False means the INSERT must fail with a CHECK constraint error.
    bool accepted;
    const char* storedType = "";   // typeof() when accepted
    const char* storedText = "";   // the value read back as text
};

// Returns s joined n times; zero or a negative n gives "".
std::string repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

class ValueConversion : public WritableDb, public ::testing::WithParamInterface<StoredValue> {};

TEST_P(ValueConversion, StoresOrRefusesAsTheColumnTypeSays)
{
    const StoredValue& c = GetParam();
    const std::string sql = std::string("INSERT INTO ") + c.table + " (" + c.column + ") VALUES (?)";
    // The value is bound as text, just as a window would send it, so these cases test how the
    // schema itself converts or refuses text.
    ASSERT_EQ(db->run(sql, {c.text}), c.accepted) << db->lastError();
    if (!c.accepted) {
        // A refusal must come from a CHECK constraint, not from some other error such as a missing
        // column.
        EXPECT_NE(db->lastError().find("CHECK"), std::string::npos) << db->lastError();
        return;
    }
    // Reads the row back by rowid, which on these tables is the AUTOINCREMENT key that lastId()
    // returned.
    const auto row = db->rows(std::string("SELECT typeof(") + c.column + "), " + c.column + " FROM " + c.table +
                                  " WHERE rowid = ?",
                              {std::to_string(db->lastId())});
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0][0], c.storedType);
    EXPECT_EQ(row[0][1].value_or(""), c.storedText);
}

// Declared above the instantiation, so both strings exist when its arguments are built; the
// c_str() pointers stored in the cases stay valid because the strings live as long as the program.
const std::string kTitle255 = repeat("a", 255);
// Each "\xC3\xA9" is one two-byte character, so this string is 255 characters but 510 bytes long;
// it is accepted, which shows the limit counts characters, not bytes.
const std::string kTitle255Wide = repeat("\xC3\xA9", 255);  // 255 characters, 510 bytes

// Limits shown by the cases: 255 characters pass and 256 fail; "007" stays text in text columns.
// Amount columns take only whole-number text up to 9223372036854775807, the largest 64-bit
// integer, and store it as an integer; fractions, commas and "" are refused. YESNO columns take
// only 0 and 1.
INSTANTIATE_TEST_SUITE_P(
    Columns, ValueConversion,
    ::testing::Values(
        StoredValue{"tUsulan", "latarBelakangID", "007", true, "text", "007"},
        StoredValue{"tKegiatanLain", "keterangan", "007", true, "text", "007"},
        StoredValue{"tUsulan", "JudulID", "007", true, "text", "007"},
        StoredValue{"tUsulan", "JudulID", kTitle255, true, "text", kTitle255.c_str()},
        StoredValue{"tUsulan", "JudulID", kTitle255Wide, true, "text", kTitle255Wide.c_str()},
        StoredValue{"tUsulan", "JudulID", kTitle255 + "a", false},
        StoredValue{"tUsulan", "JenisUsulan", repeat("x", 41), false},
        StoredValue{"zCekInstansi", "TipeInstansi", repeat("x", 101), false},
        StoredValue{"tBentukKegiatan", "namaID", repeat("x", 101), false},
        StoredValue{"tUsulan", "pinjaman", "15000000000", true, "integer", "15000000000"},
        StoredValue{"tUsulan", "hibah", "12345678", true, "integer", "12345678"},
        StoredValue{"tUsulan", "hibah", "1234.5678", false},
        StoredValue{"tUsulan", "hibah", "9223372036854775807", true, "integer", "9223372036854775807"},
        StoredValue{"tUsulan", "hibah", "9223372036854775808", false},
        StoredValue{"tLokasiKegiatan", "total", "0", true, "integer", "0"},
        StoredValue{"tUsulan", "pinjaman", "1,500,000", false},
        StoredValue{"tUsulan", "pinjaman", "abc", false},
        StoredValue{"tUsulan", "pinjaman", "0.00001", false},
        StoredValue{"tRencanaKeluarBiaya", "tahun5", "", false},
        StoredValue{"tUsulan", "Durasi", "36", true, "integer", "36"},
        StoredValue{"tUsulan", "Durasi", "3a", false},
        StoredValue{"tUsulan", "ProyekTahunPertama", "2012.5", false},
        StoredValue{"tUsulan", "KAK", "1", true, "integer", "1"},
        StoredValue{"tUsulan", "DSKK", "0", true, "integer", "0"},
        StoredValue{"tUsulan", "SuratPemda", "2", false},
        StoredValue{"tUsulan", "SuratBUMN", "True", false}));

TEST_F(WritableDb, YesNoColumnsStartAsNo)
{
    // A proposal given only a title must read back 0 in all four YESNO columns.
    const long long id = addProposal();
    EXPECT_EQ(db->rows("SELECT KAK, DSKK, SuratPemda, SuratBUMN FROM tUsulan WHERE IDUsulan = ?",
                       {std::to_string(id)}),
              (std::vector<Row>{{"0", "0", "0", "0"}}));
}

TEST_F(WritableDb, DeletingAProposalDeletesItsChildRowsOnly)
{
    // Each child table gets two rows for gone and one for kept, so the counts show whether
    // deleting one proposal takes only its own rows.
    const long long gone = addProposal();
    const long long kept = addProposal();
    for (const std::string& table : kChildTables)
        for (const long long owner : {gone, kept, gone})
            ASSERT_TRUE(db->run("INSERT INTO " + table + " (IDUsulan) VALUES (?)", {std::to_string(owner)}))
                << table << ": " << db->lastError();

    ASSERT_TRUE(db->run("DELETE FROM tUsulan WHERE IDUsulan = ?", {std::to_string(gone)}));
    for (const std::string& table : kChildTables) {
        EXPECT_EQ(db->number("SELECT count(*) FROM " + table + " WHERE IDUsulan = ?", {std::to_string(gone)}), 0)
            << table;
        EXPECT_EQ(db->number("SELECT count(*) FROM " + table + " WHERE IDUsulan = ?", {std::to_string(kept)}), 1)
            << table;
    }

    // The reset empties the proposals and with them every child row.
    ASSERT_TRUE(db->run("DELETE FROM tUsulan"));
    // After the unfiltered DELETE on tUsulan, no child row may survive in any table.
    for (const std::string& table : kChildTables)
        EXPECT_EQ(db->number("SELECT count(*) FROM " + table), 0) << table;
}

TEST_F(WritableDb, KeysAreNeverHandedOutTwice)
{
    // Each child table, plus the proposal and registration tables, must hand out a larger key
    // after being emptied.
    std::vector<std::string> tables = kChildTables;
    tables.insert(tables.end(), {"tUsulan", "zCekInstansi"});
    for (const std::string& table : tables) {
        // Picks a column each table will accept '1' in, so the INSERT passes the CHECK rules; the
        // key itself is left to SQLite.
        const std::string column = table == "tUsulan" ? "JudulID" : table == "zCekInstansi" ? "TipeInstansi"
                                                                                           : "IDUsulan";
        ASSERT_TRUE(db->run("INSERT INTO " + table + " (" + column + ") VALUES ('1')")) << db->lastError();
        const long long first = db->lastId();
        ASSERT_TRUE(db->run("DELETE FROM " + table));
        ASSERT_TRUE(db->run("INSERT INTO " + table + " (" + column + ") VALUES ('1')")) << db->lastError();
        // Without AUTOINCREMENT, an emptied table would hand out key 1 again and this check would
        // fail.
        EXPECT_GT(db->lastId(), first) << table;
    }
}

TEST_F(WritableDb, ReportShowsAProposalWhatEverItsLookupIds)
{
    // Ids 2 and 3 exist in their lookup tables, 999 does not, and the third proposal leaves both
    // ids NULL.
    const long long known = addProposal({"dikenal", "2", "3"});
    const long long unknown = addProposal({"tak dikenal", "999", "999"});
    const long long empty = addProposal({"kosong", std::nullopt, std::nullopt});
    const std::vector<std::pair<long long, Row>> expected = {
        {known, {"dikenal", "Bantuan Teknik", "Bidang Ilmu Pengetahuan dan Teknologi"}},
        {unknown, {"tak dikenal", std::nullopt, std::nullopt}},
        {empty, {"kosong", std::nullopt, std::nullopt}},
    };
    for (const auto& [id, values] : expected) {
        const auto rows = db->rows("SELECT * FROM rptRAVO WHERE IDUsulan = " + std::to_string(id));
        ASSERT_EQ(rows.size(), 1u) << id;
        ASSERT_EQ(rows[0].size(), 31u);
        EXPECT_EQ(rows[0][0], std::to_string(id));
        // Columns 1, 3 and 18 are JudulID, BentukKegiatan and PrioritasBidang. An unknown or NULL
        // id must give NULL names and still keep the proposal's row, so each proposal appears
        // exactly once.
        EXPECT_EQ((Row{rows[0][1], rows[0][3], rows[0][18]}), values) << id;
    }
}

TEST_F(WritableDb, ListShowsProposalsInKeyOrder)
{
    // Three rows in one INSERT get ascending keys; the view is read with no ORDER BY, so it must
    // return them in key order itself.
    ASSERT_TRUE(db->run("INSERT INTO tUsulan (JudulEN, pinjaman, hibah, danaPendamping) VALUES "
                        "('first', '1000000', '200000', '30000'), ('second', '0', '0', '0'), ('third', '15000', '0', '0')"));
    const auto rows = db->rows("SELECT * FROM listUsulan");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ((Row{rows[0][1], rows[0][2], rows[0][3], rows[0][4]}), (Row{"first", "1000000", "200000", "30000"}));
    EXPECT_EQ(rows[1][1], "second");
    EXPECT_EQ(rows[2][1], "third");
    EXPECT_LT(std::stoll(*rows[0][0]), std::stoll(*rows[1][0]));
    EXPECT_LT(std::stoll(*rows[1][0]), std::stoll(*rows[2][0]));
}

// Schema text and every lookup row, to compare two database files.
std::vector<Row> contentOf(const std::string& path)
{
    Db db(path, SQLITE_OPEN_READONLY);
    // Schema text of every table and view, sorted, then the lookup rows and the version. Proposal
    // tables are left out, so files that differ only in proposals compare equal.
    auto content = db.rows("SELECT type, name, sql FROM sqlite_master ORDER BY type, name");
    for (const Lookup& lookup : kLookups)
        for (auto& row : db.rows(std::string("SELECT * FROM ") + lookup.table + " ORDER BY 1"))
            content.push_back(std::move(row));
    // user_version goes last, so two files whose schema and lookups match but whose versions
    // differ still compare unequal.
    content.push_back({std::to_string(db.number("PRAGMA user_version"))});
    return content;
}

TEST(DatabaseFiles, SecondFileHasTheSameSchemaAndLookupsAndNoProposals)
{
    // Both delivered files must carry the same schema, lookup rows and version.
    EXPECT_EQ(contentOf(RAVO_XJ_MDB), contentOf(RAVO_FIX_FAP));
}

TEST(DatabaseFiles, ComeWithoutProposalsOrRegistration)
{
    std::vector<std::string> tables = kChildTables;
    tables.insert(tables.end(), {"tUsulan", "zCekInstansi"});
    for (const char* path : {RAVO_FIX_FAP, RAVO_XJ_MDB}) {
        Db db(path, SQLITE_OPEN_READONLY);
        for (const std::string& table : tables)
            EXPECT_EQ(db.number("SELECT count(*) FROM " + table), 0) << path << " " << table;
    }
}

TEST(DatabaseFiles, FreshDatabaseMatchesTheDeliveredOne)
{
    TempDir dir;
    std::string error;
    ASSERT_TRUE(ravo::db::createDatabase(dir.file("fresh.fap"), &error)) << error;
    EXPECT_EQ(contentOf(dir.file("fresh.fap")), contentOf(RAVO_FIX_FAP));
    // A successful build must leave only the target file in the folder.
    EXPECT_EQ(entries(dir), std::set<std::string>{"fresh.fap"});
}

TEST(DatabaseFiles, FailedBuildNamesTheLineAndKeepsTheOldFile)
{
    TempDir dir;
    const std::string target = dir.file("fix.fap");
    std::ofstream(target) << "old";
    const ravo::db::SqlScript scripts[] = {
        {"schema.sql", "CREATE TABLE a (x INTEGER);\n"},
        {"lookups/bad.sql", "-- rows\nINSERT INTO a VALUES (1);\n\nINSERT INTO missing VALUES (2);\n"},
    };
    std::string error;
    EXPECT_FALSE(ravo::db::createDatabase(target, scripts, &error));
    // The error must name the script and the line where the failing statement starts, as
    // "file:line", and also mention the missing table.
    EXPECT_NE(error.find("lookups/bad.sql:4"), std::string::npos) << error;
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    // After a failed build, the old file must still be there with its old text, and no other file
    // may be left in the folder.
    EXPECT_EQ(entries(dir), std::set<std::string>{"fix.fap"});
    std::ifstream in(target);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "old");

    // A target in a folder that does not exist must also fail and fill error.
    EXPECT_FALSE(ravo::db::createDatabase(dir.file("no/such/folder/fix.fap"), &error));
    EXPECT_FALSE(error.empty());
}

TEST(DatabaseFiles, GeneratorToolFailsLoudlyOnABadScript)
{
    TempDir dir;
    std::ofstream(dir.file("bad.sql")) << "CREATE TABLE a (x);\nCREATE TABLE a (x);\n";
    // Runs the generator with the output path and one script, quoting every path and sending its
    // error stream to err.txt.
    const std::string command = std::string("\"") + RAVO_MKDB + "\" \"" + dir.file("out.fap") + "\" \"" +
                                dir.file("bad.sql") + "\" 2>\"" + dir.file("err.txt") + "\"";
    // std::system returns non-zero when the command exits with a failure status, which is the
    // failure the test expects here.
    EXPECT_NE(std::system(command.c_str()), 0);
    std::ifstream err(dir.file("err.txt"));
    const std::string message((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_NE(message.find("bad.sql:2"), std::string::npos) << message;
    EXPECT_EQ(entries(dir), (std::set<std::string>{"bad.sql", "err.txt"}));
}

// A file of version 1 opens as the current version: its amounts become the
// ten-thousandths of what was typed, keys go on where they were, and the
// schema is the current one to the letter.
TEST(DatabaseUpgrade, Version1AmountsBecomeExactAndTheSchemaCurrent)
{
    TempDir dir;
    const std::string path = dir.file("fix.fap");
    std::string error;
    // Starts from a file made by the version-1 schema, whose amount columns take decimal text.
    ASSERT_TRUE(ravo::testing::createVersion1Database(path, &error)) << error;
    {
        Db old(path);
        ASSERT_EQ(old.number("PRAGMA user_version"), 1);
        // Four proposals get keys 1 to 4; "gone", key 4, is deleted next, so the upgrade must keep
        // the key counter at 4.
        ASSERT_TRUE(old.run("INSERT INTO tUsulan (JudulEN, pinjaman, hibah, danaPendamping) VALUES "
                            "('a', '1500000', '1234.5678', '740616965599.19'), ('b', '-0.5', NULL, '0'),"
                            " ('c', '922337203685477', '0.0001', '225000000000.01'), ('gone', '1', '1', '1')"))
            << old.lastError();
        ASSERT_TRUE(old.run("INSERT INTO tLokasiKegiatan (IDUsulan, pinjaman, total) VALUES (1, '12.5', '99.99')"))
            << old.lastError();
        ASSERT_TRUE(old.run("DELETE FROM tUsulan WHERE JudulEN = 'gone'"));
    }
    // The Db above has gone out of scope, so its connection is closed before the upgrade opens the
    // file.
    ASSERT_TRUE(ravo::db::upgradeDatabase(path, &error)) << error;

    Db db(path);
    // Each amount is multiplied by 10000: '1234.5678' becomes 12345678, '-0.5' becomes -5000 and
    // '0.0001' becomes 1. NULL stays NULL. '922337203685477' becomes 9223372036854770000, still
    // below the 64-bit limit.
    EXPECT_EQ(db.rows("SELECT JudulEN, typeof(pinjaman), pinjaman, hibah, danaPendamping FROM tUsulan ORDER BY IDUsulan"),
              (std::vector<Row>{{"a", "integer", "15000000000", "12345678", "7406169655991900"},
                                {"b", "integer", "-5000", std::nullopt, "0"},
                                {"c", "integer", "9223372036854770000", "1", "2250000000000100"}}));
    EXPECT_EQ(db.rows("SELECT IDUsulan, pinjaman, total FROM tLokasiKegiatan"),
              (std::vector<Row>{{"1", "125000", "999900"}}));
    EXPECT_EQ(db.rows("SELECT pinjaman FROM listUsulan ORDER BY IDUsulan LIMIT 1"), (std::vector<Row>{{"15000000000"}}));
    ASSERT_TRUE(db.run("INSERT INTO tUsulan (JudulEN) VALUES ('d')"));
    // Key 4 was used before the upgrade and then deleted, so the next key is 5, not 4.
    EXPECT_EQ(db.lastId(), 5);
    // Deleting a proposal still takes its child rows.
    ASSERT_TRUE(db.run("DELETE FROM tUsulan WHERE IDUsulan = 1"));
    EXPECT_EQ(db.number("SELECT count(*) FROM tLokasiKegiatan"), 0);
    // After the upgrade, the schema text, lookup rows and version must equal the delivered file's
    // exactly.
    EXPECT_EQ(contentOf(path), contentOf(RAVO_FIX_FAP));
}

TEST(DatabaseUpgrade, OtherVersionsAreLeftAlone)
{
    TempDir dir;
    struct Case {
        const char* what;
        int version;
        bool accepted;
    };
    // The current version and version 0 are accepted without change; a version above the current
    // one is refused.
    const Case cases[] = {
        {"current", ravo::db::kSchemaVersion, true},
        {"not ours", 0, true},
        {"from a newer program", ravo::db::kSchemaVersion + 1, false},
    };
    for (const Case& c : cases) {
        const std::string path = dir.file(std::string(c.what) + ".fap");
        std::string error;
        ASSERT_TRUE(ravo::db::createDatabase(path, &error)) << error;
        {
            // Set in its own block so this connection closes before contentOf and upgradeDatabase
            // open the file.
            Db db(path);
            ASSERT_TRUE(db.run("PRAGMA user_version = " + std::to_string(c.version)));
        }
        // Taken before the upgrade; the file must read the same afterwards in every case, accepted
        // or not.
        const auto before = contentOf(path);
        EXPECT_EQ(ravo::db::upgradeDatabase(path, &error), c.accepted) << c.what;
        if (!c.accepted) {
            EXPECT_EQ(error, "versi basis data " + std::to_string(c.version) + " dibuat oleh program yang lebih baru");
        }
        EXPECT_EQ(contentOf(path), before) << c.what;
    }
    // A path with no file counts as success, even with a null error pointer, and upgradeDatabase
    // must not create the file.
    EXPECT_TRUE(ravo::db::upgradeDatabase(dir.file("tidak-ada.fap"), nullptr));
    EXPECT_FALSE(fs::exists(dir.file("tidak-ada.fap")));
}

}  // namespace
