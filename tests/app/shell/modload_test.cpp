/*
 * Tests the shell helpers that fill combo boxes, text boxes and tree lists from a query on
 * tSample, the helper that asks before deleting a row, and the row striping of a tree list.
 * ModLoadTest builds on the shell fixture's database and adds three rows, so every query below
 * sees the same data. Message boxes are answered from testhooks scripts, so a delete runs without
 * a user. StripeTest needs no database and reads painted pixels instead.
 */
#include "app/shell/modload.h"
#include "app/shell/msgbox.h"
#include "tests/app/shell/shellfixture.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace ravo;

namespace {

class ModLoadTest : public ravo::testing::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The doubled quote stores O'Br. The nulls in catatan and jumlah check that an empty field
        // reads as an empty text. By index the tests use column 0 as the row key, then nama,
        // catatan, jumlah, angka and ada.
        ravo::testing::runSql(dbPath(), "INSERT INTO tSample (nama, catatan, jumlah, angka, ada) VALUES"
                                        " ('satu', 'O''Br', 15000000, 10, 1), ('dua', NULL, 25000, 20, 0),"
                                        " ('tiga', 'c', NULL, 30, 0);");
    }

    int rowCount() const
    {
        // Opens the whole table, so its record count is the number of rows left. The delete test
        // uses it to see whether a delete took effect.
        db::Recordset rs(KoneksiData);
        rs.open("tSample");
        return static_cast<int>(rs.recordCount());
    }

    // Flattens the combo's items into a list so an expectation can compare them in one go.
    static QStringList items(const QComboBox &c)
    {
        QStringList out;
        for (int i = 0; i < c.count(); ++i)
            out << c.itemText(i);
        return out;
    }

    // Reads every column of every top-level row, including columns the query did not fill, so
    // stale or extra cells show up in the comparison.
    static QList<QStringList> rows(const QTreeWidget &list)
    {
        QList<QStringList> out;
        for (int i = 0; i < list.topLevelItemCount(); ++i) {
            QStringList row;
            for (int c = 0; c < list.columnCount(); ++c)
                row << list.topLevelItem(i)->text(c);
            out << row;
        }
        return out;
    }
};

TEST_F(ModLoadTest, IsiComboFillsInOrderAndSelectsNothing)
{
    QComboBox combo;
    combo.addItems({"lama"});
    combo.setCurrentIndex(0);
    int changed = 0;
    // Counts index changes. Filling drops the old item and leaves the index at -1, and it must
    // emit no change while doing so.
    QObject::connect(&combo, &QComboBox::currentIndexChanged, [&] { ++changed; });
    IsiCombo("SELECT * FROM tSample ORDER BY angka", &combo, 1);
    EXPECT_EQ(items(combo), (QStringList{"satu", "dua", "tiga"}));
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(changed, 0) << "filling is no choice of the user's";

    IsiCombo("SELECT * FROM tSample ORDER BY angka", &combo, 2); // a null gives an empty item
    // Filling again replaces the earlier items instead of appending to them.
    EXPECT_EQ(items(combo), (QStringList{"O'Br", "", "c"}));
}

TEST_F(ModLoadTest, IsiComboWithNoRowsLeavesAnEmptyList)
{
    QComboBox combo;
    combo.addItems({"lama"});
    // No row has angka over 100, yet the old item "lama" is still removed.
    IsiCombo("SELECT * FROM tSample WHERE angka > ?", &combo, 1, {100});
    EXPECT_EQ(combo.count(), 0);
}

TEST_F(ModLoadTest, IsiComboBindsItsParameters)
{
    QComboBox combo;
    // Pasted into the text, the second value would widen the match. Bound as a value, it matches
    // no nama, so only the row whose catatan is O'Br comes back.
    IsiCombo("SELECT * FROM tSample WHERE catatan = ? OR nama = ?", &combo, 1, {QString("O'Br"), "x' OR '1'='1"});
    EXPECT_EQ(items(combo), (QStringList{"satu"}));
}

TEST_F(ModLoadTest, IsiTeksAndIsiTeksComboTakeTheFirstRow)
{
    QLineEdit line;
    QPlainTextEdit memo;
    QComboBox editable;
    editable.setEditable(true);
    QComboBox pickOnly;
    pickOnly.addItems({"satu", "dua"});
    pickOnly.setCurrentIndex(-1);

    // With ORDER BY angka, the first row for >= 10 is satu, for >= 20 dua, and for >= 30 tiga.
    const QString query = "SELECT * FROM tSample WHERE angka >= ? ORDER BY angka";
    IsiTeks(query, &line, 3, {20});
    // The stored jumlah of dua is 25000 and reads as 2.5. In the list test, satu's 15000000 reads
    // as 1500, so this column shows a ten-thousandth of the stored value.
    EXPECT_EQ(line.text(), "2.5");
    IsiTeks(query, &memo, 5, {10});
    // Column 5 of satu is stored as 1 and shows as True.
    EXPECT_EQ(memo.toPlainText(), "True");
    IsiTeksCombo(query, &editable, 1, {30});
    EXPECT_EQ(editable.currentText(), "tiga");
    // A combo that can't be edited gets the matching item selected instead of a typed text.
    IsiTeksCombo(query, &pickOnly, 1, {20});
    EXPECT_EQ(pickOnly.currentText(), "dua");
    IsiTeks(query, &line, 2, {20}); // null
    EXPECT_EQ(line.text(), "");
}

TEST_F(ModLoadTest, IsiTeksWithNoRowEmptiesTheBox)
{
    QLineEdit line("lama");
    QComboBox combo;
    combo.setEditable(true);
    combo.setEditText("lama");
    QComboBox pickOnly;
    pickOnly.addItems({"satu", "dua"});
    pickOnly.setCurrentIndex(1);
    IsiTeks("SELECT * FROM tSample WHERE angka = ?", &line, 1, {99});
    IsiTeksCombo("SELECT * FROM tSample WHERE angka = ?", &combo, 1, {99});
    IsiTeksCombo("SELECT * FROM tSample WHERE angka = ?", &pickOnly, 1, {99});
    EXPECT_EQ(line.text(), "");
    EXPECT_EQ(combo.currentText(), "");
    EXPECT_EQ(pickOnly.currentIndex(), -1);
    // An empty result is no error: no message box comes up.
    EXPECT_TRUE(testhooks::msgBoxes().empty());
}

TEST_F(ModLoadTest, AColumnThatIsNotThereFailsEvenWithoutRows)
{
    QLineEdit line;
    // Column 6 is past the query's six columns. The index is checked even though angka = 99
    // matches no row.
    EXPECT_THROW(IsiTeks("SELECT * FROM tSample WHERE angka = ?", &line, 6, {99}), db::DbError);
    QComboBox combo;
    EXPECT_THROW(IsiCombo("SELECT * FROM tSample", &combo, 6), db::DbError);
}

TEST_F(ModLoadTest, IsiListViewShowsTheRowsInReverseWithEveryColumn)
{
    QTreeWidget list;
    list.setColumnCount(7); // one more than the query gives: it stays empty
    list.addTopLevelItem(new QTreeWidgetItem(QStringList{"lama"}));
    // The list comes out reversed against the ORDER BY, so the row with angka 30 is first.
    IsiListView("SELECT * FROM tSample ORDER BY angka", &list);
    EXPECT_EQ(rows(list), (QList<QStringList>{
                              {"3", "tiga", "c", "", "30", "False", ""},
                              {"2", "dua", "", "2.5", "20", "False", ""},
                              {"1", "satu", "O'Br", "1500", "10", "True", ""},
                          }));
}

TEST_F(ModLoadTest, IsiListViewWithNoRowsEmptiesTheList)
{
    QTreeWidget list;
    list.addTopLevelItem(new QTreeWidgetItem(QStringList{"lama"}));
    // The old item goes even when no row matches.
    IsiListView("SELECT * FROM tSample WHERE nama = ?", &list, {"tidak ada"});
    EXPECT_EQ(list.topLevelItemCount(), 0);
}

TEST_F(ModLoadTest, HapusDataAsksThenDeletesOrNot)
{
    const QString ask = "Perhatian.\nApakah Anda yakin untuk menghapus data ini?";
    const struct {
        const char *name;
        int answer;
        std::int64_t id;
        bool deleted;
        std::vector<std::pair<QString, int>> boxes; // prompt, style
    } cases[] = {
        {"answered Tidak", vbNo, 2, false, {{ask, 36}}},
        {"answered Ya", vbYes, 2, true, {{ask, 36}, {"Data telah berhasil dihapus.", 64}}},
        {"no row has the key", vbYes, 40000, false, {{ask, 36}, {"Data tidak ditemukan.", 48}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts a fresh script for each case, so msgBoxes() holds only this case's boxes.
        testhooks::begin();
        // The first answer goes to the question, and vbOK goes to the notice that may follow it.
        testhooks::answerMsgBoxes({c.answer, vbOK});
        const int before = rowCount();
        EXPECT_EQ(HapusData("tSample", "IDSample", c.id), c.deleted);
        // Only a Ya answer on an existing key removes a row, and exactly one.
        EXPECT_EQ(rowCount(), before - (c.deleted ? 1 : 0));
        ASSERT_EQ(testhooks::msgBoxes().size(), c.boxes.size());
        for (std::size_t i = 0; i < c.boxes.size(); ++i) {
            EXPECT_EQ(testhooks::msgBoxes()[i].prompt, c.boxes[i].first);
            // Style 36 is the question with Ya and Tidak, 64 the information notice and 48 the
            // warning.
            EXPECT_EQ(testhooks::msgBoxes()[i].style, c.boxes[i].second);
            EXPECT_EQ(testhooks::msgBoxes()[i].title, "RAVO");
        }
    }
    db::Recordset rs(KoneksiData);
    rs.open("tSample");
    // Row 2 is still gone after the last case, so the delete from the second case holds.
    EXPECT_FALSE(rs.find("IDSample", 2));
}

class StripeTest : public ::testing::Test {
protected:
    static QRgb pixelOfRow(QTreeWidget &list, int row)
    {
        const QRect r = list.visualItemRect(list.topLevelItem(row));
        const QImage image = list.viewport()->grab().toImage();
        // Samples two pixels inside the row's right edge at its vertical middle, away from the
        // number drawn at the left, so the pixel is the row background.
        return image.pixel(r.right() - 2, r.center().y());
    }
};

TEST_F(StripeTest, RowsAlternateFromTheFirstColour)
{
    QWidget window;
    QTreeWidget list(&window);
    list.resize(300, 200);
    for (int i = 0; i < 4; ++i)
        list.addTopLevelItem(new QTreeWidgetItem(QStringList{QString::number(i)}));
    // The window is shown before striping so the rows have a visual rect and get painted into the
    // grab.
    window.show();
    WarnaBarisListView(&window, &list, 0xFFFFFF, 0xF5EFEC);
    EXPECT_EQ(pixelOfRow(list, 0), qRgb(0xFF, 0xFF, 0xFF));
    // The colour 0xF5EFEC comes out as red 0xEC, green 0xEF and blue 0xF5, so the helper reads the
    // lowest byte as red.
    EXPECT_EQ(pixelOfRow(list, 1), qRgb(0xEC, 0xEF, 0xF5));
    EXPECT_EQ(pixelOfRow(list, 2), qRgb(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(pixelOfRow(list, 3), qRgb(0xEC, 0xEF, 0xF5));
}

TEST_F(StripeTest, EmptyListIsLeftAsItIs)
{
    QWidget window;
    QTreeWidget list(&window);
    const QPalette before = list.palette();
    WarnaBarisListView(&window, &list, 0xFFFFFF, 0xF5EFEC);
    // With no rows, the helper turns on no alternating colours and sets no palette.
    EXPECT_FALSE(list.alternatingRowColors());
    EXPECT_EQ(list.palette(), before);
}

} // namespace
