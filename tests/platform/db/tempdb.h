#pragma once
// Database files built from SQL in a throw-away folder, for tests.

#include "platform/db/db.h"
#include "tests/support/tempdir.h"

#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

namespace ravo::testing {

// Creates (or extends) the database file at path by running sql on it.
inline void runSql(const std::string &path, const std::string &sql)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot create " + path);
    char *err = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    std::string message = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error("sql failed: " + message);
}

// Overwrites bytes of a file in place.
inline void overwrite(const std::string &path, std::streamoff offset, const std::string &bytes)
{
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(offset);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// What an action's failure of the access layer says; "(no failure)" when it
// went through.
inline std::string failure(const std::function<void()> &action)
{
    try {
        action();
    } catch (const db::DbError &e) {
        return e.what();
    }
    return "(no failure)";
}

inline void writeFile(const std::string &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A database file in a throw-away folder, built from SQL, with a connection
// open on it.
class DbFile {
protected:
    void create(const std::string &schema, const std::string &rows = {})
    {
        path_ = dir_.file("fix.fap");
        runSql(path_, schema);
        if (!rows.empty())
            runSql(path_, rows);
        conn_.open(path_);
    }

    TempDir dir_;
    std::string path_;
    db::Connection conn_;
};

// A database with a table per kind of column, in the schema's own dialect;
// an amount (jumlah) is stored in ten-thousandths.
inline const char *kSampleSchema = R"sql(
CREATE TABLE tSample (
  IDSample INTEGER PRIMARY KEY AUTOINCREMENT,
  nama     TEXT(5),
  catatan  LONGTEXT,
  jumlah   CURRENCY,
  angka    INTEGER,
  ada      YESNO DEFAULT 0
);
CREATE VIEW vSample AS SELECT IDSample, nama, jumlah, ada FROM tSample ORDER BY IDSample;
)sql";

} // namespace ravo::testing
