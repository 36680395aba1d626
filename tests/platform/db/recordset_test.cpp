/*
 * Drives Recordset and Connection against a SQLite file seeded with three rows. It covers opening
 * tables, SELECT texts and the stored query vSample, moving and finding, and editing through
 * setValue, addNew, update, cancelUpdate and deleteCurrent. A change stays pending on the
 * recordset until update or a move writes it, while the column helper's separate Recordset shows
 * only what is stored. Other tests cover sources refused at open, a snapshot that holds no lock,
 * closed and shared connections, damaged files, and execute's one-statement rule.
 */
#include "platform/db/db.h"
#include "tests/platform/db/tempdb.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace ravo::db;

namespace {

class RecordsetTest : public ::testing::Test, protected ravo::testing::DbFile {
protected:
    void SetUp() override
    {
        // jumlah is stored in ten-thousandths, so 1000000 reads 100 and 25000 reads 2.5. The NULL
        // reads as empty text.
        create(ravo::testing::kSampleSchema, "INSERT INTO tSample (nama, jumlah, angka, ada) VALUES"
                                             " ('satu', 1000000, 1, 1), ('dua', 25000, 2, 0), ('tiga', NULL, 3, 0);");
    }

    // Opens its own Recordset and walks from the first row to eof, so it sees what is written and
    // nothing that rs still has pending.
    std::vector<std::string> column(const std::string &source, int c, const Params &params = {})
    {
        Recordset rs(conn_);
        rs.open(source, params);
        std::vector<std::string> out;
        for (; !rs.eof(); rs.moveNext())
            out.push_back(rs.value(c));
        return out;
    }
};

using Names = std::vector<std::string>;

TEST_F(RecordsetTest, ReadsRowsInKeyOrderWithCountsAndConvertedValues)
{
    Recordset rs(conn_);
    rs.open("tSample");
    EXPECT_EQ(rs.recordCount(), 3);
    // Six columns, indices 0 to 5, so value(6) below is out of range.
    EXPECT_EQ(rs.fieldCount(), 6);
    EXPECT_EQ(rs.fieldName(0), "IDSample");
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(rs.value(0), "1");
    EXPECT_EQ(rs.value(3), "100");
    EXPECT_EQ(rs.value(5), "True");
    rs.moveNext();
    EXPECT_EQ(rs.value(3), "2.5");
    EXPECT_EQ(rs.value(5), "False");
    rs.moveNext();
    EXPECT_TRUE(rs.isNull(3));
    EXPECT_EQ(rs.value(3), "");
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    // Past the last row nothing is current, so reading a value and moving further both throw.
    EXPECT_THROW(rs.value(0), DbError);
    EXPECT_THROW(rs.moveNext(), DbError);
    EXPECT_THROW(rs.value(6), DbError);
}

TEST_F(RecordsetTest, EmptyResultIsBothBeginAndEnd)
{
    Recordset rs(conn_);
    // Parameters bind to the ? marks in order; no row has angka above 99.
    rs.open("SELECT * FROM tSample WHERE angka > ?", {99});
    EXPECT_TRUE(rs.bof());
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rs.recordCount(), 0);
    // The columns are known even when no row is.
    EXPECT_EQ(rs.fieldCount(), 6);
}

TEST_F(RecordsetTest, FindSearchesFromTheFirstRowForTheKey)
{
    Recordset rs(conn_);
    rs.open("tSample");
    // Starting from the last row shows that find does not continue from the current position.
    rs.moveLast();
    ASSERT_TRUE(rs.find("IDSample", 2));
    EXPECT_EQ(rs.value(1), "dua");
    ASSERT_TRUE(rs.find("idsample", 1)); // column names ignore case, as in the queries
    EXPECT_EQ(rs.value(1), "satu");
    EXPECT_FALSE(rs.find("IDSample", 42));
    // A failed find leaves the recordset at eof.
    EXPECT_TRUE(rs.eof());
    EXPECT_THROW(rs.find("tidakAda", 1), DbError);
}

TEST_F(RecordsetTest, UpdateWritesTheChangedColumnsOfTheCurrentRow)
{
    Recordset rs(conn_);
    rs.open("tSample");
    ASSERT_TRUE(rs.find("IDSample", 2));
    rs.setValue(1, "DUA");
    // Amount text is parsed with its grouping and read back without it.
    rs.setValue(3, "1,250.75");
    EXPECT_EQ(rs.value(1), "DUA"); // the pending value is what the row shows
    rs.update();
    // update clears the pending state.
    EXPECT_FALSE(rs.editPending());
    EXPECT_EQ(column("tSample", 1), (Names{"satu", "DUA", "tiga"}));
    EXPECT_EQ(column("tSample", 3), (Names{"100", "1250.75", ""}));
}

TEST_F(RecordsetTest, MovingOffAChangedRowWritesIt)
{
    Recordset rs(conn_);
    rs.open("tSample");
    // The pending change is written by moveNext, with no update call.
    rs.setValue(1, "SATU");
    rs.moveNext();
    EXPECT_EQ(column("tSample", 1), (Names{"SATU", "dua", "tiga"}));
}

TEST_F(RecordsetTest, AddedRowIsPendingUntilUpdateThenLastWithItsKey)
{
    Recordset rs(conn_);
    rs.open("tSample");
    rs.addNew();
    rs.setValue(1, "empat");
    rs.setValue(4, "4");
    EXPECT_EQ(column("tSample", 1).size(), 3u) << "written before update";
    rs.update();
    // The key comes from the table once the row is written. ada was never set, so it takes the
    // column default.
    EXPECT_EQ(rs.value(0), "4");
    EXPECT_EQ(rs.value(5), "False"); // the column default
    EXPECT_EQ(rs.recordCount(), 4);
    rs.moveFirst();
    // The added row stays last in key order.
    rs.moveLast();
    EXPECT_EQ(rs.value(1), "empat");
    EXPECT_EQ(rs.value(0), "4");
}

TEST_F(RecordsetTest, CancelledAdditionWritesNothingAndKeepsThePosition)
{
    Recordset rs(conn_);
    rs.open("tSample");
    rs.moveNext();
    rs.addNew();
    rs.setValue(1, "batal");
    rs.cancelUpdate();
    // cancelUpdate returns to the row that was current before addNew.
    EXPECT_EQ(rs.value(1), "dua");
    rs.close();
    EXPECT_EQ(column("tSample", 1), (Names{"satu", "dua", "tiga"}));
}

TEST_F(RecordsetTest, KeysAreNeverReusedAfterDeletingTheNewest)
{
    Recordset rs(conn_);
    rs.open("tSample");
    rs.moveLast();
    // Deleting key 3 and then adding gives 4, because AUTOINCREMENT never hands out a deleted key
    // again.
    rs.deleteCurrent();
    rs.addNew();
    rs.setValue(1, "baru");
    rs.update();
    EXPECT_EQ(rs.value(0), "4");
}

TEST_F(RecordsetTest, DeletedRowLeavesTheCountAndIsSkipped)
{
    Recordset rs(conn_);
    rs.open("tSample");
    ASSERT_TRUE(rs.find("IDSample", 2));
    rs.deleteCurrent();
    EXPECT_EQ(rs.recordCount(), 2);
    // The deleted row is still current but no longer has values.
    EXPECT_THROW(rs.value(1), DbError);
    // Moves in both directions skip the deleted row.
    rs.moveNext();
    EXPECT_EQ(rs.value(1), "tiga");
    rs.movePrevious();
    EXPECT_EQ(rs.value(1), "satu");
    EXPECT_FALSE(rs.find("IDSample", 2));
    EXPECT_EQ(column("tSample", 1), (Names{"satu", "tiga"}));
}

TEST_F(RecordsetTest, AutomaticKeyCannotBeWritten)
{
    Recordset rs(conn_);
    rs.open("tSample");
    rs.addNew();
    EXPECT_THROW(rs.setValue(0, "99"), DbError);
}

// Each of these source and lock pairings opens read-only, so all three writes throw.
TEST_F(RecordsetTest, ReadOnlySourcesRefuseWrites)
{
    struct {
        const char *source;
        LockType lock;
    } cases[] = {
        {"tSample", LockType::Default},
        {"tSample", LockType::ReadOnly},
        {"SELECT * FROM tSample", LockType::Optimistic},
        {"vSample", LockType::Optimistic},
    };
    for (const auto &c : cases) {
        Recordset rs(conn_);
        rs.open(c.source, {}, CursorType::Keyset, c.lock);
        EXPECT_THROW(rs.setValue(1, "x"), DbError) << c.source;
        EXPECT_THROW(rs.addNew(), DbError) << c.source;
        EXPECT_THROW(rs.deleteCurrent(), DbError) << c.source;
    }
}

TEST_F(RecordsetTest, StoredQueryReadsThroughItsColumnTypes)
{
    Recordset rs(conn_);
    rs.open("vSample");
    // vSample has four columns; its amount and Yes/No values convert as they do in the table.
    EXPECT_EQ(rs.fieldCount(), 4);
    EXPECT_EQ(rs.value(2), "100");
    EXPECT_EQ(rs.value(3), "True");
}

TEST_F(RecordsetTest, QuotesInValuesStayValues)
{
    // Quote marks, a semicolon and a comment marker are stored and matched as plain text.
    const std::string nasty = "O'Br\"; DROP TABLE tSample; --";
    Recordset rs(conn_);
    rs.open("tSample");
    rs.addNew();
    rs.setValue(2, nasty);
    rs.update();
    EXPECT_EQ(column("SELECT * FROM tSample WHERE catatan = ?", 2, {nasty}), (Names{nasty}));
    // The second parameter is bound as one value and matches no row; the table still exists
    // afterwards.
    EXPECT_EQ(column("SELECT * FROM tSample WHERE nama = ? OR nama = ?", 1, {"dua", "x' OR '1'='1"}), (Names{"dua"}));
    EXPECT_TRUE(conn_.hasTableOrQuery("tSample"));
}

TEST_F(RecordsetTest, KeyGivenAsTextMatchesTheNumber)
{
    // The text "3" finds the row whose integer key is 3.
    EXPECT_EQ(column("SELECT * FROM tSample WHERE IDSample = ?", 1, {std::string("3")}), (Names{"tiga"}));
}

TEST_F(RecordsetTest, RefusesWhatIsNotOneReadingQueryWithItsParameters)
{
    // Refused sources: an unknown table name, two statements, a statement that does not read, too
    // few and too many parameters, and a SELECT from an unknown table.
    const std::pair<const char *, Params> cases[] = {
        {"tTidakAda", {}},
        {"SELECT * FROM tSample; DELETE FROM tSample", {}},
        {"DELETE FROM tSample", {}},
        {"SELECT * FROM tSample WHERE angka = ?", {}},
        {"SELECT * FROM tSample WHERE angka = ?", {1, 2}},
        {"SELECT * FROM tTidakAda", {}},
    };
    for (const auto &[source, params] : cases) {
        Recordset rs(conn_);
        EXPECT_THROW(rs.open(source, params), DbError) << source;
        // A failed open leaves the recordset closed, and no part of the refused texts runs.
        EXPECT_FALSE(rs.isOpen());
    }
    EXPECT_EQ(column("tSample", 1).size(), 3u);
}

TEST_F(RecordsetTest, OpenRecordsetHoldsNoLock)
{
    Recordset rs(conn_);
    rs.open("tSample");
    Connection other;
    other.open(path_);
    // The second connection can delete the row because rs holds no lock.
    EXPECT_EQ(other.execute("DELETE FROM tSample WHERE IDSample = ?", {1}), 1);
    // The snapshot keeps the row; writing to it reports that it is gone.
    EXPECT_EQ(rs.value(1), "satu");
    rs.setValue(1, "x");
    // update finds the row gone and throws.
    EXPECT_THROW(rs.update(), DbError);
}

TEST_F(RecordsetTest, DeletingQueryReportsTheRowsItDeleted)
{
    // execute returns the number of rows changed.
    EXPECT_EQ(conn_.execute("DELETE FROM tSample"), 3);
    EXPECT_EQ(conn_.execute("DELETE FROM tSample"), 0);
}

TEST_F(RecordsetTest, NothingWorksOnAClosedConnection)
{
    Recordset rs(conn_);
    rs.open("tSample");
    conn_.close();
    // A second close does no harm.
    conn_.close();
    EXPECT_FALSE(conn_.isOpen());
    EXPECT_EQ(rs.value(1), "satu"); // the snapshot stays readable
    rs.setValue(1, "x");
    EXPECT_THROW(rs.update(), DbError);
    EXPECT_THROW(rs.open("tSample"), DbError);
    EXPECT_THROW(conn_.execute("DELETE FROM tSample"), DbError);
}

TEST_F(RecordsetTest, CopiesOfAConnectionShareIt)
{
    // Closing through a copy closes the original connection too.
    Connection copy = conn_;
    copy.close();
    EXPECT_FALSE(conn_.isOpen());
}

// Opening fails at once for a file that is not a sound database.
class OpenTest : public ::testing::Test {
protected:
    ravo::testing::TempDir dir_;
};

TEST_F(OpenTest, RefusesMissingForeignAndDamagedFiles)
{
    const std::string missing = dir_.file("tidak-ada.fap");
    const std::string foreign = dir_.file("teks.fap");
    // 4096 copies of one letter, so the file lacks a database header.
    ravo::testing::writeFile(foreign, std::string(4096, 'x'));

    // A damaged table page: the file still opens, its data does not read.
    const std::string damagedData = dir_.file("rusak-data.fap");
    // 1024-byte pages and 200 rows of 100 characters spread the table over many pages.
    ravo::testing::runSql(damagedData, "PRAGMA page_size = 1024; CREATE TABLE t (a TEXT);"
                                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200)"
                                       " INSERT INTO t SELECT printf('%0100d', i) FROM n;");
    // Overwrites the third page, which starts at byte 2048 when the first page starts at offset 0.
    ravo::testing::overwrite(damagedData, 1024 + 1024, std::string(1024, '\x5A'));

    // A damaged header page: the engine cannot read its schema.
    const std::string damagedHeader = dir_.file("rusak-kepala.fap");
    ravo::testing::runSql(damagedHeader, "CREATE TABLE t (a TEXT);");
    // Writes over 200 bytes of the first page right after its 100-byte file header, where the
    // schema table's page begins.
    ravo::testing::overwrite(damagedHeader, 100, std::string(200, '\xFF'));

    const struct {
        std::string path;
        int code;
        std::string message;
    } cases[] = {
        {missing, SQLITE_CANTOPEN, "Berkas basis data \"" + missing + "\" tidak ditemukan."},
        {foreign, SQLITE_NOTADB, "Berkas \"" + foreign + "\" bukan berkas basis data (file is not a database)."},
        {damagedData, SQLITE_CORRUPT,
         "Berkas basis data \"" + damagedData + "\" rusak (database disk image is malformed)."},
        {damagedHeader, SQLITE_CORRUPT,
         "Berkas basis data \"" + damagedHeader + "\" rusak (database disk image is malformed)."},
    };
    for (const auto &c : cases) {
        Connection conn;
        try {
            conn.open(c.path);
            ADD_FAILURE() << "opened " << c.path;
        } catch (const DbError &e) {
            // DbError keeps the engine's code alongside the message.
            EXPECT_EQ(e.code(), c.code) << c.path;
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        // A failed open leaves the connection closed.
        EXPECT_FALSE(conn.isOpen());
    }
    EXPECT_FALSE(std::filesystem::exists(missing)) << "opening must never create the file";
}

} // namespace

// Sits outside the anonymous namespace but uses the same fixture; each case runs on a fresh
// connection.
TEST_F(RecordsetTest, OneStatementPerTextWithItsCommentsAndBlanks)
{
    // Trailing semicolons, comments and blanks after one statement are accepted. Any second
    // statement, even invalid text, makes execute refuse the whole text.
    const struct {
        const char *sql;
        bool runs;
    } cases[] = {
        {"DELETE FROM tSample WHERE IDSample = 1", true},
        {"DELETE FROM tSample WHERE IDSample = 1;", true},
        {"DELETE FROM tSample WHERE IDSample = 1 -- the first row", true},
        {"DELETE FROM tSample WHERE IDSample = 1; /* the first row */ ;\n", true},
        {"DELETE FROM tSample WHERE IDSample = 1; DELETE FROM tSample", false},
        {"DELETE FROM tSample WHERE IDSample = 1; -- x\nDELETE FROM tSample", false},
        {"DELETE FROM tSample WHERE IDSample = 1; nonsense", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        Connection conn;
        conn.open(path_);
        if (c.runs) {
            EXPECT_NO_THROW(conn.execute(c.sql));
        } else {
            EXPECT_THROW(conn.execute(c.sql), DbError);
            // Nothing of a refused text runs.
            EXPECT_EQ(column("tSample", 1).size(), 3u);
        }
        // Restores the rows with keys 1 to 3, so the next case's DELETE of key 1 has a row to
        // remove.
        ravo::testing::runSql(path_, "DELETE FROM tSample; INSERT INTO tSample (IDSample, nama) VALUES"
                                     " (1, 'satu'), (2, 'dua'), (3, 'tiga');");
    }
}
