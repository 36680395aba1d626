// Esc on the two windows of the printed proposal as openbox shows them: real
// windows on an X server, real modal loops, keys sent to the focused control;
// and the viewer's page keys with the focus on its toolbar.

#include "app/reports/reportviewer.h"
#include "app/reports/reports.h"
#include "app/shell/windows.h"
#include "tests/app/reports/pagesreport.h"
#include "tests/app/reports/reportfixture.h"
#include "tests/desktop/desktopfixture.h"
#include "tests/desktop/x11window.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>

namespace ravo::testing {
namespace {

class ReportsDesktopTest : public OnTheDesktop<ReportTest> {
protected:
    void SetUp() override
    {
        OnTheDesktop::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        registerReportWindows();
        // The proposal list as the report reads it, proposal 1 selected.
        addProposal(1, "A");
        list_.setObjectName("frm_List_Usulan");
        auto *lst = new QTreeWidget(&list_);
        lst->setObjectName("lst_Usulan");
        lst->setCurrentItem(new QTreeWidgetItem(lst, QStringList{"1"}));
        registerWindow(&list_);
        list_.resize(600, 400);
        list_.show();
        ASSERT_TRUE(waitManaged(&list_));
    }
    void TearDown() override
    {
        if (!onX())
            return;
        list_.hide();
        OnTheDesktop::TearDown();
    }

    static void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }

    // Once the named window is shown modally, framed and active, runs body
    // on it; a window body leaves open is hidden, so that no test hangs. The
    // watch ends with the test.
    void whenShown(const char *name, std::function<void(QWidget *)> body)
    {
        auto *poll = new QTimer(&list_);
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, poll, [=] {
            QPointer<QWidget> window = findWindow(QString::fromUtf8(name));
            if (!window || !window->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            EXPECT_TRUE(waitManaged(window)) << name << " was never framed";
            EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << name << " never became active";
            body(window);
            if (window && window->isVisible())
                window->hide();
        });
        poll->start();
    }

    // The signatory's texts typed in, as the user fills them.
    static void fillSignatory()
    {
        QTest::keyClicks(QApplication::focusWidget(), "Menteri");
        key(Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "Budi");
    }

    QWidget list_;
};

TEST_F(ReportsDesktopTest, EscClosesTheSignatoryDialogWithoutAReport)
{
    bool closed = false;
    bool reportShown = false;
    whenShown("rptRAVO2", [&](QWidget *w) {
        fillSignatory();
        key(Qt::Key_Escape);
        closed = !w->isVisible();
    });
    // A report that Esc would open is noted and closed.
    whenShown("rptRAVO", [&](QWidget *) { reportShown = true; });
    showWindowModal("rptRAVO2", &list_);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(reportShown);
    EXPECT_EQ(findWindow("rptRAVO"), nullptr);
}

// Printed by keyboard, the report window comes over the signatory dialog and
// takes Esc for itself: it closes, the dialog is still shown.
TEST_F(ReportsDesktopTest, EscOnTheReportWindowClosesItAlone)
{
    bool reportClosed = false;
    bool signatoryShown = false;
    whenShown("rptRAVO2", [&](QWidget *w) {
        fillSignatory();
        key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), w->findChild<QWidget *>("cmd_Man(0)"));
        whenShown("rptRAVO", [&](QWidget *report) {
            key(Qt::Key_Escape);
            reportClosed = !report->isVisible();
            signatoryShown = w->isVisible();
        });
        key(Qt::Key_Space);
    });
    showWindowModal("rptRAVO2", &list_);
    EXPECT_TRUE(reportClosed);
    EXPECT_TRUE(signatoryShown);
}

class ViewerDesktopTest : public OnTheDesktop<::testing::Test> {};

// Five pages framed by openbox, the focus moved with Tab to "Berikutnya" and
// the button pressed with the space bar: the focus stays on the button, and
// the page keys turn the page from there.
TEST_F(ViewerDesktopTest, ThePageKeysTurnThePageWithTheFocusOnBerikutnya)
{
    const auto report = pagesReport(200);
    ReportViewer viewer;
    viewer.setReportSource(report.get());
    viewer.viewReport();
    viewer.resize(900, 500);
    viewer.show();
    ASSERT_TRUE(waitManaged(&viewer));
    viewer.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    QWidget *next = viewer.findChild<QToolBar *>("tbViewer")->widgetForAction(
        viewer.findChild<QAction *>("actBerikutnya"));
    for (int i = 0; i < 8 && QApplication::focusWidget() != next; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), next);
    QTest::keyClick(next, Qt::Key_Space);
    ASSERT_EQ(viewer.currentPage(), 2);
    ASSERT_EQ(QApplication::focusWidget(), next);
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_PageDown, Qt::NoModifier},
                                                              {Qt::Key_PageUp, Qt::NoModifier},
                                                              {Qt::Key_PageUp, Qt::NoModifier},
                                                              {Qt::Key_End, Qt::ControlModifier}};
    std::vector<int> pages;
    for (const auto &[key, modifiers] : keys) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        pages.push_back(viewer.currentPage());
    }
    EXPECT_EQ(pages, (std::vector<int>{3, 2, 1, 5}));
    EXPECT_EQ(viewer.zoom(), 1.0);
}

} // namespace
} // namespace ravo::testing
