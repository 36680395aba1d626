/*
 * Checks that the report button on the proposal list's toolbar prints the proposal selected in its
 * list. Two proposals are added and row "40000" is made current. Two queued modal handlers then
 * run in order: the first fills in and submits the signatory dialog, and the second reads the
 * report while it is open and closes it. The test expects exactly those two modals and no recorded
 * problems.
 */
#include "app/proposals/frm_list_usulan.h"
#include "app/reports/crtravo.h"
#include "app/reports/reports.h"
#include "app/reports/reportviewer.h"
#include "app/shell/toolbar.h"
#include "tests/app/reports/reportfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace ravo::testing {
namespace {

TEST_F(ReportTest, CetakOnTheProposalListPrintsItsSelectedProposal)
{
    registerReportWindows();
    // A second proposal is added so that a report of the wrong row would print "Judul Lain"
    // instead of the selected title.
    addProposal(2, "Lain");
    addProposal(40000, "Terpilih");
    frm_List_Usulan list;
    list.show();
    const auto found = list.lst_Usulan()->findItems("40000", Qt::MatchExactly, 0);
    ASSERT_EQ(found.size(), 1);
    list.lst_Usulan()->setCurrentItem(found.front());
    QString printed;
    testhooks::onModal("rptRAVO2", [](QWidget *w) {
        w->findChild<QLineEdit *>("txt(0)")->setText("Menteri");
        w->findChild<QLineEdit *>("txt(1)")->setText("Budi");
        click(w->findChild<QWidget *>("cmd_Man(0)"));
    });
    testhooks::onModal("rptRAVO", [&](QWidget *w) {
        // This is read inside the handler, before lblTutup closes the window; it must be "Judul "
        // plus the selected proposal's title.
        printed = crtRAVO().value(0, 1);
        EXPECT_GE(w->findChild<ReportViewer *>("CRViewer1")->document().pageCount(), 1);
        click(w->findChild<QLabel *>("lblTutup"));
    });
    Toolbar *tb = list.tbHardware();
    click(tb->buttonWidget(tb->position("tbReportDEGEST")));
    EXPECT_EQ(printed, "Judul Terpilih");
    ASSERT_EQ(testhooks::modals().size(), 2u);
    EXPECT_EQ(testhooks::modals()[1].objectName, "rptRAVO");
    EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join("; ").toStdString();
}

} // namespace
} // namespace ravo::testing
