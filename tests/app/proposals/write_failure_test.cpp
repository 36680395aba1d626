// Every window that writes, when the database engine itself refuses the write
// (a trigger that raises, or another program holding the file's write lock):
// no success message, nothing written, the window as typed, and a retry once
// the refusal is gone writes exactly once. Then the causes the messages name.

#include "app/details/frmdoktercantum.h"
#include "app/details/frminstansipelaksana.h"
#include "app/details/frmkegiatanlain.h"
#include "app/details/frmlokasikegiatan.h"
#include "app/details/frmnilaipembiayaan.h"
#include "app/details/frmrencanakeluarbiaya.h"
#include "app/proposals/frm_list_usulan.h"
#include "app/proposals/frmwizard2.h"
#include "app/proposals/frmwizard3.h"
#include "app/proposals/frmwizard4.h"
#include "app/proposals/frmwizard5.h"
#include "app/shell/childlist.h"
#include "app/shell/glintelhost.h"
#include "app/shell/toolbar.h"
#include "platform/db/internal.h"
#include "tests/app/proposals/editfixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace ravo::testing {
namespace {

// Trigger: the row's own statement raises. Lock: another program holds the
// file's write lock. ReadBack: the row is inserted, then the engine refuses
// to read it back (as a lock or an I/O error at that instant would).
enum class Refusal { Trigger, Lock, ReadBack };

// What the guard shows for each refusal.
QString refusalText(Refusal r)
{
    // The ReadBack case falls through to the text for an authorizer denial, because SQLite reports
    // a statement refused by the authorizer as "not authorized".
    switch (r) {
    case Refusal::Trigger: return QStringLiteral("Nilai ditolak oleh aturan basis data (ditolak).");
    case Refusal::Lock: return QStringLiteral("Basis data sedang dipakai oleh program lain (database is locked).");
    case Refusal::ReadBack: break;
    }
    return QStringLiteral("Perintah basis data tidak diizinkan (not authorized).");
}

// Collects the first-column text of each top-level row in display order, so a comparison sees both
// which rows remain and their order.
QStringList listKeys(const QTreeWidget *list)
{
    QStringList keys;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        keys << list->topLevelItem(i)->text(0);
    return keys;
}

// Reads the generic "text" property rather than a line-edit method, so any widget type exposing
// that property can be compared; a widget without it yields an empty string.
QStringList texts(const std::vector<QWidget *> &widgets)
{
    QStringList out;
    for (const QWidget *w : widgets)
        out << w->property("text").toString();
    return out;
}

// Declared ahead so that Writer::drive can take a WriteFailureTest reference before the class body
// below.
class WriteFailureTest;

// One save of a window, tried against the refusal and then again: save()
// does what the user does; screen() is what the window shows of the typing.
struct Attempt {
    // Performs the user's save gesture exactly as the user would; it is called once under the
    // refusal and once after it.
    std::function<void()> save;
    // Captures what the window currently shows, compared before and after the refused save to
    // prove the typing survived.
    std::function<QStringList()> screen;
};

// One row of the case table: which window writes, where it is refused, what the user confirms and
// sees, and what must be stored in the end.
struct Writer {
    const char *name;
    const char *table; // where the engine refuses
    const char *event; // INSERT, UPDATE or DELETE
    QStringList asked; // confirmations answered Yes before the write
    // The prompt of the last box the retry must show; it is checked together with the retry's
    // style.
    QString success;
    const char *check; // the written values, read back
    // The rows the check query must return after the retry, each row's columns joined by "|" as
    // the entries below show.
    std::vector<std::string> written;
    // Opens the window, types as the user does, then runs attempt.
    std::function<void(WriteFailureTest &, const std::function<void(const Attempt &)> &attempt)> drive;
};

// The test parameter: the same writer is run under each refusal its suite selects.
struct WriterCase {
    Writer writer;
    Refusal refusal;
};

// googletest calls this to print a parameter; printing only the name keeps failure output free of
// the std::function members.
void PrintTo(const WriterCase &c, std::ostream *os)
{
    *os << c.writer.name;
}

class WriteFailureTest : public EditTest, public ::testing::WithParamInterface<WriterCase> {
public:
    using EditTest::fullProposal;
    using EditTest::sql;

    // The registered institution supplies the PEMDA / Jawa Barat / Kabupaten Bogor values that
    // StepIFirstSave's expected row carries.
    void SetUp() override
    {
        EditTest::SetUp();
        registerInstitution("PEMDA", "Jawa Barat", "Kabupaten Bogor");
    }
    // Drops the lock, the authorizer and the trigger before the windows are destroyed and before
    // the base tear-down runs.
    void TearDown() override
    {
        release();
        stepI_.reset();
        stepII_.reset();
        stepIII_.reset();
        EditTest::TearDown();
    }

    // Step I of a wizard whose proposal 40000 is stored, as after its first
    // save, with two agencies.
    frmWizard2 &stepI()
    {
        // Seeds the state a first save would leave: proposal 40000 and two agencies, keys 50000
        // and 50001, that later steps choose from.
        sql("INSERT INTO tUsulan (IDUsulan, JudulID) VALUES (40000, 'Usulan')");
        sql("INSERT INTO tInstansiPelaksana VALUES (50000, 40000, 'Dinas A', 'Office A')");
        sql("INSERT INTO tInstansiPelaksana VALUES (50001, 40000, 'Dinas B', 'Office B')");
        stepI_ = std::make_unique<frmWizard2>();
        stepI_->txt(0)->setText(QStringLiteral("40000"));
        // Marks the proposal as already saved and active, so the wizard updates 40000 rather than
        // inserting a new proposal.
        entryState().UsulanBaru = false;
        entryState().IDUsulanAktif = 40000;
        // Enabling add and refreshing fill the agency list from the table, so the list shows both
        // seeded rows before any attempt.
        stepI_->agencies()->setAddEnabled(true);
        stepI_->agencies()->refresh();
        return *stepI_;
    }
    frmWizard3 &stepII()
    {
        // Step II needs the stored proposal and its agencies, which the Location and
        // DisbursementPlan dialogs pick by name.
        stepI();
        stepII_ = std::make_unique<frmWizard3>();
        // These amounts are the values the StepII case expects stored: 1500000|250000|100000.
        stepII_->txt(10)->setText(QStringLiteral("1500000"));
        stepII_->txt(11)->setText(QStringLiteral("250000"));
        stepII_->txt(12)->setText(QStringLiteral("100000"));
        return *stepII_;
    }
    frmWizard4 &stepIII()
    {
        stepI();
        stepIII_ = std::make_unique<frmWizard4>();
        return *stepIII_;
    }

    // The table as it stands, every column of every row.
    std::vector<std::string> everything(const char *table)
    {
        // Ordering by the first column gives a stable order, so the snapshot taken before the
        // refusal compares equal to one taken after if nothing changed.
        return rows(std::string("SELECT * FROM ") + table + " ORDER BY 1");
    }

    // Sets up one of three refusals; release() undoes whichever one was set.
    void refuse(const Writer &w, Refusal r)
    {
        if (r == Refusal::ReadBack) {
            // Every query after the table's insert is refused.
            inserted_ = false;
            table_ = w.table;
            // The authorizer sees every statement on the program's connection and receives this
            // fixture through the user-data pointer.
            sqlite3_set_authorizer(
                KoneksiData.impl().db,
                [](void *self, int action, const char *table, const char *, const char *, const char *) {
                    auto *t = static_cast<WriteFailureTest *>(self);
                    // The table name arrives as the callback's first string argument, so only an
                    // insert into the writer's own table arms the denial.
                    if (action == SQLITE_INSERT && t->table_ == table)
                        t->inserted_ = true;
                    // Reads stay allowed until that insert, so the window can load what it needs;
                    // every SELECT after it is denied. For AgencyAdded, the insert into
                    // tInstansiPelaksana goes through and the read that follows is refused.
                    return action == SQLITE_SELECT && t->inserted_ ? SQLITE_DENY : SQLITE_OK;
                },
                this);
            return;
        }
        if (r == Refusal::Trigger) {
            // A TEMP trigger exists only on this connection and names its table as main.<table>;
            // RAISE(ABORT, 'ditolak') supplies the "ditolak" that refusalText expects.
            KoneksiData.execute(std::string("CREATE TEMP TRIGGER refuse BEFORE ") + w.event + " ON main." + w.table +
                                " BEGIN SELECT RAISE(ABORT, 'ditolak'); END");
            return;
        }
        // A second connection to the same file starts an immediate transaction and so holds the
        // write lock until release() closes it; the program's own writes then fail as locked.
        ASSERT_EQ(sqlite3_open(dbPath().c_str(), &locker_), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(locker_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // Can run when no refusal was set and can run twice, since TearDown calls it after
    // refusedThenRetried already has; DROP ... IF EXISTS raises no error when there is no trigger.
    void release()
    {
        if (locker_) {
            sqlite3_close(locker_);
            locker_ = nullptr;
        }
        // Skipped when the connection is closed, since the authorizer and the trigger both belong
        // to that connection.
        if (KoneksiData.isOpen()) {
            sqlite3_set_authorizer(KoneksiData.impl().db, nullptr, nullptr);
            KoneksiData.execute("DROP TRIGGER IF EXISTS temp.refuse");
        }
    }

    // The boxes shown since a count, as "prompt / style / title".
    static std::vector<ShownBox> shownSince(std::size_t from)
    {
        // std::min clamps the start, so a count larger than the number of boxes gives an empty
        // result rather than an iterator past the end.
        const auto all = boxes();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
    }

    // Runs inside drive once the window is typed in: refuse, save, check; then release, save
    // again, check.
    void refusedThenRetried(const Attempt &a)
    {
        const Writer &w = GetParam().writer;
        const Refusal r = GetParam().refusal;
        // Each confirmation is expected as it is listed, with style 36 and the title "RAVO",
        // before any error or success box.
        std::vector<ShownBox> asked;
        for (const QString &question : w.asked)
            asked.push_back({question, 36, QStringLiteral("RAVO")});

        // Snapshots of the table and of the screen are taken before the refusal, to compare
        // against after the refused save.
        const auto stored = everything(w.table);
        const QStringList typed = a.screen();
        // Only boxes shown from this count onward belong to this attempt.
        std::size_t from = boxes().size();
        refuse(w, r);
        // Answers are queued before the save because the boxes are modal: one Yes per
        // confirmation, then OK for the box that reports the outcome.
        for (int i = 0; i < w.asked.size(); ++i)
            testhooks::answerMsgBoxes({vbYes});
        testhooks::answerMsgBoxes({vbOK});
        a.save();
        auto expected = asked;
        // After the confirmations, the only box allowed is the refusal message with style 16 and
        // the title "Kesalahan", which means no success message.
        expected.push_back({refusalText(r), 16, QStringLiteral("Kesalahan")});
        EXPECT_EQ(shownSince(from), expected) << "the refused write";
        EXPECT_EQ(everything(w.table), stored) << "written although refused";
        EXPECT_EQ(a.screen(), typed) << "the window lost the typing";

        // With the refusal gone, the same answers are queued and the same gesture is repeated.
        release();
        from = boxes().size();
        for (int i = 0; i < w.asked.size(); ++i)
            testhooks::answerMsgBoxes({vbYes});
        testhooks::answerMsgBoxes({vbOK});
        a.save();
        const auto retried = shownSince(from);
        // The confirmations plus exactly one more box; that last box must be the success prompt
        // with style 64.
        ASSERT_EQ(retried.size(), asked.size() + 1) << "the retry";
        EXPECT_EQ(retried.back().prompt, w.success);
        EXPECT_EQ(retried.back().style, 64);
    }

    // These keep the step windows alive for the whole of drive and until TearDown resets them.
    std::unique_ptr<frmWizard2> stepI_;
    std::unique_ptr<frmWizard3> stepII_;
    std::unique_ptr<frmWizard4> stepIII_;
    // The second connection that holds the lock; it is non-null only while a Lock refusal is in
    // force.
    sqlite3 *locker_ = nullptr;
    // Read by the authorizer callback: the table whose insert arms the denial, and whether that
    // insert has happened yet.
    std::string table_;
    bool inserted_ = false;
};

// A detail dialog opened by its list's add button (or a double-click), tried
// twice while shown.
void inDialog(WriteFailureTest &, ChildList *list, const QString &dialog, bool edit,
              const std::function<void(DetailDialog &)> &fill, const std::vector<int> &shown,
              const std::function<void(const Attempt &)> &attempt)
{
    // The attempt runs inside the modal hook because the dialog blocks until it is closed; ran
    // proves that the hook fired at all.
    bool ran = false;
    testhooks::onModal(dialog, [&](QWidget *w) {
        ran = true;
        auto &d = *static_cast<DetailDialog *>(w);
        fill(d);
        // Gathers the listed box widgets, by index, once, so both screen reads compare the same
        // widgets.
        std::vector<QWidget *> widgets;
        for (int i : shown)
            widgets.push_back(d.boxWidget(i));
        // The screen also reports whether the dialog is still visible, so a dialog that closed on
        // the refused save counts as a lost window.
        attempt({[&] { click(d.cmd_Man(0)); },
                 [&d, widgets] { return texts(widgets) << (d.isVisible() ? "open" : "closed"); }});
    });
    // Editing opens the top row by double-click; adding presses list button 1, "Tambah Data".
    if (edit)
        doubleClick(list, 0);
    else
        press(list, 1, "Tambah Data");
    EXPECT_TRUE(ran) << dialog.toStdString() << " never showed";
}

// Every window under test that writes; cases() below selects from this table by name.
const Writer kWriters[] = {
    {"ListDelete", "tUsulan", "DELETE", {QStringLiteral("Apakah Anda yakin untuk menghapus data ini?")},
     QStringLiteral("Data ini telah berhasil dihapus."), "SELECT IDUsulan FROM tUsulan", {"1"},
     [](WriteFailureTest &t, const auto &attempt) {
         // Two proposals are stored and 2 is deleted, so after the retry the check query must find
         // only "1".
         t.sql("INSERT INTO tUsulan (IDUsulan, JudulEN) VALUES (1, 'Satu'), (2, 'Dua')");
         auto w = std::make_unique<frm_List_Usulan>();
         w->show();
         const auto found = w->lst_Usulan()->findItems(QStringLiteral("2"), Qt::MatchExactly, 0);
         ASSERT_EQ(found.size(), 1);
         w->lst_Usulan()->setCurrentItem(found.front());
         // The delete button is found by its position in the toolbar, looked up by the name
         // "tbHapus".
         QToolButton *hapus = w->tbHardware()->buttonWidget(w->tbHardware()->position(QStringLiteral("tbHapus")));
         // The screen includes the current row's key, so a refused delete must leave row 2 both
         // listed and selected.
         attempt({[&] { click(hapus); }, [&] { return listKeys(w->lst_Usulan()) << w->lst_Usulan()->currentItem()->text(0); }});
     }},
    {"ChildListDelete", "tInstansiPelaksana", "DELETE",
     {QStringLiteral("Perhatian.\nApakah Anda yakin untuk menghapus data ini?")},
     QStringLiteral("Data telah berhasil dihapus."), "SELECT IDInstansiPelaksana FROM tInstansiPelaksana", {"50000"},
     [](WriteFailureTest &t, const auto &attempt) {
         // The expected remainder {"50000"} means the retry deleted 50001, the top row.
         ChildList *agencies = t.stepI().agencies();
         // The refresh after every delete leaves no row selected: each try
         // selects the top row (50001, the last of the query) first.
         attempt({[&] {
                      // Re-selects the top row before each press, because the refresh after every
                      // delete leaves no row selected.
                      agencies->list()->setCurrentItem(agencies->list()->topLevelItem(0));
                      press(agencies, 3, "Hapus Data");
                  },
                  [&] { return listKeys(agencies->list()); }});
     }},
    {"WizardTutup", "tUsulan", "DELETE", {QStringLiteral("Perhatian.\nApakah Anda yakin untuk menghapus data ini?")},
     QStringLiteral("Data telah berhasil dihapus."), "SELECT IDInstansiPelaksana FROM tInstansiPelaksana", {},
     [](WriteFailureTest &t, const auto &attempt) {
         // stepI() stores proposal 40000 and its agencies; after the retried close, the check
         // expects no agency rows left.
         t.stepI();
         frmWizard3 w;
         // -1 is a marker, so the screen shows whether a click on the close label set the window's
         // result.
         w.setResult(-1);
         attempt({[&] { click(w.lblTutup()); },
                  [&] { return texts({w.txt(10), w.txt(11), w.txt(12)}) << QString::number(w.result()); }});
     }},
    {"StepIFirstSave", "tUsulan", "INSERT", {}, QStringLiteral("Data telah berhasil disimpan."),
     "SELECT IDUsulan, JudulID, JudulEN, BentukKegiatan, JenisUsulan, TipeInstansi, Instansi1, Instansi2, Durasi, "
     "ProyekTahunPertama, PrioritasBidang, programku, KAK FROM tUsulan",
     {"1|Irigasi Desa|Village Irrigation|1|Pinjaman|PEMDA|Jawa Barat|Kabupaten Bogor|36|2012|1| |False"},
     [](WriteFailureTest &, const auto &attempt) {
         // A fresh wizard with nothing stored, so the save inserts and the expected new key is 1.
         frmWizard2 w;
         w.txt(1)->setText(QStringLiteral("Irigasi Desa"));
         w.txt(2)->setText(QStringLiteral("Village Irrigation"));
         choose(w.cboBentukKegiatan(), 0); // "Proyek Investasi", key 1
         choose(w.cboJenis(), 1);          // "Pinjaman"
         w.txt(8)->setText(QStringLiteral("36"));
         w.txt(9)->setText(QStringLiteral("2012"));
         // Boxes 0 through 9, including box 0, which holds the assigned key once the save
         // succeeds.
         std::vector<QWidget *> shown;
         for (int i = 0; i <= 9; ++i)
             shown.push_back(w.txt(i));
         attempt({[&] { click(w.cmd_Man(0)); },
                  [&] {
                      // A refused first save must leave Next as it was and the proposal still
                      // marked new.
                      return texts(shown) << (buttonEnabled(w.cmd_Man(1)) ? "Lanjut" : "-")
                                          << (entryState().UsulanBaru ? "baru" : "tersimpan");
                  }});
     }},
    {"StepIAgain", "tUsulan", "UPDATE", {}, QStringLiteral("Data telah berhasil disimpan."),
     "SELECT IDUsulan, JudulID, JudulEN, Durasi FROM tUsulan", {"40000|Irigasi Desa|Village Irrigation|36"},
     [](WriteFailureTest &t, const auto &attempt) {
         // The same wizard state as after a first save, so this save updates proposal 40000.
         frmWizard2 &w = t.stepI();
         w.txt(1)->setText(QStringLiteral("Irigasi Desa"));
         w.txt(2)->setText(QStringLiteral("Village Irrigation"));
         choose(w.cboBentukKegiatan(), 0);
         choose(w.cboJenis(), 1);
         w.txt(8)->setText(QStringLiteral("36"));
         attempt({[&] { click(w.cmd_Man(0)); },
                  [&] { return texts({w.txt(0), w.txt(1), w.txt(2), w.txt(3), w.txt(4), w.txt(8)}); }});
     }},
    {"StepII", "tUsulan", "UPDATE", {}, QStringLiteral("Data telah disimpan"),
     "SELECT pinjaman, hibah, danaPendamping, IndikasiWaktuPengembalian FROM tUsulan", {"1500000|250000|100000|0"},
     [](WriteFailureTest &t, const auto &attempt) {
         // The amounts typed by stepII() are what this save writes.
         frmWizard3 &w = t.stepII();
         attempt({[&] { click(w.cmd_Man(0)); },
                  [&] { return texts({w.txt(10), w.txt(11), w.txt(12), w.txt(13)}); }});
     }},
    {"StepIII", "tUsulan", "UPDATE", {}, QStringLiteral("Data telah disimpan"),
     "SELECT latarBelakangID, PrioritasBidang, programku, kegiatan FROM tUsulan",
     {"Sawah kering.|2|Pangan|-"},
     [](WriteFailureTest &t, const auto &attempt) {
         frmWizard4 &w = t.stepIII();
         // Chosen by its text rather than an index; the expected PrioritasBidang is 2.
         choose(w.cboBidangPrioritas(), w.cboBidangPrioritas()->findText(QStringLiteral("Bidang Ekonomi")));
         // Set through the "text" property, the same property texts() reads, so it does not depend
         // on the widget's type.
         w.txt(14)->setProperty("text", QStringLiteral("Sawah kering."));
         w.txt(19)->setProperty("text", QStringLiteral("Pangan"));
         std::vector<QWidget *> shown;
         for (int i = 14; i <= 30; ++i)
             shown.push_back(w.txt(i));
         attempt({[&] { click(w.cmd_Man(0)); },
                  [&] { return texts(shown) << (buttonEnabled(w.cmd_Man(1)) ? "Lanjut" : "-"); }});
     }},
    {"StepIV", "tUsulan", "UPDATE", {}, QStringLiteral("Data telah disimpan"),
     "SELECT KAK, DSKK, SuratPemda, SuratBUMN FROM tUsulan", {"True|False|True|False"},
     [](WriteFailureTest &t, const auto &attempt) {
         // stepI() provides the stored proposal; the two clicks tick KAK and Pemda, giving the
         // expected True|False|True|False.
         t.stepI();
         frmWizard5 w;
         w.flags().chkKAK->click();
         w.flags().chkPemda->click();
         attempt({[&] { click(w.cmd_Man(0)); },
                  [&] {
                      return texts({w.txt(31), w.txt(32), w.txt(33), w.txt(34)})
                             << QString::number(w.flags().chkKAK->isChecked())
                             << QString::number(w.flags().chkPemda->isChecked());
                  }});
     }},
    {"EditForm", "tUsulan", "UPDATE", {}, QStringLiteral("Data telah berhasil disimpan."),
     "SELECT IDUsulan, JudulID, pinjaman, dampakSosial FROM tUsulan", {"40001|Jalan Kota|2000000|Dampak besar"},
     [](WriteFailureTest &t, const auto &attempt) {
         // fullProposal() stores proposal 40001, the one the form opens and the check reads back.
         t.fullProposal();
         entryState().EditMode = true;
         // open() may return null, and the assertion stops this case there.
         std::unique_ptr<frmEdit> w(frmEdit::open(40001));
         ASSERT_TRUE(w);
         w->show();
         w->setText(1, QStringLiteral("Jalan Kota"));
         w->setText(10, QStringLiteral("2000000"));
         w->setText(30, QStringLiteral("Dampak besar"));
         attempt({[&] { click(w->cmd_Man(0)); },
                  [&] {
                      QStringList all;
                      // All 35 boxes, 0 through 34, are compared along with whether the form is
                      // still open.
                      for (int i = 0; i <= 34; ++i)
                          all << w->text(i);
                      return all << (w->isVisible() ? "open" : "closed");
                  }});
     }},
    {"AgencyAdded", "tInstansiPelaksana", "INSERT", {}, QStringLiteral("Data telah berhasil disimpan."),
     "SELECT IDInstansiPelaksana, IDUsulan, namaID, namaEN FROM tInstansiPelaksana",
     {"50000|40000|Dinas A|Office A", "50001|40000|Dinas B|Office B", "50002|40000|Dinas Baru|New Office"},
     [](WriteFailureTest &t, const auto &attempt) {
         // The new agency is expected to get key 50002, the next key after the seeded 50001.
         inDialog(t, t.stepI().agencies(), QStringLiteral("frmInstansiPelaksana"), false,
                  [](DetailDialog &d) {
                      d.txt(2)->setText(QStringLiteral("Dinas Baru"));
                      d.txt(3)->setText(QStringLiteral("New Office"));
                  },
                  {1, 2, 3}, attempt);
     }},
    {"AgencyChanged", "tInstansiPelaksana", "UPDATE", {}, QStringLiteral("Data telah berhasil disimpan."),
     "SELECT IDInstansiPelaksana, namaID, namaEN FROM tInstansiPelaksana",
     {"50000|Dinas A|Office A", "50001|Dinas B|Office Two"},
     [](WriteFailureTest &t, const auto &attempt) {
         // Double-clicking opens the top row, 50001, which is why only 50001's English name
         // changes.
         inDialog(t, t.stepI().agencies(), QStringLiteral("frmInstansiPelaksana"), true,
                  [](DetailDialog &d) { d.txt(3)->setText(QStringLiteral("Office Two")); }, {0, 1, 2, 3}, attempt);
     }},
    {"Location", "tLokasiKegiatan", "INSERT", {}, QStringLiteral("Data telah berhasil disimpan."),
     "SELECT IDUsulan, instansipelaksana, kabkota, pinjaman, hibah, danapendamping, total FROM tLokasiKegiatan",
     {"40000|Dinas B|-|20|0|0|20"},
     [](WriteFailureTest &t, const auto &attempt) {
         // Allocating 20 to the loan column alone gives the expected total of 20 for agency Dinas
         // B.
         inDialog(t, t.stepII().lokasiKegiatan(), QStringLiteral("frmLokasiKegiatan"), false,
                  [](DetailDialog &d) {
                      auto &l = static_cast<frmLokasiKegiatan &>(d);
                      choose(l.cboInstansiPelaksana(), l.cboInstansiPelaksana()->findText(QStringLiteral("Dinas B")));
                      l.optLokasi(0)->click();
                      choose(l.cboPropinsi(), 0);
                      l.txt(5)->setText(QStringLiteral("20"));
                  },
                  {1, 2, 3, 4, 5, 6, 7, 8}, attempt);
     }},
    {"FinancingValue", "tNilaiPembiayaan", "INSERT", {}, QStringLiteral("Data telah berhasil disimpan."),
     "SELECT IDUsulan, pinjaman, hibah, danapendamping, total FROM tNilaiPembiayaan", {"40000|0|30|0|30"},
     [](WriteFailureTest &t, const auto &attempt) {
         // 30 typed into box 4 is expected back as the grant and as the total.
         inDialog(t, t.stepII().nilaiPembiayaan(), QStringLiteral("frmNilaiPembiayaan"), false,
                  [](DetailDialog &d) {
                      choose(static_cast<frmNilaiPembiayaan &>(d).cboKategoriKegiatan(), 0);
                      d.txt(4)->setText(QStringLiteral("30"));
                  },
                  {1, 2, 3, 4, 5, 6}, attempt);
     }},
    {"DisbursementPlan", "tRencanaKeluarBiaya", "INSERT", {}, QStringLiteral("Data telah berhasil disimpan."),
     "SELECT IDUsulan, instansipelaksana, tahun1, tahun2, total FROM tRencanaKeluarBiaya", {"40000|Dinas A|0|40|40"},
     [](WriteFailureTest &t, const auto &attempt) {
         // 40 typed into box 4 is expected as tahun2 and as the total, with tahun1 left at 0.
         inDialog(t, t.stepII().rencanaPengeluaran(), QStringLiteral("frmRencanaKeluarBiaya"), false,
                  [](DetailDialog &d) {
                      auto &p = static_cast<frmRencanaKeluarBiaya &>(d);
                      choose(p.cboInstansiPelaksana(), p.cboInstansiPelaksana()->findText(QStringLiteral("Dinas A")));
                      d.txt(4)->setText(QStringLiteral("40"));
                  },
                  {1, 2, 3, 4, 5, 6, 7, 8}, attempt);
     }},
    {"PlanningDocument", "tDokTercantum", "INSERT", {}, QStringLiteral("Data telah berhasil disimpan."),
     "SELECT IDUsulan, jenis, kode FROM tDokTercantum", {"40000|VESKOMA 2007|K-7"},
     [](WriteFailureTest &t, const auto &attempt) {
         inDialog(t, t.stepIII().dokTercantum(), QStringLiteral("frmDokTercantum"), false,
                  [](DetailDialog &d) {
                      // The comment names the entry at index 4, and the check expects that text in
                      // the jenis column.
                      choose(static_cast<frmDokTercantum &>(d).cbo(), 4); // "VESKOMA 2007"
                      d.txt(3)->setText(QStringLiteral("K-7"));
                  },
                  {1, 2, 3}, attempt);
     }},
    {"RelatedActivity", "tKegiatanLain", "INSERT", {}, QStringLiteral("Data telah berhasil disimpan."),
     "SELECT IDUsulan, judulkegiatan, instansipelaksana, sumberdana, tahun, keterangan FROM tKegiatanLain",
     {"40000|Jalan Tol|Dinas PU|APBN|2009|Selesai\r\ndibangun"},
     [](WriteFailureTest &t, const auto &attempt) {
         inDialog(t, t.stepIII().kegiatanLain(), QStringLiteral("frmKegiatanLain"), false,
                  [](DetailDialog &d) {
                      d.txt(2)->setText(QStringLiteral("Jalan Tol"));
                      d.txt(3)->setText(QStringLiteral("Dinas PU"));
                      d.txt(4)->setText(QStringLiteral("APBN"));
                      d.txt(5)->setText(QStringLiteral("2009"));
                      // The two-line text goes in with CR LF, and the expected row keeps "\r\n"
                      // exactly.
                      d.setBoxText(6, QStringLiteral("Selesai\r\ndibangun"));
                  },
                  {1, 2, 3, 4, 5, 6}, attempt);
     }},
};

// drive opens and types, then passes its Attempt to refusedThenRetried; the check query proves
// that only one write happened overall.
TEST_P(WriteFailureTest, NothingWrittenNoSuccessWindowAsTypedAndTheRetryWritesOnce)
{
    const Writer &w = GetParam().writer;
    w.drive(*this, [this](const Attempt &a) { refusedThenRetried(a); });
    // For ReadBack a second insert on the retry would add a duplicate row here, so this also
    // proves the refused insert was not kept.
    EXPECT_EQ(rows(w.check), w.written);
    expectNoProblems();
}

// An empty name list takes every writer; otherwise only the writers named, in table order.
std::vector<WriterCase> cases(Refusal refusal, const std::vector<std::string> &only = {})
{
    std::vector<WriterCase> out;
    for (const Writer &w : kWriters)
        if (only.empty() || std::find(only.begin(), only.end(), w.name) != only.end())
            out.push_back({w, refusal});
    return out;
}

// Test names come from writer names, so each name must be unique and made of identifier
// characters.
INSTANTIATE_TEST_SUITE_P(Trigger, WriteFailureTest, ::testing::ValuesIn(cases(Refusal::Trigger)),
                         [](const auto &info) { return std::string(info.param.writer.name); });
// The lock waits its time before it gives up: two windows show it.
INSTANTIATE_TEST_SUITE_P(Lock, WriteFailureTest,
                         ::testing::ValuesIn(cases(Refusal::Lock, {"StepIFirstSave", "ListDelete"})),
                         [](const auto &info) { return std::string(info.param.writer.name); });
// A row added, then not read back: the retry must not add it twice.
INSTANTIATE_TEST_SUITE_P(ReadBack, WriteFailureTest,
                         ::testing::ValuesIn(cases(Refusal::ReadBack, {"StepIFirstSave", "AgencyAdded", "Location"})),
                         [](const auto &info) { return std::string(info.param.writer.name); });

// The messages say what happened, not what the engine's code usually means.
class WriteCauseTest : public WriteFailureTest {};

TEST_F(WriteCauseTest, NoFreeKeyIsNotAFullDisk)
{
    // The largest signed 64-bit key is already taken, so the insert cannot get a new key; SQLite
    // reports this as "full", and the message must name the key instead.
    sql("INSERT INTO tUsulan (IDUsulan, JudulID) VALUES (9223372036854775807, 'Terakhir')");
    frmWizard2 w;
    w.txt(1)->setText(QStringLiteral("Irigasi Desa"));
    w.txt(2)->setText(QStringLiteral("Village Irrigation"));
    choose(w.cboBentukKegiatan(), 0);
    choose(w.cboJenis(), 1);
    testhooks::answerMsgBoxes({vbOK});
    click(w.cmd_Man(0));
    EXPECT_EQ(boxes(), std::vector<ShownBox>({{QStringLiteral("Tabel tUsulan sudah memakai nomor kunci terbesar; "
                                                              "tidak ada nomor kunci bebas untuk baris baru "
                                                              "(database or disk is full)."),
                                               16, QStringLiteral("Kesalahan")}}));
    // No row was added and box 0 stays empty, because no key was assigned.
    EXPECT_EQ(rows("SELECT IDUsulan FROM tUsulan"), std::vector<std::string>{"9223372036854775807"});
    EXPECT_EQ(w.txt(0)->text(), "");
    expectNoProblems();
}

TEST_F(WriteCauseTest, TheDataFileDeletedWhileTheProgramRunsIsSaidSo)
{
    frmWizard3 &w = stepII();
    // The file is removed while the program's connection is still open, so the next write reports
    // a readonly database.
    std::filesystem::remove(dbPath());
    testhooks::answerMsgBoxes({vbOK});
    click(w.cmd_Man(0));
    EXPECT_EQ(boxes(), std::vector<ShownBox>({{QStringLiteral("Berkas basis data sudah tidak ada di tempatnya "
                                                              "(dihapus atau dipindahkan selama program berjalan); "
                                                              "perubahan tidak dapat disimpan (attempt to write a "
                                                              "readonly database)."),
                                               16, QStringLiteral("Kesalahan")}}));
    // The typed amount is still shown, in the window's grouped format, after the failed save.
    EXPECT_EQ(w.txt(10)->text(), "1,500,000");
    expectNoProblems();
}

} // namespace
} // namespace ravo::testing
