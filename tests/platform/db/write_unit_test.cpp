// A row's write and everything read back of it are one unit: a failure at any
// point leaves nothing written, and the retry writes the row once. Used-up
// keys and a data file gone from under the connection say what happened.

#include "platform/db/db.h"
#include "platform/db/internal.h"
#include "tests/platform/db/tempdb.h"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace ravo::db;
using ravo::testing::failure;

namespace {

class WriteUnitTest : public ::testing::Test, protected ravo::testing::DbFile {
protected:
    void SetUp() override
    {
        create(ravo::testing::kSampleSchema, "INSERT INTO tSample (IDSample, nama, angka) VALUES (7, 'lama', 1);");
    }
    void TearDown() override
    {
        sqlite3_set_authorizer(handle(), nullptr, nullptr);
        sqlite3_trace_v2(handle(), 0, nullptr, nullptr);
    }

    sqlite3 *handle() { return conn_.impl().db; }

    // The table as another program sees it, each row "key|nama|angka".
    std::vector<std::string> stored()
    {
        Connection other;
        other.open(path_);
        Recordset rs(other);
        rs.open("SELECT IDSample, nama, angka FROM tSample ORDER BY IDSample", {}, CursorType::Keyset,
                LockType::ReadOnly);
        std::vector<std::string> out;
        for (; !rs.eof(); rs.moveNext())
            out.push_back(rs.value(0) + "|" + rs.value(1) + "|" + rs.value(2));
        return out;
    }

    // From now on the engine refuses every query on the connection, as it
    // refuses a read it cannot make; writing statements still run.
    void refuseReading()
    {
        sqlite3_set_authorizer(
            handle(),
            [](void *, int action, const char *, const char *, const char *, const char *) {
                return action == SQLITE_SELECT ? SQLITE_DENY : SQLITE_OK;
            },
            nullptr);
    }
    void allowReading() { sqlite3_set_authorizer(handle(), nullptr, nullptr); }
};

TEST_F(WriteUnitTest, AnAdditionWhoseReadingBackFailsLeavesNothingAndTheRetryAddsOnce)
{
    Recordset rs(conn_);
    rs.open("tSample");
    rs.addNew();
    rs.setValue(1, "baru");
    rs.setValue(4, "2");
    refuseReading();
    EXPECT_EQ(failure([&] { rs.update(); }), "Perintah basis data tidak diizinkan (not authorized).");
    allowReading();
    EXPECT_EQ(stored(), std::vector<std::string>{"7|lama|1"});

    rs.update(); // the same pending row, written again
    EXPECT_EQ(stored(), (std::vector<std::string>{"7|lama|1", "8|baru|2"}));
    EXPECT_EQ(rs.value(0), "8");
    EXPECT_EQ(rs.recordCount(), 2);
}

TEST_F(WriteUnitTest, AChangeWhoseReadingBackFailsLeavesTheRowAsStored)
{
    Recordset rs(conn_);
    rs.open("tSample");
    rs.setValue(1, "baru");
    refuseReading();
    EXPECT_EQ(failure([&] { rs.update(); }), "Perintah basis data tidak diizinkan (not authorized).");
    allowReading();
    EXPECT_EQ(stored(), std::vector<std::string>{"7|lama|1"});
    rs.update();
    EXPECT_EQ(stored(), std::vector<std::string>{"7|baru|1"});
    EXPECT_EQ(rs.value(1), "baru");
}

// Another program tries to take the file between the insert and its reading
// back; it cannot, so the read-back and with it the save succeed.
TEST_F(WriteUnitTest, NoOtherProgramCanLockTheFileBetweenTheInsertAndItsReadingBack)
{
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
    struct Watch {
        sqlite3 *other;
        int tried = 0;
        int result = -1;
    } watch{other};
    sqlite3_trace_v2(
        handle(), SQLITE_TRACE_STMT,
        [](unsigned, void *context, void *statement, void *) {
            auto *w = static_cast<Watch *>(context);
            const char *text = sqlite3_sql(static_cast<sqlite3_stmt *>(statement));
            if (text && std::strstr(text, "WHERE rowid = ?") && std::strncmp(text, "SELECT", 6) == 0) {
                ++w->tried;
                w->result = sqlite3_exec(w->other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
            }
            return 0;
        },
        &watch);
    Recordset rs(conn_);
    rs.open("tSample");
    rs.addNew();
    rs.setValue(1, "baru");
    EXPECT_EQ(failure([&] { rs.update(); }), "(no failure)");
    sqlite3_trace_v2(handle(), 0, nullptr, nullptr);
    EXPECT_EQ(watch.tried, 1);
    EXPECT_EQ(watch.result, SQLITE_BUSY);
    sqlite3_close(other);
    EXPECT_EQ(stored(), (std::vector<std::string>{"7|lama|1", "8|baru|"}));
}

// Another program's write lock held for a moment: the write waits for it
// and goes through, rather than failing at once.
TEST_F(WriteUnitTest, AWriteWaitsOutAShortLock)
{
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE tSample SET angka = 2;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    Recordset rs(conn_);
    rs.open("tSample");
    rs.addNew();
    rs.setValue(1, "baru");
    EXPECT_EQ(failure([&] { rs.update(); }), "(no failure)");
    release.join();
    sqlite3_close(other);
    EXPECT_EQ(stored(), (std::vector<std::string>{"7|lama|2", "8|baru|"}));
}

// Another program still reads when the write would be committed: past the
// wait the commit is refused, undone, and the connection is free again.
TEST_F(WriteUnitTest, ACommitRefusedByAReaderIsUndoneAndTheRetryAddsOnce)
{
    sqlite3 *reader = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &reader), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM tSample;", nullptr, nullptr, nullptr), SQLITE_OK);
    Recordset rs(conn_);
    rs.open("tSample");
    rs.addNew();
    rs.setValue(1, "baru");
    EXPECT_EQ(failure([&] { rs.update(); }), "Basis data sedang dipakai oleh program lain (database is locked).");
    sqlite3_close(reader);
    EXPECT_NE(sqlite3_get_autocommit(handle()), 0); // no transaction left open
    EXPECT_EQ(stored(), std::vector<std::string>{"7|lama|1"});
    rs.update();
    EXPECT_EQ(stored(), (std::vector<std::string>{"7|lama|1", "8|baru|"}));
}

// The recordset's own rows, each "key|nama|angka", walked from the first.
std::vector<std::string> rowsOf(Recordset &rs)
{
    std::vector<std::string> out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.push_back(rs.value(0) + "|" + rs.value(1) + "|" + rs.value(4));
    return out;
}

struct RefusedCase {
    const char *name;
    bool add;   // an addition, else a change of the current row
    bool retry; // written again once the reader is gone, else given up
    std::vector<std::string> after; // the recordset's rows at the end
};

void PrintTo(const RefusedCase &c, std::ostream *os)
{
    *os << c.name;
}

class RefusedCommitTest : public WriteUnitTest, public ::testing::WithParamInterface<RefusedCase> {};

// What the user sees of the recordset after a refused save is what was
// stored: the same rows and count, the same current row, no key of the
// undone addition; the retry then writes once.
TEST_P(RefusedCommitTest, TheRecordsetKeepsItsRowsUntilTheWriteGoesThrough)
{
    const RefusedCase &c = GetParam();
    conn_.execute("INSERT INTO tSample (IDSample, nama, angka) VALUES (9, 'dua', 2)");
    Recordset rs(conn_);
    rs.open("tSample");
    ASSERT_EQ(rowsOf(rs), (std::vector<std::string>{"7|lama|1", "9|dua|2"}));
    ASSERT_TRUE(rs.find("IDSample", 9));
    if (c.add)
        rs.addNew();
    rs.setValue(1, "baru");
    rs.setValue(4, "5");

    sqlite3 *reader = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &reader), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM tSample;", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(failure([&] { rs.update(); }), "Basis data sedang dipakai oleh program lain (database is locked).");
    sqlite3_close(reader);

    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_TRUE(rs.editPending());
    EXPECT_EQ(rs.value(0), c.add ? "" : "9");
    EXPECT_EQ(rs.value(1), "baru");
    EXPECT_EQ(stored(), (std::vector<std::string>{"7|lama|1", "9|dua|2"}));

    if (c.retry) {
        rs.update();
        EXPECT_EQ(rs.value(0), c.add ? "10" : "9");
    } else {
        rs.cancelUpdate();
        EXPECT_EQ(rs.value(0), "9"); // the row it was on
        EXPECT_EQ(rs.value(1), "dua");
    }
    EXPECT_FALSE(rs.editPending());
    EXPECT_EQ(rs.recordCount(), static_cast<std::int64_t>(c.after.size()));
    EXPECT_EQ(rowsOf(rs), c.after);
    EXPECT_EQ(stored(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Refused, RefusedCommitTest,
    ::testing::Values(RefusedCase{"AdditionRetried", true, true, {"7|lama|1", "9|dua|2", "10|baru|5"}},
                      RefusedCase{"AdditionGivenUp", true, false, {"7|lama|1", "9|dua|2"}},
                      RefusedCase{"ChangeRetried", false, true, {"7|lama|1", "9|baru|5"}},
                      RefusedCase{"ChangeGivenUp", false, false, {"7|lama|1", "9|dua|2"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Inside a transaction of the caller's the unit is a part of it: undone on
// its own failure, written only with the caller's commit.
TEST_F(WriteUnitTest, InsideATransactionAFailedWriteUndoesOnlyItself)
{
    conn_.execute("BEGIN IMMEDIATE");
    conn_.execute("UPDATE tSample SET angka = 5");
    Recordset rs(conn_);
    rs.open("tSample");
    rs.addNew();
    rs.setValue(1, "baru");
    refuseReading();
    EXPECT_THROW(rs.update(), DbError);
    allowReading();
    EXPECT_EQ(sqlite3_get_autocommit(handle()), 0); // the caller's transaction goes on
    rs.update();
    conn_.execute("COMMIT");
    EXPECT_EQ(stored(), (std::vector<std::string>{"7|lama|5", "8|baru|"}));
}

TEST_F(WriteUnitTest, KeysUsedUpSayNoFreeKeyNotAFullDisk)
{
    constexpr const char *kExpected =
        "Tabel tSample sudah memakai nomor kunci terbesar; tidak ada nomor kunci bebas untuk baris baru "
        "(database or disk is full).";
    ravo::testing::runSql(path_, "INSERT INTO tSample (IDSample, nama) VALUES (9223372036854775807, 'akhir');");
    Recordset rs(conn_);
    rs.open("tSample");
    rs.addNew();
    rs.setValue(1, "baru");
    try {
        rs.update();
        ADD_FAILURE() << "the row was added";
    } catch (const DbError &e) {
        EXPECT_EQ(std::string(e.what()), kExpected);
        EXPECT_EQ(e.code(), SQLITE_FULL);
    }
    // The engine remembers the largest key even once its row is gone.
    ravo::testing::runSql(path_, "DELETE FROM tSample WHERE IDSample = 9223372036854775807;");
    rs.close();
    rs.open("tSample");
    rs.addNew();
    rs.setValue(1, "baru");
    EXPECT_EQ(failure([&] { rs.update(); }), kExpected);
    EXPECT_EQ(stored(), std::vector<std::string>{"7|lama|1"});
}

struct GoneCase {
    const char *name;
    std::function<void(const std::string &path)> takeAway;
};

void PrintTo(const GoneCase &c, std::ostream *os)
{
    *os << c.name;
}

class DataFileGoneTest : public WriteUnitTest, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(DataFileGoneTest, AWriteSaysTheFileIsGoneNotThatItIsReadOnly)
{
    Recordset rs(conn_);
    rs.open("tSample");
    rs.setValue(1, "baru");
    GetParam().takeAway(path_);
    try {
        rs.update();
        ADD_FAILURE() << "the write went through";
    } catch (const DbError &e) {
        EXPECT_EQ(std::string(e.what()),
                  "Berkas basis data sudah tidak ada di tempatnya (dihapus atau dipindahkan selama program "
                  "berjalan); perubahan tidak dapat disimpan (attempt to write a readonly database).");
        EXPECT_EQ(e.code(), SQLITE_READONLY);
    }
    EXPECT_EQ(rs.value(1), "baru"); // still pending, as typed
}

INSTANTIATE_TEST_SUITE_P(
    Gone, DataFileGoneTest,
    ::testing::Values(GoneCase{"Deleted", [](const std::string &path) { std::filesystem::remove(path); }},
                      GoneCase{"Renamed",
                               [](const std::string &path) { std::filesystem::rename(path, path + ".lama"); }}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
