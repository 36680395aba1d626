// The shell and the access layer on a freshly built program database.

#include "app/shell/koneksi.h"
#include "app/shell/modload.h"
#include "app/shell/msgbox.h"
#include "app/shell/testhooks.h"
#include "db/dbschema.h"
#include "tests/platform/db/tempdb.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace ravo;

namespace {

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
        const std::string boxes[] = {"", title + " (ID)", title, bentuk_, "Pinjaman", "PEMDA", "Jawa Barat", " ", "36", "2011"};
        for (int i = 1; i <= 9; ++i)
            rs.setValue(i, boxes[i]);
        rs.setValue(18, "1");
        for (int i = 19; i <= 30; ++i)
            rs.setValue(i, " ");
        for (int i = 31; i <= 34; ++i)
            rs.setValue(i, "0");
        rs.update();
        rs.moveLast();
        return rs.value(0);
    }

    ravo::testing::TempDir dir_;
    testhooks::Session session_;
    std::string bentuk_ = "1";
};

TEST_F(RealDbTest, ProposalIsSavedInStepsAndReadThroughTheStoredQueries)
{
    const std::string id = addProposal("Clean Water");
    EXPECT_EQ(id, "1");

    db::Recordset rs(KoneksiData);
    rs.open("tUsulan");
    ASSERT_TRUE(rs.find("IDUsulan", std::stoll(id)));
    const char *amounts[] = {"1,500,000", "250,000", "75,000", "0"};
    for (int i = 10; i <= 13; ++i)
        rs.setValue(i, amounts[i - 10]);
    rs.update();
    ASSERT_TRUE(rs.find("idUsulan", std::stoll(id)));
    const char *flags[] = {"1", "0", "True", "False"};
    for (int i = 31; i <= 34; ++i)
        rs.setValue(i, flags[i - 31]);
    rs.update();

    db::Recordset list(KoneksiData);
    list.open("SELECT * FROM listUsulan");
    ASSERT_EQ(list.recordCount(), 1);
    EXPECT_EQ(list.value(1), "Clean Water");
    EXPECT_EQ(list.value(2), "1500000");
    EXPECT_EQ(list.value(3), "250000");
    EXPECT_EQ(list.value(4), "75000");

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

TEST_F(RealDbTest, TooLongTitleIsRefusedAndNothingIsWritten)
{
    db::Recordset rs(KoneksiData);
    rs.open("tUsulan");
    rs.addNew();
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

    testhooks::answerMsgBoxes({vbYes, vbOK});
    EXPECT_TRUE(HapusData("tUsulan", "IDUsulan", std::stoll(id)));
    IsiListView("SELECT * FROM tInstansiPelaksana WHERE IDUSulan = ?", &lst, {id});
    EXPECT_EQ(lst.topLevelItemCount(), 0);
    EXPECT_TRUE(testhooks::problems().isEmpty());
}

TEST_F(RealDbTest, KeysAboveTheSixteenBitRangeWork)
{
    KoneksiData.execute("INSERT INTO tUsulan (IDUsulan, JudulEN) VALUES (?, ?)", {70000, "besar"});
    const std::string id = addProposal("After");
    EXPECT_EQ(id, "70001");
    db::Recordset rs(KoneksiData);
    rs.open("tUsulan");
    ASSERT_TRUE(rs.find("IDUsulan", 70001));
    EXPECT_EQ(rs.value(2), "After");
}

} // namespace
