// The shell and the access layer on a freshly built program database.

#include "app/shell/koneksi.h"
#include "app/shell/modload.h"
#include "app/shell/msgbox.h"
#include "app/shell/testhooks.h"
#include "db/dbschema.h"
#include "tests/db/version1.h"
#include "tests/platform/db/tempdb.h"

#include <QTreeWidget>

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>

using namespace ravo;

namespace {

// Each test gets a database built by db::createDatabase in its own folder and an open KoneksiData.
// TearDown closes the connection before clearing the folder, the reverse of SetUp.
class RealDbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(db::createDatabase(dir_.file("fix.fap"), &error)) << error;
        setProgramFolder(QString::fromStdString(dir_.path().string()));
        ASSERT_TRUE(BukaKoneksi());
    }
    void TearDown() override
    {
        TutupKoneksi();
        setProgramFolder(QString());
    }

    // The first save of a new proposal: columns 1 to 9 from the boxes, 18 = 1,
    // 19 to 30 one blank, 31 to 34 = 0; its key read back from the last row.
    std::string addProposal(const std::string &title)
    {
        db::Recordset rs(KoneksiData);
        rs.open("tUsulan");
        rs.addNew();
        // boxes[0] is never written; it only lines indexes up with column numbers, because column
        // 0 is the key the database assigns.
        const std::string boxes[] = {"", title + " (ID)", title, bentuk_, "Pinjaman", "PEMDA", "Jawa Barat", " ", "36", "2011"};
        for (int i = 1; i <= 9; ++i)
            rs.setValue(i, boxes[i]);
        rs.setValue(18, "1");
        for (int i = 19; i <= 30; ++i)
            rs.setValue(i, " ");
        for (int i = 31; i <= 34; ++i)
            rs.setValue(i, "0");
        rs.update();
        // The last row is the new one only while keys rise. After the row with key 70000 in the
        // test below, the next proposal gets 70001.
        rs.moveLast();
        return rs.value(0);
    }

    // The proposal list's stored query, as the list reads it.
    using Rows = std::vector<std::vector<std::string>>;
    // Every row of listUsulan, each field read as a string in its column order.
    static Rows listRows()
    {
        db::Recordset list(KoneksiData);
        list.open("listUsulan");
        Rows rows;
        for (; !list.eof(); list.moveNext()) {
            rows.emplace_back();
            for (int i = 0; i < list.fieldCount(); ++i)
                rows.back().push_back(list.value(i));
        }
        return rows;
    }

    ravo::testing::TempDir dir_;
    testhooks::Session session_;
    // The form id written to column 3. The report test checks that rptRAVO shows something else in
    // that place.
    std::string bentuk_ = "1";
};

TEST_F(RealDbTest, ProposalIsSavedInStepsAndReadThroughTheStoredQueries)
{
    const std::string id = addProposal("Clean Water");
    EXPECT_EQ(id, "1");

    db::Recordset rs(KoneksiData);
    rs.open("tUsulan");
    // The second find spells the key column idUsulan, so the test also expects find to match
    // column names regardless of case.
    ASSERT_TRUE(rs.find("IDUsulan", std::stoll(id)));
    const char *amounts[] = {"1,500,000", "250,000", "75,000", "0"};
    for (int i = 10; i <= 13; ++i)
        rs.setValue(i, amounts[i - 10]);
    rs.update();
    ASSERT_TRUE(rs.find("idUsulan", std::stoll(id)));
    // The flags are typed as "1", "0", "True" and "False". The read-back below expects "True" for
    // "1" and the same words for the other two.
    const char *flags[] = {"1", "0", "True", "False"};
    for (int i = 31; i <= 34; ++i)
        rs.setValue(i, flags[i - 31]);
    rs.update();

    // One row: key, title and three amounts. Separators are gone and whole amounts show no
    // decimals, so "1,500,000" reads as 1500000.
    EXPECT_EQ(listRows(), (Rows{{"1", "Clean Water", "1500000", "250000", "75000"}}));

    db::Recordset report(KoneksiData);
    report.open("SELECT * FROM rptRAVO WHERE IDUsulan = ?", {id});
    ASSERT_EQ(report.recordCount(), 1);
    EXPECT_EQ(report.fieldName(0), "Idusulan");
    EXPECT_FALSE(report.value(3).empty()); // the form's name, not its id
    EXPECT_NE(report.value(3), bentuk_);
    EXPECT_EQ(report.value(13), "0");
    EXPECT_EQ(report.value(19), " ");

    rs.open("tUsulan");
    EXPECT_EQ(rs.value(31), "True");
    EXPECT_EQ(rs.value(33), "True");
    EXPECT_EQ(rs.value(34), "False");
}

// Every amount the columns allow is stored as typed and read back the same
// through the table and both stored queries.
TEST_F(RealDbTest, AmountsAreExactOverTheWholeRange)
{
    // Amounts are stored as whole ten-thousandths. "1,500,000" becomes 1500000 × 10000 =
    // 15000000000, and INT64_MAX reads back as 922337203685477.5807. Trailing zeros are dropped on
    // reading, so -5000 reads as "-0.5".
    struct Case {
        const char *typed;
        std::int64_t stored; // ten-thousandths
        const char *read;
    };
    const Case cases[] = {
        {"1234567890.12", 12345678901200, "1234567890.12"},
        {"740,616,965,599.19", 7406169655991900, "740616965599.19"},
        {"225,000,000,000.01", 2250000000000100, "225000000000.01"},
        {"922,337,203,685,477.5807", INT64_MAX, "922337203685477.5807"},
        {"-922,337,203,685,477.5808", INT64_MIN, "-922337203685477.5808"},
        {"0.0001", 1, "0.0001"},
        {"-0.5", -5000, "-0.5"},
        {"1,500,000", 15000000000, "1500000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string id = addProposal("Amounts");
        db::Recordset rs(KoneksiData);
        rs.open("tUsulan");
        ASSERT_TRUE(rs.find("IDUsulan", std::stoll(id)));
        for (int i = 10; i <= 12; ++i)
            rs.setValue(i, c.typed);
        ASSERT_NO_THROW(rs.update());
        EXPECT_EQ(rs.rawValue(10), db::Value{c.stored});
        for (const char *source : {"SELECT * FROM tUsulan WHERE IDUsulan = ?", "SELECT * FROM listUsulan WHERE IDUsulan = ?",
                                   "SELECT * FROM rptRAVO WHERE IDUsulan = ?"}) {
            db::Recordset read(KoneksiData);
            read.open(source, {id});
            // The first amount column is found by name in each source, and the two columns after
            // it are checked too.
            const int first = read.fieldIndex("pinjaman");
            for (int i = first; i < first + 3; ++i)
                EXPECT_EQ(read.value(i), c.read) << source << " " << read.fieldName(i);
        }
    }
}

// The program opens a file that version 1 left, with amounts in dollars.
TEST_F(RealDbTest, AFileOfVersion1OpensWithItsAmounts)
{
    // The connection is closed first, so the file can be removed and rebuilt in the old layout.
    // The raw insert puts the amounts in as decimal literals, and after reopening the list must
    // show them unchanged without any message box.
    TutupKoneksi();
    const std::string path = dir_.file("fix.fap");
    std::filesystem::remove(path);
    std::string error;
    ASSERT_TRUE(ravo::testing::createVersion1Database(path, &error)) << error;
    ravo::testing::runSql(path, "INSERT INTO tUsulan (JudulEN, pinjaman, hibah, danaPendamping) "
                                "VALUES ('lama', 740616965599.19, 12.5, 0);");
    ASSERT_TRUE(BukaKoneksi());
    EXPECT_EQ(listRows(), (Rows{{"1", "lama", "740616965599.19", "12.5", "0"}}));
    EXPECT_TRUE(testhooks::msgBoxes().empty());
}

TEST_F(RealDbTest, TooLongTitleIsRefusedAndNothingIsWritten)
{
    db::Recordset rs(KoneksiData);
    rs.open("tUsulan");
    rs.addNew();
    // A 256-character title is refused in setValue already, and the pending new row cannot be
    // saved afterwards. The table stays empty.
    EXPECT_THROW(rs.setValue(1, std::string(256, 'a')), db::DbError);
    EXPECT_THROW(rs.update(), db::DbError);
    rs.close();
    rs.open("tUsulan");
    EXPECT_EQ(rs.recordCount(), 0);
}

TEST_F(RealDbTest, DeletingAProposalTakesItsChildRows)
{
    const std::string id = addProposal("Roads");
    db::Recordset child(KoneksiData);
    child.open("tInstansiPelaksana");
    child.addNew();
    child.setValue(1, id);
    child.setValue(2, "Dinas PU");
    child.setValue(3, "Public Works");
    child.update();

    QTreeWidget lst;
    lst.setColumnCount(4);
    IsiListView("SELECT * FROM tInstansiPelaksana WHERE IDUSulan = ?", &lst, {id});
    ASSERT_EQ(lst.topLevelItemCount(), 1);
    EXPECT_EQ(lst.topLevelItem(0)->text(2), "Dinas PU");

    // The queued answers are vbYes and then vbOK, for the message boxes HapusData shows.
    // Afterwards the child row must be gone as well.
    testhooks::answerMsgBoxes({vbYes, vbOK});
    EXPECT_TRUE(HapusData("tUsulan", "IDUsulan", std::stoll(id)));
    IsiListView("SELECT * FROM tInstansiPelaksana WHERE IDUSulan = ?", &lst, {id});
    EXPECT_EQ(lst.topLevelItemCount(), 0);
    EXPECT_TRUE(testhooks::problems().isEmpty());
}

TEST_F(RealDbTest, KeysAboveTheSixteenBitRangeWork)
{
    // 70000 is above both 32767 and 65535, and the next key must follow it.
    KoneksiData.execute("INSERT INTO tUsulan (IDUsulan, JudulEN) VALUES (?, ?)", {70000, "besar"});
    const std::string id = addProposal("After");
    EXPECT_EQ(id, "70001");
    db::Recordset rs(KoneksiData);
    rs.open("tUsulan");
    ASSERT_TRUE(rs.find("IDUsulan", 70001));
    EXPECT_EQ(rs.value(2), "After");
}

} // namespace
