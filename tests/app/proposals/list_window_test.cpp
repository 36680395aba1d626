// The proposal list: its columns, toolbar, amounts, totals and institution,
// and what its buttons do.

#include "app/proposals/frm_list_usulan.h"
#include "app/shell/entrystate.h"
#include "app/shell/toolbar.h"
#include "tests/app/proposals/entryfixture.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <stdexcept>

namespace ravo {
namespace {

using testing::EntryTest;

// The prompt shown when no window is registered under a name; the Add, Edit and Print tests fill
// %1 with the window's name and compare it with the recorded prompt.
const QString kNotAvailable = QStringLiteral("Jendela %1 belum tersedia pada program ini.");

// Each test opens its own window, so rows seeded before open() are what the first load shows, and
// rows written later appear only after a refresh or a reload that follows Add, Edit or Delete.
class ListTest : public EntryTest {
protected:
    // A proposal row as the wizard leaves it; an empty amount stays NULL.
    // Amounts are given in dollars and stored, as the access layer stores
    // them, in ten-thousandths.
    void proposal(std::int64_t id, const std::string &title, const std::string &loan, const std::string &grant,
                  const std::string &counterpart)
    {
        // An empty text becomes SQL NULL, which the list shows as "-". Any other text is scaled in
        // SQL, so "250000.5" is stored as 2500005000 and "0.01" as 100. The round keeps a product
        // such as 1234.56 * 10000, which floating point may leave just under 12345600, from being
        // cut down by the integer cast.
        auto value = [](const std::string &v) {
            return v.empty() ? std::string("NULL") : "CAST(round(" + v + " * 10000) AS INTEGER)";
        };
        // The key is given explicitly so tests can choose keys such as 40000 or 65541 and then
        // select and check them by that text.
        sql("INSERT INTO tUsulan (IDUsulan, JudulEN, pinjaman, hibah, danaPendamping) VALUES (" + std::to_string(id) +
            ", '" + title + "', " + value(loan) + ", " + value(grant) + ", " + value(counterpart) + ")");
    }

    // The window is shown before it is returned because the visibility checks and the pixel grab
    // in inkSpan need a shown widget; the unique_ptr destroys it when the test ends.
    std::unique_ptr<frm_List_Usulan> open()
    {
        auto w = std::make_unique<frm_List_Usulan>();
        w->show();
        return w;
    }

    // The list's rows, each as its five cells joined by "|".
    static QStringList rowsOf(const frm_List_Usulan &w)
    {
        QStringList out;
        for (int i = 0; i < w.lst_Usulan()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = w.lst_Usulan()->topLevelItem(i);
            QStringList cells;
            // Exactly five cells: key, English title, loan, grant and counterpart. For example, a
            // row reads "1|A|$1.00|$2.00|$3.00".
            for (int c = 0; c < 5; ++c)
                cells << item->text(c);
            out << cells.join(u'|');
        }
        return out;
    }

    // A click on the toolbar's button at a place, told by its caption, as
    // the design lays them out: 1 "&Tambah", 3 "&Edit", 5 "&Hapus",
    // 7 "&Refresh", 8 "&Cetak", 10 "&Keluar".
    static void press(frm_List_Usulan &w, int position, const char *caption)
    {
        // The position and caption are both checked before the click, so a shifted layout fails
        // here rather than quietly pressing another button; a failed ASSERT leaves only this
        // helper, not the calling test.
        ASSERT_NE(w.tbHardware()->button(position), nullptr) << position;
        ASSERT_EQ(w.tbHardware()->button(position)->text(), QString::fromUtf8(caption)) << position;
        // The real tool button is clicked, so the action runs through the same signal a user's
        // click would.
        QToolButton *button = w.tbHardware()->buttonWidget(position);
        ASSERT_NE(button, nullptr) << position;
        click(button);
    }

    // Only column 0, the key, is searched, and the match must be exact and unique; the current
    // item is what Edit, Delete and Print act on.
    static void select(frm_List_Usulan &w, const QString &id)
    {
        const auto found = w.lst_Usulan()->findItems(id, Qt::MatchExactly, 0);
        ASSERT_EQ(found.size(), 1) << id.toStdString();
        w.lst_Usulan()->setCurrentItem(found.front());
    }
};

// Stands in for a window another part of the program builds, for one test.
class StandIn {
public:
    // Registers a factory that builds an empty QDialog carrying the window's name, and a modal
    // hook that first runs whileShown and then calls done(0), so the window's modal call returns
    // and its follow-up steps run.
    StandIn(const QString &name, std::function<void(QDialog *)> whileShown) : name_(name)
    {
        registerWindowFactory(name, [name](QWidget *opener) -> QWidget * {
            auto *d = new QDialog(opener);
            d->setObjectName(name);
            return d;
        });
        testhooks::onModal(name, [whileShown](QWidget *w) {
            auto *d = static_cast<QDialog *>(w);
            whileShown(d);
            d->done(0);
        });
    }
    ~StandIn()
    {
        // The real window, where there is one, is registered again by the next
        // test's set-up.
        registerWindowFactory(name_, {});
    }

private:
    // Kept only so the destructor can unregister the same name.
    QString name_;
};

TEST_F(ListTest, ColumnsAndHeaders)
{
    auto w = open();
    QTreeWidget *list = w->lst_Usulan();
    EXPECT_EQ(list->objectName(), "lst_Usulan");
    ASSERT_EQ(list->columnCount(), 5);
    const char *const headers[] = {"ID_Daftar_Usulan", "Judul (Dalam Bahasa Inggris)", "Pinjaman", "Hibah",
                                   "Dana Pendamping"};
    // 5000 and 2000 twips at 15 to a pixel; the key column hidden by width.
    const int widths[] = {0, 333, 133, 133, 133};
    // Only the three amount columns are right-aligned in the header; the row cells are checked by
    // pixels in AmountsAreRightAligned.
    const bool right[] = {false, false, true, true, true};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(list->headerItem()->text(c), headers[c]) << c;
        EXPECT_EQ(list->header()->sectionSize(c), widths[c]) << c;
        EXPECT_EQ(bool(list->headerItem()->textAlignment(c) & Qt::AlignRight), right[c]) << c;
    }
    // With a minimum of zero the key column can really be zero pixels wide; a larger minimum would
    // clamp its width and leave the key visible.
    EXPECT_EQ(list->header()->minimumSectionSize(), 0);
}

TEST_F(ListTest, ToolbarButtonsByPosition)
{
    auto w = open();
    Toolbar *tb = w->tbHardware();
    EXPECT_EQ(tb->objectName(), "tbHardware");
    // There are ten positions starting at 1: buttons at 1, 3, 5, 7, 8 and 10, and separators at
    // the rest.
    ASSERT_EQ(tb->count(), 10);
    struct Button {
        int position;
        const char *key;
        const char *caption;
        const char *tip;
    };
    // The keys are object names, so the Keluar button can also be found by findChild; Refresh is
    // the only button whose tooltip is empty.
    const Button buttons[] = {{1, "tbTambah", "&Tambah", "Tambah Data"},   {3, "tbEdit", "&Edit", "Edit Data"},
                              {5, "tbHapus", "&Hapus", "Hapus Data"},      {7, "tbRefresh", "&Refresh", ""},
                              {8, "tbReportDEGEST", "&Cetak", "Cetak"},    {10, "tbKeluar", "&Keluar", "Keluar"}};
    for (const Button &b : buttons) {
        EXPECT_EQ(tb->key(b.position), b.key);
        EXPECT_EQ(tb->button(b.position)->text(), b.caption) << b.key;
        EXPECT_EQ(tb->buttonToolTip(b.position), QString::fromUtf8(b.tip)) << b.key;
        EXPECT_FALSE(tb->button(b.position)->isSeparator()) << b.key;
    }
    for (int p : {2, 4, 6, 9})
        EXPECT_TRUE(tb->button(p)->isSeparator()) << p;
}

TEST_F(ListTest, InformationPanelCaptions)
{
    auto w = open();
    // Captions are compared exactly, including the trailing space of Label1(10) and the & that
    // marks the mnemonic of Label2.
    const std::pair<const char *, const char *> labels[] = {
        {"Label2", "&Informasi"},
        {"Label1(0)", "Instansi Penanggung Jawab"},
        {"Label1(1)", "Jumlah Usulan"},
        {"Label1(2)", "Total Pinjaman"},
        {"Label1(3)", "Total Hibah"},
        {"Label1(10)", "Total Dana Pendamping "},
        {"Label1(8)", "Daftar Usulan Kegiatan"},
    };
    for (const auto &[name, caption] : labels) {
        auto *label = w->findChild<QLabel *>(QString::fromUtf8(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), caption) << name;
    }
    for (const char *colon : {"Label1(4)", "Label1(5)", "Label1(6)", "Label1(7)", "Label1(9)"})
        EXPECT_EQ(w->findChild<QLabel *>(colon)->text(), ":") << colon;
    // The two text boxes exist with their names but are never shown.
    EXPECT_FALSE(w->txtFormatCurr()->isVisible());
    EXPECT_FALSE(w->txtKU()->isVisible());
    EXPECT_EQ(w->txtFormatCurr()->objectName(), "txtFormatCurr");
    EXPECT_EQ(w->txtKU()->objectName(), "txtKU");
}

TEST_F(ListTest, EmptyListCountsNothing)
{
    auto w = open();
    EXPECT_EQ(w->lst_Usulan()->topLevelItemCount(), 0);
    // Even with no rows the count reads "0" and the three totals go through the currency format,
    // giving "$0.00", while lbl(0), the institution, is empty.
    EXPECT_EQ(w->lbl(1)->text(), "0");
    for (int i : {2, 3, 4})
        EXPECT_EQ(w->lbl(i)->text(), "$0.00") << i;
    EXPECT_EQ(w->lbl(0)->text(), "");
    // Edit, Delete and Print need a proposal, so they start disabled; Add, Refresh and Exit do
    // not.
    for (int p : {3, 5, 8})
        EXPECT_FALSE(w->tbHardware()->buttonEnabled(p)) << p;
    for (int p : {1, 7, 10})
        EXPECT_TRUE(w->tbHardware()->buttonEnabled(p)) << p;
    expectNoProblems();
}

TEST_F(ListTest, RowsEnableTheButtonsThatNeedAProposal)
{
    // A single row is enough to enable all six buttons.
    proposal(1, "Road", "1000", "0", "0");
    auto w = open();
    for (int p : {1, 3, 5, 7, 8, 10})
        EXPECT_TRUE(w->tbHardware()->buttonEnabled(p)) << p;
}

TEST_F(ListTest, RowsInTheReverseOfTheQueryOrder)
{
    proposal(1, "A", "1", "2", "3");
    proposal(2, "B", "4", "5", "6");
    proposal(3, "C", "7", "8", "9");
    auto w = open();
    // Rows are added from last to first, so the most recently read row appears at the top.
    EXPECT_EQ(rowsOf(*w), QStringList({"3|C|$7.00|$8.00|$9.00", "2|B|$4.00|$5.00|$6.00", "1|A|$1.00|$2.00|$3.00"}));
    // The top row starts selected, as in the design's list.
    EXPECT_EQ(w->selectedId(), 3);
}

TEST_F(ListTest, AmountsCountAndTotals)
{
    // Zero and never-saved amounts show "-" and count nothing.
    proposal(1, "Bridge", "1000000", "0", "250000.5");
    proposal(2, "Port", "500000", "", "");
    proposal(3, "School", "", "1234.56", "0.01");
    proposal(4, "Dam", "", "", "");
    auto w = open();
    EXPECT_EQ(rowsOf(*w), QStringList({"4|Dam|-|-|-", "3|School|-|$1,234.56|$0.01", "2|Port|$500,000.00|-|-",
                                       "1|Bridge|$1,000,000.00|-|$250,000.50"}));
    // The count includes Dam, even though it has no amounts at all.
    EXPECT_EQ(w->lbl(1)->text(), "4");
    EXPECT_EQ(w->lbl(2)->text(), "$1,500,000.00");
    EXPECT_EQ(w->lbl(3)->text(), "$1,234.56");
    EXPECT_EQ(w->lbl(4)->text(), "$250,000.51");
    // No error of any kind for the amounts that were never saved.
    EXPECT_TRUE(testhooks::msgBoxes().empty());
}

// The columns of text drawn in a cell of the list, as the user sees it.
static std::pair<int, int> inkSpan(QTreeWidget *list, QTreeWidgetItem *item, int column)
{
    // The cell is the row's rectangle clipped to the column's horizontal span; the height of 1 <<
    // 20 only makes sure the row rectangle is never clipped vertically.
    const QRect cell = list->visualItemRect(item).intersected(
        QRect(list->header()->sectionViewportPosition(column), 0, list->header()->sectionSize(column), 1 << 20));
    const QImage image = list->viewport()->grab().toImage();
    // The background is sampled one pixel inside the cell's top-left corner, which must hold no
    // text.
    const QColor background = image.pixelColor(cell.left() + 1, cell.top() + 1);
    int first = -1;
    int last = -1;
    for (int x = cell.left(); x <= cell.right(); ++x)
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < qGray(background.rgb()) - 80) {
                if (first < 0)
                    first = x - cell.left();
                last = x - cell.left();
            }
    return {first, cell.width() - 1 - last};
}

TEST_F(ListTest, AmountsAreRightAligned)
{
    proposal(1, "Jalan", "7", "8", "9");
    auto w = open();
    // Clearing the selection keeps the highlight of the top row from changing the background used
    // for the ink test.
    w->lst_Usulan()->clearSelection();
    QTreeWidgetItem *item = w->lst_Usulan()->topLevelItem(0);
    for (int c : {2, 3, 4}) {
        const auto [left, right] = inkSpan(w->lst_Usulan(), item, c);
        ASSERT_GE(left, 0) << c;
        // "$7.00" and its like end near the right edge, far from the left.
        EXPECT_LT(right, 10) << c;
        // Amount columns are 133 pixels wide, so short text such as "$7.00" that starts more than
        // 60 pixels in can only be right-aligned.
        EXPECT_GT(left, 60) << c;
    }
    const auto [left, right] = inkSpan(w->lst_Usulan(), item, 1);
    // The 333-pixel title column is the opposite case: its ink starts at the left and leaves a
    // wide gap on the right.
    EXPECT_LT(left, 10);
    EXPECT_GT(right, 200);
}

TEST_F(ListTest, TotalsBeyondTheCurrencyRangeStayExact)
{
    // 900,000,000,000,000 dollars is stored as 9e18 ten-thousandths, just under the int64 limit of
    // about 9.22e18. The two rows together make 1.8e19, which a 64-bit sum would wrap.
    proposal(1, "A", "900000000000000", "0", "0");
    proposal(2, "B", "900000000000000", "0", "0");
    auto w = open();
    EXPECT_EQ(w->lst_Usulan()->topLevelItem(0)->text(2), "$900,000,000,000,000.00");
    // Beyond what the currency format takes: the plain digits, never a wrapped sum.
    EXPECT_EQ(w->lbl(2)->text(), "1800000000000000");
    EXPECT_EQ(w->lbl(3)->text(), "$0.00");
    EXPECT_TRUE(testhooks::msgBoxes().empty());
}

TEST_F(ListTest, NegativeAmountsInBrackets)
{
    proposal(1, "A", "-2500", "0", "0");
    proposal(2, "B", "1000", "0", "0");
    auto w = open();
    // Index 1 is row A, because rows appear in reverse order. The loan total is -2,500 + 1,000 =
    // -1,500, also shown in brackets.
    EXPECT_EQ(w->lst_Usulan()->topLevelItem(1)->text(2), "($2,500.00)");
    EXPECT_EQ(w->lbl(2)->text(), "($1,500.00)");
}

TEST_F(ListTest, WithoutTheLocaleLibraryTheListStillLoads)
{
    proposal(1, "A", "2500", "0", "12.5");
    // The test relies on the window being unable to format currency while the empty store exists,
    // and it must exist before open() loads the list.
    ravo::testing::TempRegistrationStore empty;
    auto w = open();
    // The amounts as FormatUSD leaves a box it cannot format.
    EXPECT_EQ(rowsOf(*w), QStringList({"1|A|2500|-|12.5"}));
    EXPECT_EQ(w->lbl(2)->text(), "2500");
    EXPECT_EQ(w->lbl(3)->text(), "0");
    EXPECT_EQ(w->lbl(4)->text(), "12.5");
    EXPECT_TRUE(testhooks::msgBoxes().empty());
}

TEST_F(ListTest, ALoadThatFailsIsReportedAndTheWindowStays)
{
    // A stored query that the engine refuses when it is read.
    sql("DROP VIEW listUsulan");
    // The view still exists but names a table that is not there, so the failure happens while the
    // rows are read; it is reported in one box, and the window stays open, empty, with no exit
    // recorded.
    sql("CREATE VIEW listUsulan AS SELECT * FROM tHilang");
    testhooks::answerMsgBoxes({vbOK});
    auto w = open();
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_EQ(testhooks::msgBoxes()[0].style, 16);
    EXPECT_EQ(testhooks::msgBoxes()[0].title, "Kesalahan");
    EXPECT_EQ(w->lst_Usulan()->topLevelItemCount(), 0);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(testhooks::exits().empty());
}

TEST_F(ListTest, AConnectionThatCannotOpenEndsTheProgram)
{
    // When the view is missing altogether, the failure is reported under the title "Error" and
    // exit code 1 is recorded, instead of the load error shown in the test above.
    sql("DROP VIEW listUsulan");
    testhooks::answerMsgBoxes({vbOK});
    auto w = open();
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_EQ(testhooks::msgBoxes()[0].title, "Error");
    EXPECT_EQ(testhooks::exits(), std::vector<int>({1}));
    EXPECT_EQ(w->lst_Usulan()->topLevelItemCount(), 0);
}

TEST_F(ListTest, InstitutionText)
{
    struct Case {
        const char *kind;
        const char *name;
        const char *district;
        const char *text;
    };
    // For PEMDA, a district of " " is treated as no district, giving "Pemerintah Propinsi <name>";
    // any other district gives "Pemerintah <district> - Propinsi <name>". Other kinds show only
    // the name.
    const Case cases[] = {
        {"Kementerian Negara/Lembaga", "Kementerian Pekerjaan Umum", " ", "Kementerian Pekerjaan Umum"},
        {"BUMN", "PT Pos Indonesia", " ", "PT Pos Indonesia"},
        {"PEMDA", "Jawa Barat", " ", "Pemerintah Propinsi Jawa Barat"},
        {"PEMDA", "Jawa Barat", "Kota Bandung", "Pemerintah Kota Bandung - Propinsi Jawa Barat"},
    };
    for (const Case &c : cases) {
        // The table is emptied for each case and a fresh window is opened, so each label comes
        // from exactly one row; the final open, with the table empty, gives an empty label.
        sql("DELETE FROM zCekInstansi");
        registerInstitution(c.kind, c.name, c.district);
        auto w = open();
        EXPECT_EQ(w->lbl(0)->text(), c.text) << c.kind;
    }
    sql("DELETE FROM zCekInstansi");
    auto w = open();
    EXPECT_EQ(w->lbl(0)->text(), "");
}

TEST_F(ListTest, InstitutionTextFromTheFirstRowOnly)
{
    // With no row at all, the text builder returns an empty string directly.
    EXPECT_EQ(institutionText(std::nullopt), "");
    registerInstitution("BUMN", "PT Satu");
    registerInstitution("BUMN", "PT Dua");
    auto w = open();
    // Only the first of the two registered rows is used.
    EXPECT_EQ(w->lbl(0)->text(), "PT Satu");
}

TEST_F(ListTest, StripedRows)
{
    proposal(1, "A", "1", "1", "1");
    proposal(2, "B", "1", "1", "1");
    auto w = open();
    QTreeWidget *list = w->lst_Usulan();
    EXPECT_TRUE(list->alternatingRowColors());
    // The stripe colours are exact RGB values, so any palette change has to update these
    // expectations.
    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(list->palette().color(QPalette::AlternateBase), QColor(236, 239, 245));
}

// Declined, nothing changes; confirmed, the proposal goes with its child
// rows, and the list and its totals follow.
TEST_F(ListTest, DeleteAsksThenRemovesTheProposalAndItsChildRows)
{
    // These tables each hold rows keyed by IDUsulan; deleting a proposal must also remove its rows
    // from every one of them.
    const char *const children[] = {"tInstansiPelaksana", "tLokasiKegiatan", "tNilaiPembiayaan",
                                    "tRencanaKeluarBiaya", "tDokTercantum",      "tKegiatanLain"};
    struct Shown {
        QString prompt;
        int style;
        QString title;
        bool operator==(const Shown &) const = default;
    };
    const Shown ask{QStringLiteral("Apakah Anda yakin untuk menghapus data ini?"), 36, QStringLiteral("RAVO")};
    const Shown done{QStringLiteral("Data ini telah berhasil dihapus."), 64, QStringLiteral("Hapus Data")};
    struct Case {
        const char *name;
        std::vector<int> answers;
        std::vector<Shown> shown;
        std::vector<std::string> left; // keys of tUsulan, and the owners of each child table's rows
        QStringList listed;
        const char *count;
        const char *loan;
    };
    // Declining shows only the question, and both proposals stay. Confirming shows the question
    // and then the done box, and only proposal 1 is left in tUsulan and in every child table.
    const Case cases[] = {
        {"declined", {vbNo}, {ask}, {"1", "2"}, {"2|Gone|$2,000.00|-|-", "1|Keep|$1,000.00|-|-"}, "2", "$3,000.00"},
        {"confirmed", {vbYes, vbOK}, {ask, done}, {"1"}, {"1|Keep|$1,000.00|-|-"}, "1", "$1,000.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded boxes are reset per case, so the confirmed case is compared against its own
        // two boxes only.
        testhooks::begin();
        sql("DELETE FROM tUsulan");
        proposal(1, "Keep", "1000", "0", "0");
        proposal(2, "Gone", "2000", "0", "0");
        for (const char *table : children) {
            sql(std::string("DELETE FROM ") + table);
            // Every child table gets a row for both owners, so the same expected key list applies
            // to tUsulan and to each child table.
            for (int owner : {1, 2})
                sql(std::string("INSERT INTO ") + table + " (IDUsulan) VALUES (" + std::to_string(owner) + ")");
        }
        auto w = open();
        select(*w, "2");
        // Answers are queued in the order the boxes will appear: the question first, then the done
        // box.
        for (int answer : c.answers)
            testhooks::answerMsgBoxes({answer});
        press(*w, 5, "&Hapus");
        std::vector<Shown> shown;
        for (const auto &m : testhooks::msgBoxes())
            shown.push_back({m.prompt, m.style, m.title});
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(rows("SELECT IDUsulan FROM tUsulan ORDER BY IDUsulan"), c.left);
        for (const char *table : children)
            EXPECT_EQ(rows(std::string("SELECT IDUsulan FROM ") + table + " ORDER BY IDUsulan"), c.left) << table;
        EXPECT_EQ(rowsOf(*w), c.listed);
        EXPECT_EQ(w->lbl(1)->text(), c.count);
        EXPECT_EQ(w->lbl(2)->text(), c.loan);
        expectNoProblems();
    }
}

TEST_F(ListTest, DeletingTheOnlyProposalEmptiesTheList)
{
    proposal(1, "A", "1000", "0", "0");
    auto w = open();
    testhooks::answerMsgBoxes({vbYes, vbOK});
    press(*w, 5, "&Hapus");
    ASSERT_FALSE(testhooks::msgBoxes().empty());
    EXPECT_EQ(testhooks::msgBoxes().back().prompt, "Data ini telah berhasil dihapus.");
    EXPECT_EQ(w->lst_Usulan()->topLevelItemCount(), 0);
    EXPECT_EQ(w->lbl(1)->text(), "0");
    // Once the last row is gone, the buttons that need a proposal are disabled again, just as in
    // an empty list.
    for (int p : {3, 5, 8})
        EXPECT_FALSE(w->tbHardware()->buttonEnabled(p)) << p;
    expectNoProblems();
}

TEST_F(ListTest, KeysAbove32767DeleteTheirOwnRow)
{
    // 65541 and 98309 pass for 5 in sixteen bits.
    proposal(5, "Five", "5", "0", "0");
    proposal(65541, "Big", "6", "0", "0");
    proposal(98309, "Bigger", "7", "0", "0");
    auto w = open();
    // 65541 is 65536 + 5, so a key cut to sixteen bits would point at row 5; the check that rows 5
    // and 98309 remain shows the full key reached the delete.
    select(*w, "65541");
    EXPECT_EQ(w->selectedId(), 65541);
    testhooks::answerMsgBoxes({vbYes, vbOK});
    press(*w, 5, "&Hapus");
    EXPECT_EQ(rows("SELECT IDUsulan FROM tUsulan ORDER BY IDUsulan"), std::vector<std::string>({"5", "98309"}));
    ASSERT_FALSE(testhooks::msgBoxes().empty());
    EXPECT_EQ(testhooks::msgBoxes().back().prompt, "Data ini telah berhasil dihapus.");
    EXPECT_EQ(rowsOf(*w), QStringList({"98309|Bigger|$7.00|-|-", "5|Five|$5.00|-|-"}));
}

TEST_F(ListTest, DeleteOfARowAlreadyGone)
{
    proposal(1, "A", "1000", "0", "0");
    auto w = open();
    // The row is deleted outside the window; after confirming, the second box says the data was
    // not found, and the list is reloaded empty.
    sql("DELETE FROM tUsulan");
    testhooks::answerMsgBoxes({vbYes, vbOK});
    press(*w, 5, "&Hapus");
    ASSERT_EQ(testhooks::msgBoxes().size(), 2u);
    EXPECT_EQ(testhooks::msgBoxes()[1].prompt, "Data tidak ditemukan.");
    EXPECT_EQ(testhooks::msgBoxes()[1].style, 48);
    EXPECT_EQ(w->lst_Usulan()->topLevelItemCount(), 0);
}

TEST_F(ListTest, WithoutASelectedItemTheRowButtonsDoNothing)
{
    proposal(1, "A", "1000", "0", "0");
    auto w = open();
    // Clearing both the current item and the selection leaves the buttons enabled but with nothing
    // to act on; the clicks must show no box, open no window and delete nothing.
    w->lst_Usulan()->setCurrentItem(nullptr);
    w->lst_Usulan()->clearSelection();
    const std::pair<int, const char *> buttons[] = {{3, "&Edit"}, {5, "&Hapus"}, {8, "&Cetak"}};
    for (const auto &[position, caption] : buttons)
        press(*w, position, caption);
    EXPECT_TRUE(testhooks::msgBoxes().empty());
    EXPECT_TRUE(testhooks::modals().empty());
    EXPECT_EQ(rows("SELECT IDUsulan FROM tUsulan"), std::vector<std::string>({"1"}));
}

TEST_F(ListTest, RefreshShowsRowsWrittenElsewhere)
{
    auto w = open();
    proposal(7, "Later", "100", "0", "0");
    // Refresh reloads the rows and the count, and re-enables the buttons that need a proposal.
    press(*w, 7, "&Refresh");
    EXPECT_EQ(rowsOf(*w), QStringList({"7|Later|$100.00|-|-"}));
    EXPECT_EQ(w->lbl(1)->text(), "1");
    EXPECT_TRUE(w->tbHardware()->buttonEnabled(5)); // "&Hapus"
}

TEST_F(ListTest, AddOpensTheWizardThenRefreshes)
{
    proposal(1, "A", "1000", "0", "0");
    auto w = open();
    // The hook writes a row while the wizard is open, so the counts afterwards show the list was
    // reloaded once it closed: 2 rows and 1,000 + 2,500 = 3,500.
    testhooks::onModal("frmWizard1", [this](QWidget *window) {
        proposal(2, "New", "2500", "0", "0");
        static_cast<QDialog *>(window)->done(0);
    });
    press(*w, 1, "&Tambah");
    ASSERT_EQ(testhooks::modals().size(), 1u);
    EXPECT_EQ(testhooks::modals()[0].objectName, "frmWizard1");
    EXPECT_TRUE(testhooks::msgBoxes().empty());
    EXPECT_EQ(w->lbl(1)->text(), "2");
    EXPECT_EQ(w->lbl(2)->text(), "$3,500.00");
    EXPECT_EQ(w->lst_Usulan()->topLevelItem(0)->text(1), "New");
}

TEST_F(ListTest, AddWithoutTheWizardSaysSoAndRefreshesAllTheSame)
{
    // The next test's set-up registers the wizard again.
    registerWindowFactory("frmWizard1", {});
    proposal(1, "A", "1000", "0", "0");
    auto w = open();
    // This row is written before the press; it appears afterwards only because the list reloads
    // even when the wizard is missing.
    proposal(2, "New", "2500", "0", "0");
    testhooks::answerMsgBoxes({vbOK});
    press(*w, 1, "&Tambah");
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_EQ(testhooks::msgBoxes()[0].prompt, kNotAvailable.arg("frmWizard1"));
    EXPECT_TRUE(testhooks::modals().empty());
    EXPECT_EQ(w->lbl(1)->text(), "2");
    EXPECT_EQ(w->lbl(2)->text(), "$3,500.00");
}

TEST_F(ListTest, EditShowsTheEditFormInEditModeThenRefreshes)
{
    proposal(1, "A", "1000", "0", "0");
    proposal(40000, "B", "2000", "0", "0");
    // UsulanBaru starts out true so the test can show that Edit clears it before the form opens.
    entryState().UsulanBaru = true;
    bool editMode = false;
    bool usulanBaru = true;
    QString selected;
    StandIn edit("frmEdit", [&](QDialog *) {
        editMode = entryState().EditMode;
        usulanBaru = entryState().UsulanBaru;
        // The edit form takes its proposal from the list's selected item.
        auto *list = findWindow("frm_List_Usulan")->findChild<QTreeWidget *>("lst_Usulan");
        selected = list->currentItem()->text(0);
        proposal(3, "C", "4000", "0", "0");
    });
    auto w = open();
    select(*w, "40000");
    press(*w, 3, "&Edit");
    ASSERT_EQ(testhooks::modals().size(), 1u);
    EXPECT_EQ(testhooks::modals()[0].objectName, "frmEdit");
    EXPECT_TRUE(editMode);
    EXPECT_FALSE(usulanBaru);
    EXPECT_EQ(selected, "40000");
    // Both flags are clear again after the form closes, and a count of 3 shows the list was
    // reloaded.
    EXPECT_FALSE(entryState().EditMode);
    EXPECT_FALSE(entryState().UsulanBaru);
    EXPECT_EQ(w->lbl(1)->text(), "3");
    expectNoProblems();
}

TEST_F(ListTest, EditNeverLeavesEditModeSet)
{
    proposal(1, "A", "1000", "0", "0");
    auto w = open();
    // No edit form at all; the next test's set-up registers it again.
    registerWindowFactory("frmEdit", {});
    testhooks::answerMsgBoxes({vbOK});
    press(*w, 3, "&Edit");
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_EQ(testhooks::msgBoxes()[0].prompt, kNotAvailable.arg("frmEdit"));
    EXPECT_FALSE(entryState().EditMode);
    // An edit form that fails to load.
    registerWindowFactory("frmEdit", [](QWidget *) -> QWidget * { throw std::runtime_error("rusak"); });
    testhooks::answerMsgBoxes({vbOK});
    press(*w, 3, "&Edit");
    // The form is unregistered again right away, so no later press in this test can reach the
    // throwing factory.
    registerWindowFactory("frmEdit", {});
    EXPECT_FALSE(entryState().EditMode);
    ASSERT_EQ(testhooks::msgBoxes().size(), 2u);
    EXPECT_EQ(testhooks::msgBoxes()[1].style, 16);
    EXPECT_EQ(testhooks::msgBoxes()[1].title, "Kesalahan");
}

TEST_F(ListTest, PrintShowsTheSignatoryDialogWithoutRefresh)
{
    proposal(1, "A", "1000", "0", "0");
    proposal(2, "B", "2000", "0", "0");
    QString selected;
    bool editMode = true;
    StandIn print("rptRAVO2", [&](QDialog *) {
        editMode = entryState().EditMode;
        auto *list = findWindow("frm_List_Usulan")->findChild<QTreeWidget *>("lst_Usulan");
        selected = list->currentItem()->text(0);
        proposal(3, "C", "4000", "0", "0");
    });
    auto w = open();
    select(*w, "1");
    press(*w, 8, "&Cetak");
    ASSERT_EQ(testhooks::modals().size(), 1u);
    EXPECT_EQ(testhooks::modals()[0].objectName, "rptRAVO2");
    EXPECT_EQ(selected, "1");
    // The report runs with EditMode clear, and the row written during it stays unlisted, because
    // Print does not reload.
    EXPECT_FALSE(editMode);
    // Not refreshed: the row written meanwhile is not listed yet.
    EXPECT_EQ(w->lbl(1)->text(), "2");
    expectNoProblems();
}

TEST_F(ListTest, PrintWithoutTheReportWindow)
{
    registerWindowFactory("rptRAVO2", {});
    proposal(1, "A", "1000", "0", "0");
    auto w = open();
    testhooks::answerMsgBoxes({vbOK});
    press(*w, 8, "&Cetak");
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_EQ(testhooks::msgBoxes()[0].prompt, kNotAvailable.arg("rptRAVO2"));
    EXPECT_FALSE(entryState().EditMode);
}

TEST_F(ListTest, OpenedByNameOnANewConnectionAndRegistered)
{
    proposal(1, "A", "1000", "0", "0");
    // The shared connection's implementation is recorded before and during the modal, so the test
    // can show the window opens a new connection.
    const db::Connection::Impl *before = &KoneksiData.impl();
    const db::Connection::Impl *during = nullptr;
    QString listed;
    // While shown, the window is registered under its name and has already loaded row A; clicking
    // tbKeluar ends the modal.
    testhooks::onModal("frm_List_Usulan", [&](QWidget *window) {
        during = &KoneksiData.impl();
        EXPECT_EQ(findWindow("frm_List_Usulan"), window);
        listed = window->findChild<QTreeWidget *>("lst_Usulan")->topLevelItem(0)->text(1);
        click(window->findChild<QWidget *>("tbKeluar"));
    });
    showWindowModal("frm_List_Usulan", nullptr);
    ASSERT_EQ(testhooks::modals().size(), 1u);
    EXPECT_TRUE(testhooks::modals()[0].driven);
    EXPECT_NE(during, before);
    EXPECT_TRUE(KoneksiData.isOpen());
    EXPECT_EQ(listed, "A");
    // After closing, the window is no longer registered, and the shared connection is still open.
    EXPECT_EQ(findWindow("frm_List_Usulan"), nullptr);
    expectNoProblems();
}

TEST_F(ListTest, KeluarClosesAndEscDoesNot)
{
    auto w = open();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape leaves the window visible; only the Keluar button hides it.
    QApplication::sendEvent(w.get(), &esc);
    EXPECT_TRUE(w->isVisible());
    press(*w, 10, "&Keluar");
    EXPECT_FALSE(w->isVisible());
}

} // namespace
} // namespace ravo
