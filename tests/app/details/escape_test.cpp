// Esc on a detail dialog and on the long-text editor: what "Tutup" does,
// nothing written, nothing asked.

#include "app/details/frminstansipelaksana.h"
#include "app/details/frmtext.h"
#include "app/proposals/frmwizard2.h"
#include "app/proposals/frmwizard4.h"
#include "app/shell/childlist.h"
#include "app/shell/entrystate.h"
#include "app/shell/textbox.h"
#include "tests/app/proposals/entryfixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace ravo::testing {
namespace {

class EscapeTest : public EntryTest {
protected:
    void SetUp() override
    {
        EntryTest::SetUp();
        registerInstitution("BUMN", "PT Pos Indonesia");
    }
};

struct AgencyCase {
    const char *name;
    bool stored; // edit the stored agency by a double-click, else add one
};

void PrintTo(const AgencyCase &c, std::ostream *os)
{
    *os << c.name;
}

class EscOnADetailDialog : public EscapeTest, public ::testing::WithParamInterface<AgencyCase> {};

// Both names typed into the agency dialog, then Esc: the dialog is gone and
// the table is as it was.
TEST_P(EscOnADetailDialog, ClosesItAndWritesNothing)
{
    const AgencyCase &c = GetParam();
    frmWizard2 step;
    openProposal(step);
    if (c.stored)
        sql("INSERT INTO tInstansiPelaksana VALUES (50000, 40000, 'Dinas Lama', 'Old Office')");
    step.agencies()->refresh();
    showActive(&step);
    const auto before = rows("SELECT * FROM tInstansiPelaksana");

    bool closed = false;
    testhooks::onModal(QStringLiteral("frmInstansiPelaksana"), [&](QWidget *d) {
        auto *dialog = static_cast<frmInstansiPelaksana *>(d);
        ASSERT_TRUE(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }));
        dialog->txt(2)->setFocus(Qt::TabFocusReason); // selects what it holds
        typeIn(QStringLiteral("Dinas Baru"));
        pressKey(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), dialog->txt(3));
        typeIn(QStringLiteral("New Office"));
        pressKey(Qt::Key_Escape);
        closed = !d->isVisible();
    });
    if (c.stored) {
        doubleClick(step.agencies(), 0);
    } else {
        press(step.agencies(), 1, "Tambah Data");
    }
    EXPECT_TRUE(closed);
    EXPECT_EQ(rows("SELECT * FROM tInstansiPelaksana"), before);
    EXPECT_TRUE(testhooks::msgBoxes().empty());
    EXPECT_FALSE(entryState().TambahInstansiPelaksana);
    expectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(Details, EscOnADetailDialog,
                         ::testing::Values(AgencyCase{"Adding", false}, AgencyCase{"Editing", true}),
                         [](const auto &info) { return std::string(info.param.name); });

// The editor opened by "..." on step III's background text: typed into,
// then Esc; the step's box keeps its text and no flag is left set.
TEST_F(EscapeTest, EscOnTheLongTextEditorLeavesTheOpenersBoxAsItWas)
{
    frmWizard2 stepI;
    openProposal(stepI);
    frmWizard4 step;
    const QString kept = QStringLiteral("Latar\r\nbelakang");
    step.txt(14)->setProperty("text", kept);
    showActive(&step);

    bool closed = false;
    testhooks::onModal(QStringLiteral("frmText"), [&](QWidget *d) {
        auto *editor = static_cast<frmText *>(d);
        ASSERT_TRUE(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }));
        ASSERT_EQ(QApplication::focusWidget(), editor->richDetail());
        ASSERT_EQ(editor->richDetail()->text(), kept);
        pressKey(Qt::Key_End, Qt::ControlModifier);
        typeIn(QStringLiteral(" yang diubah"));
        ASSERT_EQ(editor->richDetail()->text(), kept + " yang diubah");
        pressKey(Qt::Key_Escape);
        closed = !d->isVisible();
    });
    click(step.cmdDetail(0));
    EXPECT_TRUE(closed);
    EXPECT_EQ(step.txt(14)->property("text").toString(), kept);
    for (bool flag : entryState().DetailTeks)
        EXPECT_FALSE(flag);
    EXPECT_TRUE(testhooks::msgBoxes().empty());
    expectNoProblems();
}

} // namespace
} // namespace ravo::testing
