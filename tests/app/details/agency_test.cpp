// The executing agency dialog on the detail dialog frame, opened from step I's
// agency list: add, edit by double-click, cancel, and what it does without its
// opener. Its missing fields and a refused write are in the tables of every
// detail dialog (amounts_test), its deletion in the wizard's.

#include "app/details/frminstansipelaksana.h"
#include "app/proposals/frmwizard2.h"
#include "app/shell/childlist.h"
#include "app/shell/toolbar.h"
#include "tests/app/proposals/entryfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace ravo::testing {
namespace {

// Each test starts with step I (frmWizard2) opened on a proposal through openProposal, after an
// institution is registered. Every row the tests expect carries 40000 as its proposal key, the
// value the dialog takes from its opener.
class AgencyTest : public EntryTest {
protected:
    void SetUp() override
    {
        EntryTest::SetUp();
        registerInstitution("BUMN", "PT Pos Indonesia");
        step_ = std::make_unique<frmWizard2>();
        openProposal(*step_);
    }
    void TearDown() override
    {
        // The step window is destroyed before EntryTest's own teardown, while what the base
        // fixture set up still stands.
        step_.reset();
        EntryTest::TearDown();
    }

    // Presses the agency list's toolbar button 1, captioned "Tambah Data". The dialog opens within
    // the press, so a test registers its onModal hook before calling this.
    void add() { press(step_->agencies(), 1, "Tambah Data"); }

    QTreeWidget *list() const { return step_->agencies()->list(); }

    // Opens the dialog on the row with that key by a double-click.
    void edit(const QString &key)
    {
        // Refreshes first so that rows put in by sql() are listed. The key must match exactly one
        // row in column 0, else the test stops before the double-click.
        step_->agencies()->refresh();
        const auto found = list()->findItems(key, Qt::MatchExactly, 0);
        ASSERT_EQ(found.size(), 1);
        list()->setCurrentItem(found.front());
        step_->agencies()->DblClick();
    }

    // The cast is unchecked because the hooks that call it are registered for
    // "frmInstansiPelaksana" only.
    static frmInstansiPelaksana *dialog(QWidget *w) { return static_cast<frmInstansiPelaksana *>(w); }

    std::unique_ptr<frmWizard2> step_;
};

TEST_F(AgencyTest, AddsARowConfirmsAndRefreshesTheList)
{
    // Starts false, so only a dialog that sees the add flag set can make it true.
    bool flagWhileOpen = false;
    testhooks::onModal(QStringLiteral("frmInstansiPelaksana"), [&](QWidget *w) {
        auto *d = dialog(w);
        flagWhileOpen = entryState().TambahInstansiPelaksana;
        // Box 1 holds the proposal key taken from the opener and box 0 the row's own key. Both
        // stay hidden, so the user types only the two names, in boxes 2 and 3.
        EXPECT_EQ(d->txt(1)->text(), "40000");
        EXPECT_FALSE(d->txt(0)->isVisible());
        EXPECT_FALSE(d->txt(1)->isVisible());
        d->txt(2)->setText(QStringLiteral("Dinas Pekerjaan Umum"));
        d->txt(3)->setText(QStringLiteral(" ")); // one blank passes
        click(d->cmd_Man(0));
    });
    // Queues the answer to the confirmation that the save raises.
    testhooks::answerMsgBoxes({vbOK});
    add();
    EXPECT_TRUE(flagWhileOpen);
    EXPECT_FALSE(entryState().TambahInstansiPelaksana);
    const auto stored = rows("SELECT * FROM tInstansiPelaksana");
    ASSERT_EQ(stored.size(), 1u);
    // The text before the first '|' is the row key that the save generates, so only what follows
    // it is compared.
    EXPECT_EQ(stored[0].substr(stored[0].find('|')), "|40000|Dinas Pekerjaan Umum| ");
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_EQ(testhooks::msgBoxes()[0].prompt, "Data telah berhasil disimpan.");
    EXPECT_EQ(testhooks::msgBoxes()[0].style, 64);
    EXPECT_EQ(testhooks::msgBoxes()[0].title, "RAVO");
    ASSERT_EQ(list()->topLevelItemCount(), 1);
    EXPECT_EQ(list()->topLevelItem(0)->text(2), "Dinas Pekerjaan Umum");
    EXPECT_TRUE(list()->isEnabled());
    // With a row listed, the list is enabled and its delete button with it.
    EXPECT_TRUE(step_->agencies()->toolbar()->buttonEnabled(3)); // "Hapus Data"
    EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join("\n").toStdString();
}

TEST_F(AgencyTest, DoubleClickEditsTheStoredRowAboveThe16BitRange)
{
    // Keys 50000 and 50001 lie above 32767. The second row shows that only the row double-clicked
    // is rewritten.
    sql("INSERT INTO tInstansiPelaksana VALUES (50000, 40000, 'Dinas Lama', 'Old Office')");
    sql("INSERT INTO tInstansiPelaksana VALUES (50001, 40000, 'Dinas Lain', 'Other Office')");
    // Starts true, so the dialog must see the add flag cleared for the check to pass.
    bool flagWhileOpen = true;
    testhooks::onModal(QStringLiteral("frmInstansiPelaksana"), [&](QWidget *w) {
        auto *d = dialog(w);
        flagWhileOpen = entryState().TambahInstansiPelaksana;
        EXPECT_EQ(d->txt(0)->text(), "50000");
        EXPECT_EQ(d->txt(2)->text(), "Dinas Lama");
        EXPECT_EQ(d->txt(3)->text(), "Old Office");
        d->txt(3)->setText(QStringLiteral("Public Works Office"));
        click(d->cmd_Man(0));
    });
    testhooks::answerMsgBoxes({vbOK});
    edit(QStringLiteral("50000"));
    EXPECT_FALSE(flagWhileOpen);
    EXPECT_EQ(rows("SELECT * FROM tInstansiPelaksana"),
              (std::vector<std::string>{"50000|40000|Dinas Lama|Public Works Office", "50001|40000|Dinas Lain|Other Office"}));
    EXPECT_EQ(list()->topLevelItemCount(), 2);
}

TEST_F(AgencyTest, TutupInEditModeLeavesTheRowUnchanged)
{
    sql("INSERT INTO tInstansiPelaksana VALUES (50000, 40000, 'Dinas Lama', 'Old Office')");
    testhooks::onModal(QStringLiteral("frmInstansiPelaksana"), [](QWidget *w) {
        auto *d = dialog(w);
        d->txt(2)->setText(QStringLiteral("Berubah"));
        // Closing with "Tutup" discards the changed name without asking, so no message box shows
        // at all.
        click(d->lblTutup());
    });
    edit(QStringLiteral("50000"));
    EXPECT_EQ(rows("SELECT * FROM tInstansiPelaksana"), std::vector<std::string>{"50000|40000|Dinas Lama|Old Office"});
    EXPECT_TRUE(testhooks::msgBoxes().empty());
}

TEST_F(AgencyTest, ARowGoneBeforeTheEditIsReportedAndNothingIsAdded)
{
    sql("INSERT INTO tInstansiPelaksana VALUES (50000, 40000, 'Dinas Lama', 'Old Office')");
    // The row is listed and selected, then deleted before the double-click, so the dialog's lookup
    // finds nothing.
    step_->agencies()->refresh();
    list()->setCurrentItem(list()->topLevelItem(0));
    sql("DELETE FROM tInstansiPelaksana");
    testhooks::answerMsgBoxes({vbOK});
    step_->agencies()->DblClick();
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_EQ(testhooks::msgBoxes()[0].prompt, "Data tidak ditemukan.");
    EXPECT_TRUE(testhooks::modals().empty()); // the dialog never showed
    EXPECT_TRUE(rows("SELECT * FROM tInstansiPelaksana").empty());
    EXPECT_EQ(list()->topLevelItemCount(), 0);
}

TEST_F(AgencyTest, WithoutItsOpenerOrAProposalTheDialogRefusesAndWritesNothing)
{
    struct Case {
        const char *name;
        bool stepLoaded;
        const char *prompt;
    };
    const Case cases[] = {
        {"no step I", false, "Jendela frmWizard2 tidak terbuka; data tidak dapat diisi."},
        {"no proposal yet", true, "Usulan belum disimpan; simpan dahulu Bagian I. Umum."},
    };
    for (const Case &c : cases) {
        // Case one destroys step I. Case two keeps it but clears box 0, the box that holds the
        // proposal key.
        if (c.stepLoaded)
            step_->txt(0)->clear();
        else
            step_.reset();
        const auto before = testhooks::msgBoxes().size();
        testhooks::answerMsgBoxes({vbOK});
        {
            // The add flag is held through FlagScope for the opening only, and the dialog is shown
            // with no opener (nullptr).
            FlagScope adding(entryState().TambahInstansiPelaksana);
            showWindowModal(QStringLiteral("frmInstansiPelaksana"), nullptr);
        }
        ASSERT_EQ(testhooks::msgBoxes().size(), before + 1) << c.name;
        EXPECT_EQ(testhooks::msgBoxes().back().prompt, c.prompt) << c.name;
        EXPECT_EQ(testhooks::msgBoxes().back().style, 16) << c.name;
        EXPECT_TRUE(testhooks::modals().empty()) << c.name;
        EXPECT_TRUE(rows("SELECT * FROM tInstansiPelaksana").empty()) << c.name;
        if (!c.stepLoaded)
            step_ = std::make_unique<frmWizard2>();
    }
}

} // namespace
} // namespace ravo::testing
