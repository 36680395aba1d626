// The keyboard in the proposal windows: the list's access keys, a child
// list's toolbar as one Tab stop, the keys that move a child list's mark and
// choose its row, Enter and "Hapus Data" on that row, and the box each window
// opens with.

#include "app/details/frminstansipelaksana.h"
#include "app/proposals/frm_list_usulan.h"
#include "app/proposals/frmwizard2.h"
#include "app/shell/childlist.h"
#include "app/shell/frmcekinstansi.h"
#include "app/shell/toolbar.h"
#include "tests/app/proposals/listfixture.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace ravo::testing {
namespace {

class KeyboardTest : public EditTest {
protected:
    static void activate(QWidget &w)
    {
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    static QString focusName()
    {
        QWidget *f = QApplication::focusWidget();
        return f ? f->objectName() : QStringLiteral("(none)");
    }

    // Presses key on the focused control, as the keyboard does.
    static void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        QTest::keyClick(f, k, modifiers);
    }

    // Tab until the named control has the focus, at most limit times.
    static bool tabTo(const QString &name, int limit = 20)
    {
        for (int i = 0; i < limit && focusName() != name; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return focusName() == name;
    }
};

TEST_F(KeyboardTest, TheListsCaptionsShowTheirAccessKeys)
{
    frm_List_Usulan w;
    const std::pair<const char *, const char *> buttons[] = {
        {"tbTambah", "&Tambah"}, {"tbEdit", "&Edit"},   {"tbHapus", "&Hapus"},
        {"tbRefresh", "&Refresh"}, {"tbReportDEGEST", "&Cetak"}, {"tbKeluar", "&Keluar"}};
    for (const auto &[key, caption] : buttons) {
        QToolButton *b = w.tbHardware()->buttonWidget(w.tbHardware()->position(QString::fromUtf8(key)));
        ASSERT_NE(b, nullptr) << key;
        EXPECT_EQ(b->text(), QString::fromUtf8(caption)) << key;
    }
}

TEST_F(KeyboardTest, AltTOpensTheWizardAndAltKClosesTheList)
{
    frm_List_Usulan w;
    activate(w);
    testhooks::onModal(QStringLiteral("frmWizard1"), [](QWidget *window) { static_cast<QDialog *>(window)->done(0); });
    QTest::keyClick(&w, Qt::Key_T, Qt::AltModifier);
    ASSERT_EQ(testhooks::modals().size(), 1u);
    EXPECT_EQ(testhooks::modals()[0].objectName, "frmWizard1");
    EXPECT_TRUE(w.isVisible());
    // Alt+K is "&Keluar".
    // The list has the keyboard again once the wizard is gone.
    ASSERT_TRUE(QTest::qWaitFor([&w] { return QApplication::activeWindow() == &w; }));
    QTest::keyClick(&w, Qt::Key_K, Qt::AltModifier);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(testhooks::modals().size(), 1u);
    expectNoProblems();
}

TEST_F(KeyboardTest, ADisabledButtonIgnoresItsAccessKey)
{
    // No proposal: "&Edit" is disabled, and Alt+E opens nothing.
    frm_List_Usulan w;
    activate(w);
    ASSERT_FALSE(w.tbHardware()->buttonEnabled(3));
    QTest::keyClick(&w, Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(testhooks::modals().empty());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(KeyboardTest, TheToolbarIsOneTabStopWithArrowsAndAMarkedButton)
{
    frm_List_Usulan w;
    activate(w);
    Toolbar *bar = w.tbHardware();
    bar->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(bar->hasFocus());
    // An empty list: "&Tambah" (1), "&Refresh" (7), "&Keluar" (10) work.
    EXPECT_EQ(bar->currentButton(), 1);
    const QImage marked = bar->grab().toImage();
    key(Qt::Key_Right);
    EXPECT_EQ(bar->currentButton(), 7);
    key(Qt::Key_Down);
    EXPECT_EQ(bar->currentButton(), 10);
    key(Qt::Key_Right); // stays on the last
    EXPECT_EQ(bar->currentButton(), 10);
    key(Qt::Key_Left);
    key(Qt::Key_Up);
    EXPECT_EQ(bar->currentButton(), 1);
    // The marked button looks different from the same button unmarked.
    w.lst_Usulan()->setFocus();
    const QImage unmarked = bar->grab().toImage();
    const QRect first = bar->buttonWidget(1)->geometry();
    EXPECT_NE(marked.copy(first), unmarked.copy(first));
    EXPECT_EQ(marked.copy(bar->buttonWidget(10)->geometry()), unmarked.copy(bar->buttonWidget(10)->geometry()));
    // Tab goes on to the list: the toolbar is one stop, not one per button.
    bar->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "lst_Usulan");
    // Enter on "&Keluar" closes the list.
    bar->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    key(Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(KeyboardTest, AnExecutingAgencyAddedWithTheKeyboardAlone)
{
    registerInstitution("BUMN", "PT Pos Indonesia");
    sql("INSERT INTO tUsulan (IDUsulan, JudulID) VALUES (40000, 'Usulan')");
    frmWizard2 step;
    step.txt(0)->setText(QStringLiteral("40000"));
    entryState().UsulanBaru = false;
    entryState().IDUsulanAktif = 40000;
    step.agencies()->setAddEnabled(true);
    activate(step);
    ASSERT_EQ(focusName(), "txt(1)");
    // Ctrl+Tab turns to the second page, where the list and its toolbar are.
    key(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(step.tabs()->currentIndex(), 1);
    ASSERT_TRUE(tabTo(QStringLiteral("tbHardware")));

    QString firstBox;
    testhooks::onModal(QStringLiteral("frmInstansiPelaksana"), [&](QWidget *w) {
        ASSERT_TRUE(QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }));
        firstBox = focusName();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Dinas Pekerjaan Umum"));
        key(Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Public Works Agency"));
        ASSERT_TRUE(tabTo(QStringLiteral("cmd_Man(0)"))) << focusName().toStdString();
        key(Qt::Key_Space);
    });
    testhooks::answerMsgBoxes({vbOK});
    key(Qt::Key_Return);

    EXPECT_EQ(firstBox, "txt(2)");
    const auto stored = rows("SELECT namaID, namaEN, IDUsulan FROM tInstansiPelaksana");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], "Dinas Pekerjaan Umum|Public Works Agency|40000");
    EXPECT_EQ(step.agencies()->list()->topLevelItemCount(), 1);
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_EQ(testhooks::msgBoxes()[0].prompt, "Data telah berhasil disimpan.");
    // Back on the toolbar, which now goes on to "Hapus".
    ASSERT_TRUE(QTest::qWaitFor([&step] { return QApplication::activeWindow() == &step; }));
    EXPECT_EQ(focusName(), "tbHardware");
    key(Qt::Key_Right);
    EXPECT_EQ(step.agencies()->toolbar()->currentButton(), kHapusButton);
    expectNoProblems();
}

struct EnterCase {
    ListCase list;
    const char *dialog; // opened on the chosen row; null where Enter does nothing
    Qt::Key key;        // Return, or the keypad's Enter
};

void PrintTo(const EnterCase &c, std::ostream *os)
{
    PrintTo(c.list, os);
}

class EnterOnAListTest : public ChildListTest, public ::testing::WithParamInterface<EnterCase> {};

// Enter does what a double-click does: on a list whose double-click edits,
// Enter (Return or the keypad's) opens the dialog on the row Down chose,
// with the add flag off; a row only marked by the focus arriving is not
// chosen, and there Enter opens nothing. Elsewhere Enter does nothing at all.
TEST_P(EnterOnAListTest, OpensTheChosenRowWhereADoubleClickDoes)
{
    const EnterCase &c = GetParam();
    ChildList *member = nullptr;
    ASSERT_NO_FATAL_FAILURE(showList(c.list, &member));
    QTreeWidget *list = member->list();
    ASSERT_TRUE(tabTo(list));
    const Qt::KeyboardModifiers keypad = c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    pressKey(c.key, keypad);
    EXPECT_TRUE(testhooks::modals().empty());

    pressKey(Qt::Key_Down);
    ASSERT_EQ(list->selectedItems(), QList<QTreeWidgetItem *>{list->topLevelItem(1)});
    bool flag = true;
    QString chosen;
    if (c.dialog) {
        testhooks::onModal(QString::fromUtf8(c.dialog), [&](QWidget *dialog) {
            flag = entryState().*(member->member().addFlag);
            chosen = list->selectedItems().value(0)->text(0);
            click(dialog->findChild<QWidget *>(QStringLiteral("lblTutup")));
        });
    }
    pressKey(c.key, keypad);

    if (c.dialog) {
        ASSERT_EQ(testhooks::modals().size(), 1u);
        EXPECT_EQ(testhooks::modals()[0].objectName, c.dialog);
        EXPECT_FALSE(flag);
        // The list shows the latest row first: the second row is 50000.
        EXPECT_EQ(chosen, "50000");
    } else {
        EXPECT_TRUE(testhooks::modals().empty());
        EXPECT_EQ(QApplication::focusWidget(), list);
    }
    EXPECT_TRUE(list->window()->isVisible());
    EXPECT_TRUE(testhooks::msgBoxes().empty());
    expectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(
    Lists, EnterOnAListTest,
    ::testing::Values(
        EnterCase{{"frmWizard2", "lstInstansiPelaksana", "tInstansiPelaksana", "IDInstansiPelaksana"},
                  "frmInstansiPelaksana", Qt::Key_Return},
        EnterCase{{"frmWizard4", "lstDokTercantum", "tDokTercantum", "IDDokTercantum"}, "frmDokTercantum",
                  Qt::Key_Return},
        EnterCase{{"frmWizard4", "lstKegiatanLain", "tKegiatanLain", "IDKegiatanLain"}, "frmKegiatanLain",
                  Qt::Key_Return},
        EnterCase{{"frmEdit", "lstInstansiPelaksana", "tInstansiPelaksana", "IDInstansiPelaksana"},
                  "frmInstansiPelaksana", Qt::Key_Enter},
        EnterCase{{"frmEdit", "lstDokTercantum", "tDokTercantum", "IDDokTercantum"}, "frmDokTercantum", Qt::Key_Enter},
        EnterCase{{"frmEdit", "lstKegiatanLain", "tKegiatanLain", "IDKegiatanLain"}, "frmKegiatanLain", Qt::Key_Return},
        EnterCase{{"frmWizard3", "lstNilaiPembiayaan", "tNilaiPembiayaan", "IDNilaiPembiayaan"}, nullptr,
                  Qt::Key_Return},
        EnterCase{{"frmWizard3", "lstLokasiKegiatan", "tLokasiKegiatan", "IDLokasiKegiatan"}, nullptr, Qt::Key_Enter},
        EnterCase{{"frmEdit", "lstRencanaPengeluaranPembiayaan", "tRencanaKeluarBiaya", "IDRencanaKeluarBiaya"},
                  nullptr, Qt::Key_Return}));

// A key that moves the mark from where the focus put it (the first row,
// nothing chosen), or from no current row at all, chooses the row the mark
// lands on, also where the mark stays; the list's next refresh chooses nothing.
struct MovingKeyCase {
    const char *name;
    Qt::Key key;
    int row;
    bool noCurrentRow = false;
};

void PrintTo(const MovingKeyCase &c, std::ostream *os)
{
    *os << c.name;
}

class MovingKeyTest : public ChildListTest, public ::testing::WithParamInterface<MovingKeyCase> {};

TEST_P(MovingKeyTest, ChoosesTheRowTheMarkLandsOn)
{
    const MovingKeyCase &c = GetParam();
    ChildList *member = nullptr;
    ASSERT_NO_FATAL_FAILURE(
        showList({"frmWizard2", "lstInstansiPelaksana", "tInstansiPelaksana", "IDInstansiPelaksana"}, &member));
    QTreeWidget *list = member->list();
    ASSERT_TRUE(tabTo(list));
    ASSERT_EQ(list->currentItem(), list->topLevelItem(0));
    ASSERT_TRUE(list->selectedItems().isEmpty());
    if (c.noCurrentRow)
        list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    pressKey(c.key);
    EXPECT_EQ(list->currentItem(), list->topLevelItem(c.row));
    EXPECT_EQ(list->selectedItems(), QList<QTreeWidgetItem *>{list->topLevelItem(c.row)});
    member->refresh();
    EXPECT_TRUE(list->selectedItems().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Keys, MovingKeyTest,
                         ::testing::Values(MovingKeyCase{"Down", Qt::Key_Down, 1}, MovingKeyCase{"Up", Qt::Key_Up, 0},
                                           MovingKeyCase{"End", Qt::Key_End, 1}, MovingKeyCase{"Home", Qt::Key_Home, 0},
                                           MovingKeyCase{"PageDown", Qt::Key_PageDown, 1},
                                           MovingKeyCase{"PageUp", Qt::Key_PageUp, 0},
                                           MovingKeyCase{"DownFromNoCurrentRow", Qt::Key_Down, 0, true}),
                         [](const auto &info) { return std::string(info.param.name); });

struct MarkedRowCase {
    ListCase list;
    const char *column; // the row's text, which its dialog shows in txt(2)
    const char *dialog; // opened by Enter; null where Enter opens nothing
};

void PrintTo(const MarkedRowCase &c, std::ostream *os)
{
    PrintTo(c.list, os);
}

class MarkedRowTest : public ChildListTest, public ::testing::WithParamInterface<MarkedRowCase> {};

// "Nusa Tenggara Timur" chosen with the space bar, Down to "Bali": Enter
// opens Bali where Enter opens a dialog, and "Hapus Data" reached with the
// keyboard and answered "Ya" deletes Bali alone. Every refresh, after the
// dialog and after the deletion, leaves no row chosen.
TEST_P(MarkedRowTest, EnterAndDeleteActOnTheRowTheMarkIsOn)
{
    const MarkedRowCase &c = GetParam();
    ChildList *member = nullptr;
    ASSERT_NO_FATAL_FAILURE(showList(c.list, &member, {c.column, "Bali", "Nusa Tenggara Timur"}));
    QTreeWidget *list = member->list();
    // The latest row is shown first.
    ASSERT_EQ(list->topLevelItem(0)->text(0), "50001");
    ASSERT_TRUE(tabTo(list));
    pressKey(Qt::Key_Space);
    pressKey(Qt::Key_Down);

    QString opened = QStringLiteral("(nothing)");
    if (c.dialog) {
        testhooks::onModal(QString::fromUtf8(c.dialog), [&](QWidget *dialog) {
            opened = dialog->findChild<QLineEdit *>(QStringLiteral("txt(2)"))->text();
            click(dialog->findChild<QWidget *>(QStringLiteral("lblTutup")));
        });
    }
    pressKey(Qt::Key_Return);
    EXPECT_EQ(opened.toStdString(), c.dialog ? "Bali" : "(nothing)");
    if (c.dialog) {
        EXPECT_TRUE(list->selectedItems().isEmpty()) << "after the dialog's refresh";
    }

    ASSERT_TRUE(QTest::qWaitFor([list] { return QApplication::focusWidget() == list; }));
    pressKey(Qt::Key_Up);
    pressKey(Qt::Key_Space);
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Tab);
    ASSERT_NO_FATAL_FAILURE(deleteFromToolbar(member));

    EXPECT_EQ(rows(std::string("SELECT ") + c.list.key + ", " + c.column + " FROM " + c.list.table),
              std::vector<std::string>{"50001|Nusa Tenggara Timur"});
    ASSERT_EQ(testhooks::msgBoxes().size(), 2u);
    EXPECT_EQ(testhooks::msgBoxes()[0].prompt, "Perhatian.\nApakah Anda yakin untuk menghapus data ini?");
    EXPECT_EQ(testhooks::msgBoxes()[1].prompt, "Data telah berhasil dihapus.");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_TRUE(list->selectedItems().isEmpty()) << "after the deletion's refresh";
    ASSERT_NO_FATAL_FAILURE(expectBackUnchosen(list));
    expectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(
    Lists, MarkedRowTest,
    ::testing::Values(
        MarkedRowCase{{"frmWizard2", "lstInstansiPelaksana", "tInstansiPelaksana", "IDInstansiPelaksana"}, "namaID",
                      "frmInstansiPelaksana"},
        MarkedRowCase{{"frmWizard3", "lstLokasiKegiatan", "tLokasiKegiatan", "IDLokasiKegiatan"}, "propinsi", nullptr},
        MarkedRowCase{{"frmWizard4", "lstDokTercantum", "tDokTercantum", "IDDokTercantum"}, "jenis",
                      "frmDokTercantum"}));

// The control that has the focus when a window opens: the first of its tab order.
TEST_F(KeyboardTest, EachWindowOpensWithTheFocusOnItsFirstControl)
{
    registerInstitution("BUMN", "PT Pos Indonesia");
    fullProposal();
    auto edit = open();
    ASSERT_TRUE(edit);
    struct Case {
        const char *window;
        const char *first;
        std::function<void()> show;
    };
    auto byName = [](const char *name, QWidget *opener) { return [=] { showWindowModal(QString::fromUtf8(name), opener); }; };
    auto adding = [&](const char *name, bool EntryState::*flag) {
        return [=, &edit] {
            FlagScope scope(entryState().*flag);
            showWindowModal(QString::fromUtf8(name), edit.get());
        };
    };
    const Case cases[] = {
        {"frmWizard2", "txt(1)", byName("frmWizard2", nullptr)},
        {"frmWizard3", "txt(10)", byName("frmWizard3", nullptr)},
        {"frmWizard4", "txt(14)", byName("frmWizard4", nullptr)},
        {"frmWizard5", "chkKAK", byName("frmWizard5", nullptr)},
        {"frmInstansiPelaksana", "txt(2)", adding("frmInstansiPelaksana", &EntryState::TambahInstansiPelaksana)},
        {"frmLokasiKegiatan", "cboInstansiPelaksana", adding("frmLokasiKegiatan", &EntryState::TambahLokasiKegiatan)},
        {"frmNilaiPembiayaan", "cboKategoriKegiatan", adding("frmNilaiPembiayaan", &EntryState::TambahNilaiPembiayaan)},
        {"frmRencanaKeluarBiaya", "cboInstansiPelaksana",
         adding("frmRencanaKeluarBiaya", &EntryState::TambahRencanaKeluarBiaya)},
        {"frmDokTercantum", "cbo", adding("frmDokTercantum", &EntryState::TambahDokTercantum)},
        {"frmKegiatanLain", "txt(2)", adding("frmKegiatanLain", &EntryState::TambahKegiatanLain)},
        {"frmText", "richDetail",
         [&] {
             DetailTeksScope scope(0);
             showWindowModal(QStringLiteral("frmText"), edit.get());
         }},
        {"frmEdit", "txt(1)",
         [&] {
             auto again = open();
             showModal(again.get());
         }},
        {"frmCekInstansi", "cboInstansi(0)",
         [] {
             frmCekInstansi registration;
             showModal(&registration);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        QString seen = QStringLiteral("(not shown)");
        QString owner;
        testhooks::onModal(QString::fromUtf8(c.window), [&](QWidget *w) {
            QApplication::processEvents();
            seen = focusName();
            if (QWidget *f = QApplication::focusWidget())
                owner = f->window()->objectName();
            w->hide();
        });
        c.show();
        EXPECT_EQ(seen, QString::fromUtf8(c.first));
        EXPECT_EQ(owner, QString::fromUtf8(c.window));
    }
}

} // namespace
} // namespace ravo::testing
