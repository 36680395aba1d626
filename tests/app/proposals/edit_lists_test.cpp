// The edit form's six child lists: empty lists, adding, editing by
// double-click, deleting and the refresh after any toolbar button; and the
// "..." buttons that open the long-text editor.

#include "app/details/frmlokasikegiatan.h"
#include "app/details/frmnilaipembiayaan.h"
#include "app/shell/childlist.h"
#include "app/shell/toolbar.h"
#include "tests/app/proposals/editfixture.h"

#include <QDialog>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace ravo::testing {
namespace {

// Each entry describes one child list of the edit form; k is the position passed to childList, and
// the other names are looked up by objectName, registered as dialogs, or used in SQL.
struct Member {
    int k;
    const char *list;
    const char *toolbar;
    const char *dialog;
    const char *table;
    const char *key;
    const char *insert; // one child row of 40001, key 50000; amounts in ten-thousandths
    const char *cells;  // its row in the list, cells joined by "|"
};

// The entries are in k order 0 to 5, which the refresh test relies on when it checks list k + 1.
// Amounts are divided by 10,000 and grouped by thousands when shown: for example 10000000000
// becomes 1,000,000, and the financing total 12300000000 becomes 1,230,000, which is 1,000,000 +
// 200,000 + 30,000.
const Member kMembers[] = {
    {0, "lstInstansiPelaksana", "tbHardware", "frmInstansiPelaksana", "tInstansiPelaksana", "IDInstansiPelaksana",
     "INSERT INTO tInstansiPelaksana VALUES (50000, 40001, 'Dinas PU', 'Public Works')",
     "50000|40001|Dinas PU|Public Works|"},
    {1, "lstNilaiPembiayaan", "tbNilaiPembiayaan", "frmNilaiPembiayaan", "tNilaiPembiayaan", "IDNilaiPembiayaan",
     "INSERT INTO tNilaiPembiayaan VALUES (50000, 40001, 'Konsultan', 10000000000, 2000000000, 300000000, 12300000000)",
     "50000|40001|Konsultan|1,000,000|200,000|30,000|1,230,000"},
    {2, "lstLokasiKegiatan", "tbLokasiKegiatan", "frmLokasiKegiatan", "tLokasiKegiatan", "IDLokasiKegiatan",
     "INSERT INTO tLokasiKegiatan VALUES (50000, 40001, 'Dinas PU', 'Jawa Barat', 'Bogor', 15000000000, 25000000, 0, "
     "15025000000)",
     "50000|40001|Dinas PU|Jawa Barat|Bogor|1,500,000|2,500|0|1,502,500"},
    {3, "lstRencanaPengeluaranPembiayaan", "tbRencanaPengeluaranPembiayaan", "frmRencanaKeluarBiaya",
     "tRencanaKeluarBiaya", "IDRencanaKeluarBiaya",
     "INSERT INTO tRencanaKeluarBiaya VALUES (50000, 40001, 'Dinas PU', 10000000, 20000000, 30000000, 40000000, 50000000, 150000000)",
     "50000|40001|Dinas PU|1,000|2,000|3,000|4,000|5,000|15,000"},
    {4, "lstDokTercantum", "tbDokTercantum", "frmDokTercantum", "tDokTercantum", "IDDokTercantum",
     "INSERT INTO tDokTercantum VALUES (50000, 40001, 'RPJM', 'A-1')", "50000|40001|RPJM|A-1"},
    {5, "lstKegiatanLain", "tbKegiatanLain", "frmKegiatanLain", "tKegiatanLain", "IDKegiatanLain",
     "INSERT INTO tKegiatanLain VALUES (50000, 40001, 'Jembatan', 'Dinas PU', 'APBN', '2009', 'Selesai')",
     "50000|40001|Jembatan|Dinas PU|APBN|2009|Selesai"},
};

// Each top-level row's columns are joined with "|" so one row can be compared with Member::cells.
// An empty list gives an empty QStringList, and an empty column still adds its separator, as in
// the agency row's trailing "|".
QStringList cellsOf(const QTreeWidget *list)
{
    QStringList out;
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells << list->topLevelItem(r)->text(c);
        out << cells.join(u'|');
    }
    return out;
}

class EditListsTest : public EditTest {
protected:
    // The proposal with one row in each child list, open.
    std::unique_ptr<frmEdit> openWithEveryChild()
    {
        // The child rows are inserted before open() so that the form loads them when it opens.
        fullProposal();
        for (const Member &m : kMembers)
            sql(m.insert);
        return open();
    }

    // A detail dialog closes by its "Tutup" only.
    static void closeDialog(QWidget *dialog)
    {
        // The close label is looked up by name on each call, so the same helper serves all six
        // dialogs.
        click(dialog->findChild<QWidget *>(QStringLiteral("lblTutup")));
    }
    static void selectFirst(ChildList *member)
    {
        // The double-click handler reads the current item, so row 0 is made current first.
        member->list()->setCurrentItem(member->list()->topLevelItem(0));
    }
};

TEST_F(EditListsTest, WithoutChildRowsEveryListIsEmptyAndDisabled)
{
    fullProposal();
    auto w = open();
    ASSERT_TRUE(w);
    for (const Member &m : kMembers) {
        ChildList *member = w->childList(m.k);
        EXPECT_EQ(member->list()->objectName(), m.list);
        EXPECT_EQ(member->toolbar()->objectName(), m.toolbar);
        EXPECT_EQ(member->list()->topLevelItemCount(), 0) << m.list;
        EXPECT_FALSE(member->list()->isEnabled()) << m.list;
        // The design's four buttons: "Tambah Data", a separator, "Hapus
        // Data" off until a row is listed, the keyless "Keluar".
        ASSERT_EQ(member->toolbar()->count(), 4) << m.list;
        // Toolbar positions start at 1. Position 2 is the separator and is checked separately
        // below. "Hapus Data" starts disabled because the list has no rows, and "Keluar" is the
        // button with an empty key.
        const std::tuple<int, const char *, const char *, bool> buttons[] = {
            {1, "tbTambah", "Tambah Data", true}, {3, "tbHapus", "Hapus Data", false}, {4, "", "Keluar", true}};
        for (const auto &[position, key, tip, enabled] : buttons) {
            EXPECT_EQ(member->toolbar()->key(position), key) << m.list << " " << position;
            EXPECT_EQ(member->toolbar()->button(position)->toolTip(), tip) << m.list << " " << position;
            EXPECT_EQ(member->toolbar()->button(position)->text(), "") << m.list << " " << position;
            EXPECT_EQ(member->toolbar()->buttonEnabled(position), enabled) << m.list << " " << position;
        }
        EXPECT_TRUE(member->toolbar()->button(2)->isSeparator()) << m.list;
    }
}

TEST_F(EditListsTest, LoadShowsTheRowsAndTheKeylessButtonRefreshes)
{
    auto w = openWithEveryChild();
    ASSERT_TRUE(w);
    for (const Member &m : kMembers) {
        ChildList *member = w->childList(m.k);
        EXPECT_EQ(cellsOf(member->list()), QStringList({QString::fromUtf8(m.cells)})) << m.list;
        EXPECT_TRUE(member->list()->isEnabled()) << m.list;
        EXPECT_TRUE(member->toolbar()->buttonEnabled(3)) << m.list;
    }
    // Rows written elsewhere appear once "Keluar" is clicked on that list
    // alone.
    sql("DELETE FROM tInstansiPelaksana");
    sql("DELETE FROM tNilaiPembiayaan");
    sql("DELETE FROM tLokasiKegiatan");
    sql("DELETE FROM tRencanaKeluarBiaya");
    sql("DELETE FROM tDokTercantum");
    sql("DELETE FROM tKegiatanLain");
    // Pressing "Keluar" reloads only its own list. While list k is checked, list k + 1 still shows
    // its stale row, which proves that the earlier presses did not refresh it.
    for (const Member &m : kMembers) {
        ChildList *member = w->childList(m.k);
        press(member, 4, "Keluar");
        EXPECT_EQ(member->list()->topLevelItemCount(), 0) << m.list;
        EXPECT_FALSE(member->list()->isEnabled()) << m.list;
        EXPECT_FALSE(member->toolbar()->buttonEnabled(3)) << m.list;
        // The last list has no next list, so it is skipped.
        if (m.k + 1 < 6) {
            EXPECT_EQ(w->childList(m.k + 1)->list()->topLevelItemCount(), 1) << m.list;
        }
    }
    // A refresh must neither open a dialog nor show a message.
    EXPECT_TRUE(testhooks::modals().empty());
    expectNoProblems();
}

TEST_F(EditListsTest, DeleteAskedAndConfirmedOrDeclined)
{
    fullProposal();
    auto w = open();
    ASSERT_TRUE(w);
    for (const Member &m : kMembers) {
        SCOPED_TRACE(m.list);
        // 40001 is the proposal's ID, so each child table's rows are filtered by it.
        expectDeleteDeclinedThenConfirmed(w->childList(m.k), m.table, m.key, 40001);
    }
    // The proposal row survives every child delete. Its first 16 characters are the 5-digit ID,
    // "|", and the 10-character title.
    EXPECT_EQ(row().substr(0, 16), "40001|Jalan Desa");
    expectNoProblems();
}

TEST_F(EditListsTest, AddOpensTheDialogWithItsFlagAndRefreshes)
{
    fullProposal();
    auto w = open();
    ASSERT_TRUE(w);
    for (const Member &m : kMembers) {
        ChildList *member = w->childList(m.k);
        bool opened = false;
        bool flag = false;
        // The handler is registered before the press. It reads the list's add flag through the
        // member pointer while the dialog is open, then inserts the child row itself, as if the
        // dialog had saved it.
        testhooks::onModal(QString::fromUtf8(m.dialog), [&](QWidget *dialog) {
            opened = true;
            flag = entryState().*(member->member().addFlag);
            // The dialog adds to the edit form's proposal.
            auto *id = dialog->findChild<QLineEdit *>(QStringLiteral("txt(1)"));
            EXPECT_TRUE(id && id->text() == "40001") << m.dialog;
            sql(m.insert);
            closeDialog(dialog);
        });
        press(member, 1, "Tambah Data");
        EXPECT_TRUE(opened) << m.dialog;
        EXPECT_TRUE(flag) << m.dialog;
        EXPECT_EQ(cellsOf(member->list()), QStringList({QString::fromUtf8(m.cells)})) << m.list;
        EXPECT_TRUE(member->list()->isEnabled()) << m.list;
        EXPECT_TRUE(member->toolbar()->buttonEnabled(3)) << m.list;
        // Once the dialog closes, the add flag must be cleared again.
        EXPECT_FALSE(entryState().*(member->member().addFlag)) << m.dialog;
    }
    EXPECT_TRUE(boxes().empty());
    expectNoProblems();
}

// A dialog missing from the program is reported by name; the list is
// reloaded all the same and its flag does not stay set.
TEST_F(EditListsTest, AnAbsentDialogIsReportedAndTheListStillRefreshes)
{
    fullProposal();
    auto w = open();
    ASSERT_TRUE(w);
    for (const Member &m : kMembers) {
        ChildList *member = w->childList(m.k);
        // The next test's set-up registers the dialogs again.
        registerWindowFactory(QString::fromUtf8(m.dialog), {});
        // The row is inserted directly, so the reloaded list can only show it if the refresh still
        // happens after the failure.
        sql(m.insert);
        // The queued OK answers the message box that reports the missing dialog.
        testhooks::answerMsgBoxes({vbOK});
        press(member, 1, "Tambah Data");
        ASSERT_FALSE(boxes().empty());
        EXPECT_EQ(boxes().back().prompt,
                  QStringLiteral("Jendela %1 belum tersedia pada program ini.").arg(QString::fromUtf8(m.dialog)));
        EXPECT_EQ(cellsOf(member->list()), QStringList({QString::fromUtf8(m.cells)})) << m.list;
        EXPECT_FALSE(entryState().*(member->member().addFlag)) << m.dialog;
    }
    // Each of the six lists reported exactly one box.
    EXPECT_EQ(boxes().size(), 6u);
    EXPECT_TRUE(testhooks::modals().empty());
}

TEST_F(EditListsTest, DoubleClickEditsWhereTheListAllowsIt)
{
    auto w = openWithEveryChild();
    ASSERT_TRUE(w);
    for (const Member &m : kMembers) {
        ChildList *member = w->childList(m.k);
        // Only k 0, 4 and 5 allow editing on double-click.
        const bool edits = m.k == 0 || m.k == 4 || m.k == 5;
        EXPECT_EQ(member->member().editOnDoubleClick, edits) << m.list;
        selectFirst(member);
        const std::size_t modalsBefore = testhooks::modals().size();
        // flag starts true, so the later EXPECT_FALSE only passes if the handler actually ran and
        // read a cleared flag.
        bool flag = true;
        QString selected;
        if (edits) {
            testhooks::onModal(QString::fromUtf8(m.dialog), [&](QWidget *dialog) {
                flag = entryState().*(member->member().addFlag);
                selected = member->list()->currentItem()->text(0);
                closeDialog(dialog);
            });
        }
        // The signal is emitted directly instead of simulating a mouse double-click, so the row
        // and column are exact.
        emit member->list()->itemDoubleClicked(member->list()->topLevelItem(0), 0);
        // Only the agency, planning-document and related-activity lists open
        // their dialog, with the add flag off, on the row.
        ASSERT_EQ(testhooks::modals().size(), modalsBefore + (edits ? 1 : 0)) << m.list;
        if (edits) {
            EXPECT_EQ(testhooks::modals().back().objectName, m.dialog);
            EXPECT_FALSE(flag) << m.dialog;
            EXPECT_EQ(selected, "50000");
        }
        // Reloaded and striped.
        EXPECT_EQ(cellsOf(member->list()), QStringList({QString::fromUtf8(m.cells)})) << m.list;
    }
    EXPECT_TRUE(boxes().empty());
    expectNoProblems();
}

TEST_F(EditListsTest, TheDotsButtonsOpenTheEditorOnTheirText)
{
    fullProposal();
    auto w = open();
    ASSERT_TRUE(w);
    // The editor as a stand-in: it notes the flag it found and writes into
    // the box of the edit form that the flag names.
    std::vector<int> flags;
    registerWindowFactory("frmText", [&](QWidget *) -> QWidget * {
        auto *d = new QDialog;
        d->setObjectName("frmText");
        return d;
    });
    // Each pair is a "..." button index and its text box. Buttons 0 to 3 sit under boxes 14 to 17,
    // and buttons 4 to 13 under box k + 17, for example 4 to 21 and 13 to 30. Indices 8 and 9 have
    // no button.
    const std::pair<int, int> buttons[] = {{0, 14}, {1, 15}, {2, 16}, {3, 17}, {4, 21}, {5, 22},
                                           {6, 23}, {7, 24}, {10, 27}, {11, 28}, {12, 29}, {13, 30}};
    for (const auto &[k, box] : buttons) {
        testhooks::onModal("frmText", [&, k = k, box = box](QWidget *editor) {
            // set stays -1 if no flag is raised, becomes the index if exactly one is, and becomes
            // 99 if more than one is. The final check therefore demands that exactly flag k was
            // raised.
            int set = -1;
            for (int i = 0; i < 14; ++i)
                if (entryState().DetailTeks[static_cast<std::size_t>(i)])
                    set = set < 0 ? i : 99;
            flags.push_back(set);
            // The stub writes into the edit form found by name, not through w, just as the editor
            // would.
            findWindow<frmEdit>("frmEdit")->setText(box, QStringLiteral("Baru %1").arg(k));
            editor->close();
        });
        ASSERT_NE(w->cmdDetail(k), nullptr) << k;
        // Just below the right end of its box.
        EXPECT_EQ(w->cmdDetail(k)->geometry().right(), w->txt(box)->geometry().right()) << k;
        EXPECT_GT(w->cmdDetail(k)->y(), w->txt(box)->geometry().bottom()) << k;
        EXPECT_LT(w->cmdDetail(k)->y(), w->txt(box)->geometry().bottom() + 10) << k;
        click(w->cmdDetail(k));
        EXPECT_EQ(w->text(box), QStringLiteral("Baru %1").arg(k));
    }
    EXPECT_EQ(flags, std::vector<int>({0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13}));
    EXPECT_EQ(w->cmdDetail(8), nullptr);
    EXPECT_EQ(w->cmdDetail(9), nullptr);
    // After every editor closed, none of the 14 flags stays raised.
    for (bool f : entryState().DetailTeks)
        EXPECT_FALSE(f);
    // The stored row changes only with the save.
    EXPECT_EQ(rows("SELECT kelayakanTeknis FROM tUsulan"), std::vector<std::string>({"Teknis"}));
    // The OK answers the message box that the save shows.
    testhooks::answerMsgBoxes({vbOK});
    click(w->cmd_Man(0));
    // Box 27, written by button 10, is the one saved to kelayakanTeknis.
    EXPECT_EQ(rows("SELECT kelayakanTeknis FROM tUsulan"), std::vector<std::string>({"Baru 10"}));
    expectNoProblems();
}

TEST_F(EditListsTest, AnAgencyAddedThroughItsDialogAndTheFormSavedAfter)
{
    fullProposal();
    auto w = open();
    ASSERT_TRUE(w);
    // The dialog writes its row while the form keeps its own recordset open.
    testhooks::onModal(QStringLiteral("frmInstansiPelaksana"), [](QWidget *d) {
        d->findChild<QLineEdit *>(QStringLiteral("txt(2)"))->setText(QStringLiteral("Dinas PU"));
        d->findChild<QLineEdit *>(QStringLiteral("txt(3)"))->setText(QStringLiteral("Public Works"));
        click(d->findChild<QWidget *>(QStringLiteral("cmd_Man(0)")));
    });
    // Two OK answers are queued, enough for the dialog's save and then the form's save. The last
    // box checked below is the form's.
    testhooks::answerMsgBoxes({vbOK, vbOK});
    press(w->childList(0), 1, "Tambah Data");
    // IDUsulan 40001 shows that the dialog stored the row under the open form's proposal.
    const auto agencies = rows("SELECT IDUsulan, namaID, namaEN FROM tInstansiPelaksana");
    EXPECT_EQ(agencies, std::vector<std::string>({"40001|Dinas PU|Public Works"}));
    ASSERT_EQ(w->childList(0)->list()->topLevelItemCount(), 1);
    EXPECT_EQ(w->childList(0)->list()->topLevelItem(0)->text(2), "Dinas PU");
    // The title is changed after the child row was added, so the form's save must still succeed
    // with the dialog's write already in the table.
    w->setText(1, QStringLiteral("Sesudah"));
    click(w->cmd_Man(0));
    EXPECT_EQ(rows("SELECT JudulID FROM tUsulan"), std::vector<std::string>({"Sesudah"}));
    ASSERT_FALSE(boxes().empty());
    EXPECT_EQ(boxes().back().prompt, "Data telah berhasil disimpan.");
    expectNoProblems();
}

// The amount dialogs take what the totals leave from the form's screen, as
// typed and not yet saved, not from the stored row.
TEST_F(EditListsTest, AmountDialogsReadTheFormsScreenTotals)
{
    auto w = openWithEveryChild();
    ASSERT_TRUE(w);
    // Stored: loan 1,500,000, grant 250,000, counterpart 75,000.
    static_cast<QLineEdit *>(w->txt(10))->setText(QStringLiteral("3000000"));
    ASSERT_EQ(static_cast<QLineEdit *>(w->txt(10))->text(), "3,000,000");
    QStringList financing;
    QStringList location;
    testhooks::onModal(QStringLiteral("frmNilaiPembiayaan"), [&](QWidget *d) {
        // The dialog's three info boxes hold what remains of loan, grant and counterpart, in that
        // order.
        for (int i = 0; i < 3; ++i)
            financing << static_cast<frmNilaiPembiayaan *>(d)->txtInfo(i)->text();
        closeDialog(d);
    });
    testhooks::onModal(QStringLiteral("frmLokasiKegiatan"), [&](QWidget *d) {
        for (int i = 0; i < 3; ++i)
            location << static_cast<frmLokasiKegiatan *>(d)->txtInfo(i)->text();
        closeDialog(d);
    });
    // Financing is pressed first and location second, and each handler closes its own dialog.
    press(w->childList(1), 1, "Tambah Data");
    press(w->childList(2), 1, "Tambah Data");
    // 3,000,000 - 1,000,000; 250,000 - 200,000; 75,000 - 30,000
    EXPECT_EQ(financing, (QStringList{"2,000,000", "50,000", "45,000"}));
    // 3,000,000 - 1,500,000; 250,000 - 2,500; 75,000 - 0
    EXPECT_EQ(location, (QStringList{"1,500,000", "247,500", "75,000"}));
    // Nothing was saved by looking.
    EXPECT_EQ(rows("SELECT pinjaman FROM tUsulan WHERE IDUsulan = 40001"), std::vector<std::string>{"1500000"});
    // No box or modal beyond the two dialogs may have caused a problem.
    expectNoProblems();
}

} // namespace
} // namespace ravo::testing
