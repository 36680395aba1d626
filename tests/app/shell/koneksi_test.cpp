/*
 * These tests cover how the program opens and closes its shared connection KoneksiData, where it
 * looks for its database, and how it ends. The fixture points the program folder at a temporary
 * folder, so the database is that folder's fix.fap. TearDown closes the connection and clears the
 * folder again. An unusable file makes BukaKoneksi return false, show one error box and record
 * exit code 1. Inside a test session, endProgram records codes instead of ending the process.
 */
#include "app/shell/koneksi.h"
#include "app/shell/testhooks.h"
#include "tests/app/shell/shellfixture.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace ravo;
using ravo::testing::TempDir;

namespace {

class BukaKoneksiTest : public ::testing::Test {
protected:
    void SetUp() override { setProgramFolder(QString::fromStdString(dir_.path().string())); }
    void TearDown() override
    {
        TutupKoneksi();
        setProgramFolder(QString());
    }
    std::string dbPath() const { return dir_.file("fix.fap"); }

    TempDir dir_;
    testhooks::Session session_;
};

// Each case leaves a different unusable file at the database path. It expects the number and
// description for that case, with %1 filled in by the file's path, followed by the fixed closing
// lines.
TEST_F(BukaKoneksiTest, UnusableFileShowsTheErrorBoxAndEndsTheProgram)
{
    struct Case {
        const char *name;
        std::function<void(const std::string &)> make;
        std::string numberAndDescription; // %1 is the file's path
    };
    const Case cases[] = {
        {"missing", [](const std::string &) {}, "14\nBerkas basis data \"%1\" tidak ditemukan."},
        {"not a database", [](const std::string &p) { ravo::testing::writeFile(p, std::string(2048, 'R')); },
         "26\nBerkas \"%1\" bukan berkas basis data (file is not a database)."},
        {"damaged",
         [](const std::string &p) {
             ravo::testing::runSql(p, ravo::testing::shellSchema());
             ravo::testing::overwrite(p, 100, std::string(300, '\xEE'));
         },
         "11\nBerkas basis data \"%1\" rusak (database disk image is malformed)."},
        {"empty file", [](const std::string &p) { ravo::testing::writeFile(p, ""); },
         "26\nBerkas basis data \"%1\" tidak memuat tabel tUsulan."},
        {"another program's database", [](const std::string &p) { ravo::testing::runSql(p, "CREATE TABLE x (a);"); },
         "26\nBerkas basis data \"%1\" tidak memuat tabel tUsulan."},
        {"a newer program's database",
         [](const std::string &p) { ravo::testing::runSql(p, ravo::testing::shellSchema() + "PRAGMA user_version = 99;"); },
         "14\nBerkas basis data \"%1\" tidak dapat diperbarui: versi basis data 99 dibuat oleh program yang lebih "
         "baru."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The file is removed first, so each case starts from no file at all. The "missing" case
        // relies on this by creating nothing.
        std::filesystem::remove(dbPath());
        c.make(dbPath());
        // This restarts the recorded boxes and exits for every case, so each case sees exactly one
        // box and one exit code.
        testhooks::begin();
        testhooks::answerMsgBoxes({1});
        EXPECT_FALSE(BukaKoneksi());
        EXPECT_FALSE(KoneksiData.isOpen());
        ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
        const auto &box = testhooks::msgBoxes()[0];
        // arg() puts the database path in place of %1, for example in the "missing" case's quoted
        // file name.
        EXPECT_EQ(box.prompt, QString::fromStdString(c.numberAndDescription).arg(QString::fromStdString(dbPath())) +
                                  "\nPlease, contact your administrator.\nSystem will be shutdown!!!");
        EXPECT_EQ(box.style, 16);
        EXPECT_EQ(box.title, "Error");
        EXPECT_TRUE(box.plain);
        EXPECT_EQ(box.buttons, QStringList{"OK"});
        EXPECT_EQ(testhooks::exits(), std::vector<int>{1});
        EXPECT_TRUE(testhooks::problems().isEmpty());
    }
}

// Opening a database that is not there must not leave an empty file behind.
TEST_F(BukaKoneksiTest, MissingFileIsNotCreated)
{
    testhooks::answerMsgBoxes({1});
    BukaKoneksi();
    EXPECT_FALSE(std::filesystem::exists(dbPath()));
}

TEST_F(BukaKoneksiTest, SecondOpeningReplacesTheFirstAndSeesItsData)
{
    ravo::testing::runSql(dbPath(), ravo::testing::shellSchema());
    ASSERT_TRUE(BukaKoneksi());
    // A copy of the connection is taken before the second opening, to show the replacement does
    // not close handles already held elsewhere.
    db::Connection first = KoneksiData;
    db::Recordset rs(first);
    rs.open("tSample");
    rs.addNew();
    rs.setValue(1, "lama");
    rs.update();

    // The second opening reads the row written through the first connection, so the write was
    // committed to the file.
    ASSERT_TRUE(BukaKoneksi());
    db::Recordset check(KoneksiData);
    check.open("tSample");
    EXPECT_EQ(check.value(1), "lama");
    // The earlier connection lives on for whoever still holds it.
    EXPECT_TRUE(first.isOpen());
    rs.open("tSample");
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_TRUE(testhooks::msgBoxes().empty());
    EXPECT_TRUE(testhooks::exits().empty());
}

// Closing twice is harmless. A recordset on the closed connection throws DbError instead of
// reaching the file.
TEST_F(BukaKoneksiTest, TutupKoneksiTwiceShowsNothing)
{
    ravo::testing::runSql(dbPath(), ravo::testing::shellSchema());
    ASSERT_TRUE(BukaKoneksi());
    TutupKoneksi();
    TutupKoneksi();
    EXPECT_FALSE(KoneksiData.isOpen());
    db::Recordset rs(KoneksiData);
    EXPECT_THROW(rs.open("tSample"), db::DbError);
    EXPECT_TRUE(testhooks::msgBoxes().empty());
    EXPECT_TRUE(testhooks::exits().empty());
}

TEST_F(BukaKoneksiTest, TutupKoneksiBeforeAnyOpeningShowsNothing)
{
    TutupKoneksi();
    EXPECT_FALSE(KoneksiData.isOpen());
    EXPECT_TRUE(testhooks::msgBoxes().empty());
}

// An empty setting falls back to the executable's folder, and databasePath() appends "/fix.fap" to
// whichever folder is in force. The setting is cleared again at the end for other tests.
TEST(ProgramFolderTest, IsTheExecutablesFolderUnlessSet)
{
    setProgramFolder(QString());
    EXPECT_EQ(programFolder(), QCoreApplication::applicationDirPath());
    setProgramFolder("/tmp/x");
    EXPECT_EQ(databasePath(), "/tmp/x/fix.fap");
    setProgramFolder(QString());
}

// Codes are recorded in call order, and neither call ends the test.
TEST(EndProgramTest, IsRecordedInATestSession)
{
    testhooks::Session session;
    endProgram(0);
    endProgram(3);
    EXPECT_EQ(testhooks::exits(), (std::vector<int>{0, 3}));
}

} // namespace
