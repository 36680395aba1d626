// Failures of the engine and of the system reach the user in Indonesian,
// with the engine's or the system's own text after it.

#include "platform/db/db.h"
#include "tests/platform/db/tempdb.h"

#include <cerrno>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace ravo::db;
using ravo::testing::failure;

namespace {

// tCek limits nama both by its TEXT(3) type and by a CHECK that the engine enforces on its own.
class FailureTest : public ::testing::Test, protected ravo::testing::DbFile {
protected:
    void SetUp() override
    {
        create("CREATE TABLE tCek (IDCek INTEGER PRIMARY KEY AUTOINCREMENT, nama TEXT(3) CHECK (length(nama) <= 3));");
    }
};

TEST_F(FailureTest, EngineFailuresSayWhatHappened)
{
    const std::string insert = "INSERT INTO tCek (nama) VALUES ('ab')";
    // The engine's own text follows the Indonesian message in brackets.
    EXPECT_EQ(failure([&] { conn_.execute("INSERT INTO tCek (nama) VALUES ('abcd')"); }),
              "Nilai ditolak oleh aturan basis data (CHECK constraint failed: length(nama) <= 3).");
    EXPECT_EQ(failure([&] { conn_.execute("SELECT * FROM tTidakAda"); }),
              "Perintah basis data gagal (no such table: tTidakAda).");
    {
        Connection readOnly;
        readOnly.open(path_);
        // query_only makes this second connection refuse writes while the file stays writable for
        // conn_.
        readOnly.execute("PRAGMA query_only = ON");
        EXPECT_EQ(failure([&] { readOnly.execute(insert); }),
                  "Basis data hanya dapat dibaca; perubahan tidak dapat disimpan "
                  "(attempt to write a readonly database).");
    }
    // Another program holds the write lock past the wait.
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
    // The exclusive transaction holds the write lock until sqlite3_close, longer than conn_ waits
    // for it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(failure([&] { conn_.execute(insert); }),
              "Basis data sedang dipakai oleh program lain (database is locked).");
    sqlite3_close(other);
}

TEST_F(FailureTest, AFolderOpenedAsTheDatabaseSaysWhy)
{
    const std::string folder = dir_.file("folder.fap");
    std::filesystem::create_directory(folder);
    Connection conn;
    // The system's reason follows the engine's inside the same brackets.
    EXPECT_EQ(failure([&] { conn.open(folder); }),
              "Berkas basis data \"" + folder +
                  "\" tidak dapat dibuka: yang dituju adalah folder (unable to open database file; Is a directory).");
}

TEST(SystemFailureText, MeaningThenTheSystemsText)
{
    struct Case {
        int error;
        const char *text;
    };
    // Known errors get their own wording. EDOM falls to the general wording and still carries the
    // system's text after it.
    const Case cases[] = {
        {EACCES, "akses ditolak (Permission denied)"},
        {ENOSPC, "disk penuh (No space left on device)"},
        {EROFS, "media hanya dapat dibaca (Read-only file system)"},
        {ENOENT, "berkas atau folder tidak ada (No such file or directory)"},
        {EDOM, "kesalahan sistem (Numerical argument out of domain)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(systemFailureText(c.error), c.text) << c.error;
}

} // namespace
