/*
 * Tests the shell's modal-window driver, window registry, asking-window tracking and centring.
 * Each modal test opens a testhooks::Session, registers scripted actions with onModal, either by
 * object name or without one, and then calls showModal. The actions run while the window is shown
 * and are expected to close or hide it. A window with no action is closed by the driver, logged as
 * not driven and reported in testhooks::problems(). Message boxes raised inside a driven window
 * are answered from the queue given to answerMsgBoxes.
 */
#include "app/shell/msgbox.h"
#include "app/shell/testhooks.h"
#include "app/shell/windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using namespace ravo;

namespace {

// A window without a close box: it ignores every request to close.
class Stubborn : public QDialog {
protected:
    // Ignoring the event keeps the dialog open when it is asked to close.
    // WindowWithNoActionIsClosedAndReported uses this to check that showModal still ends up with
    // it hidden and Rejected.
    void closeEvent(QCloseEvent *e) override { e->ignore(); }
};

// The dialog is on the heap so a test can reset() it and see the registry forget a destroyed
// window. The object name is what onModal and findWindow match against.
std::unique_ptr<QDialog> dialog(const QString &name)
{
    auto d = std::make_unique<QDialog>();
    d->setObjectName(name);
    return d;
}

// Reduces each record from testhooks::modals() to its object name and driven flag, in the order
// the records are kept. A whole sequence of modal windows can then be compared in one assertion.
std::vector<std::pair<QString, bool>> modalLog()
{
    std::vector<std::pair<QString, bool>> out;
    for (const auto &m : testhooks::modals())
        out.emplace_back(m.objectName, m.driven);
    return out;
}

TEST(ShowModalTest, DrivesANestedChainOfModalWindows)
{
    testhooks::Session session;
    auto wizard1 = dialog("frmWizard1");
    auto wizard2 = dialog("frmWizard2");
    auto *lanjut = new QPushButton("Lanjut", wizard1.get());
    int wizard2Result = -1;
    QObject::connect(lanjut, &QPushButton::clicked, [&] {
        // This runs from inside frmWizard1's action, so showModal nests. frmWizard2 is shown and
        // driven before this handler goes on to accept frmWizard1.
        wizard2Result = showModal(wizard2.get());
        wizard1->accept();
    });
    std::vector<QString> order;
    testhooks::onModal("frmWizard2", [&](QWidget *w) {
        order.push_back(w->objectName());
        // A message box inside the nested window is answered from the script.
        EXPECT_EQ(XMsgBox("Data telah berhasil disimpan.", 64, "RAVO"), vbOK);
        // done(5) makes 5 the return value of the inner showModal call, which is checked through
        // wizard2Result.
        static_cast<QDialog *>(w)->done(5);
    });
    testhooks::onModal("frmWizard1", [&](QWidget *w) {
        order.push_back(w->objectName());
        lanjut->click();
    });
    // One queued answer for the single XMsgBox call made in frmWizard2's action.
    testhooks::answerMsgBoxes({vbOK});

    EXPECT_EQ(showModal(wizard1.get()), QDialog::Accepted);
    EXPECT_EQ(wizard2Result, 5);
    EXPECT_EQ(order, (std::vector<QString>{"frmWizard1", "frmWizard2"}));
    // Both windows are marked driven because a scripted action handled each of them.
    EXPECT_EQ(modalLog(), (std::vector<std::pair<QString, bool>>{{"frmWizard1", true}, {"frmWizard2", true}}));
    EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join("; ").toStdString();
}

TEST(ShowModalTest, ActionsWithoutANameGoInOrderAndSeveralMayDriveOneWindow)
{
    testhooks::Session session;
    auto a = dialog("frmA");
    std::vector<int> steps;
    testhooks::onModal([&](QWidget *) { steps.push_back(1); });
    testhooks::onModal("frmA", [&](QWidget *) { steps.push_back(2); });
    // Only this last action closes the window; the two before it run without closing it.
    testhooks::onModal([&](QWidget *w) {
        steps.push_back(3);
        static_cast<QDialog *>(w)->reject();
    });
    EXPECT_EQ(showModal(a.get()), QDialog::Rejected);
    EXPECT_EQ(steps, (std::vector<int>{2, 1, 3})); // a named action comes first
    EXPECT_TRUE(testhooks::problems().isEmpty());
}

TEST(ShowModalTest, WindowWithNoActionIsClosedAndReported)
{
    testhooks::Session session;
    auto a = dialog("frmInfo");
    Stubborn stubborn;
    stubborn.setObjectName("frmCekInstansi");
    // frmInfo has no action, so the driver closes it itself and the result is Rejected.
    EXPECT_EQ(showModal(a.get()), QDialog::Rejected);
    // Even a dialog that ignores its close event comes back hidden with a Rejected result.
    EXPECT_EQ(showModal(&stubborn), QDialog::Rejected);
    EXPECT_FALSE(stubborn.isVisible());
    EXPECT_EQ(modalLog(), (std::vector<std::pair<QString, bool>>{{"frmInfo", false}, {"frmCekInstansi", false}}));
    // One problem is recorded for each window that had no action.
    EXPECT_EQ(testhooks::problems().size(), 2);
}

TEST(ShowModalTest, PlainWidgetReturnsOnceHiddenOrDestroyed)
{
    testhooks::Session session;
    QWidget shown;
    shown.setObjectName("mdiUTAMA");
    testhooks::onModal("mdiUTAMA", [](QWidget *w) { w->hide(); });
    // A plain QWidget carries no dialog result, so showModal returns 0 once the action has hidden
    // it.
    EXPECT_EQ(showModal(&shown), 0);
    EXPECT_FALSE(shown.isVisible());

    // The test does not own this widget: the action deletes it, and showModal must still return 0
    // after the widget is destroyed.
    auto *doomed = new QWidget;
    doomed->setObjectName("frmText");
    testhooks::onModal("frmText", [](QWidget *w) { delete w; });
    EXPECT_EQ(showModal(doomed), 0);
    EXPECT_TRUE(testhooks::problems().isEmpty());
}

TEST(RegistryTest, FindsLoadedWindowsByNameOnly)
{
    auto wizard2 = dialog("frmWizard2");
    auto edit = dialog("frmEdit");
    // Registration is keyed on objectName, so findWindow finds each window by that name alone.
    registerWindow(wizard2.get());
    registerWindow(edit.get());
    EXPECT_EQ(findWindow("frmWizard2"), wizard2.get());
    EXPECT_EQ(findWindow<QDialog>("frmEdit"), edit.get());
    EXPECT_EQ(findWindow("frmWizard3"), nullptr);

    // A newer window of the same name takes the place; the older one cannot
    // remove it.
    auto edit2 = dialog("frmEdit");
    registerWindow(edit2.get());
    unregisterWindow(edit.get());
    EXPECT_EQ(findWindow("frmEdit"), edit2.get());
    unregisterWindow(edit2.get());
    EXPECT_EQ(findWindow("frmEdit"), nullptr);

    // Destroying the dialog drops it from the registry without any unregisterWindow call.
    wizard2.reset();
    EXPECT_EQ(findWindow("frmWizard2"), nullptr);
}

// The window shown modally last asks, even while another window is the
// active one; a window it hides gives the turn back to the one beneath.
TEST(AskingWindowTest, TheLatestModalWindowStillShownAsks)
{
    testhooks::Session session;
    QWidget other;
    other.show();
    // No modal window is shown yet, so askingWindow gives the active window.
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitFor([&other] { return QApplication::activeWindow() == &other; }));
    EXPECT_EQ(askingWindow(), &other);

    auto launcher = dialog("frmInfo");
    auto wizard = dialog("frmWizard1");
    auto *inner = new QWidget(wizard.get());
    std::vector<QWidget *> seen;
    testhooks::onModal("frmInfo", [&](QWidget *w) {
        // A frameless launcher need not be the active window.
        QApplication::setActiveWindow(&other);
        EXPECT_EQ(QApplication::activeWindow(), &other);
        seen.push_back(askingWindow());
        // While frmWizard1 is shown from inside this action, it is the asking window. Once it
        // hides, the launcher asks again, which is the third entry in seen.
        showModal(wizard.get());
        seen.push_back(askingWindow());
        w->hide();
    });
    testhooks::onModal("frmWizard1", [&](QWidget *w) {
        // Focus sits on a child widget, yet the asker is still the top-level wizard window.
        inner->setFocus();
        seen.push_back(askingWindow());
        w->hide();
    });
    showModal(launcher.get());
    EXPECT_EQ(seen, (std::vector<QWidget *>{launcher.get(), wizard.get(), launcher.get()}));
    // Closed, they ask no more.
    EXPECT_NE(askingWindow(), launcher.get());
    EXPECT_NE(askingWindow(), wizard.get());
}

// The frame of a window without decoration, as offscreen, is the window:
// centred over the asker at 300, 200, 400 x 300 (centre 499, 349), a window
// of 100 x 50 goes to 449, 324. Near the screen's corner it stays on screen.
TEST(AskingWindowTest, AWindowIsCentredOverTheFrameOfTheAsker)
{
    // Every case is offset from the available area's top-left corner, so the cases hold on any
    // screen of at least 800 x 600.
    const QRect room = QApplication::primaryScreen()->availableGeometry();
    ASSERT_GE(room.width(), 800);
    ASSERT_GE(room.height(), 600);
    const struct {
        QRect asker;
        QSize size;
        QPoint expected;
    } cases[] = {
        {{room.left() + 300, room.top() + 200, 400, 300}, {100, 50}, {room.left() + 449, room.top() + 324}},
        {{room.left() + 300, room.top() + 200, 400, 300}, {600, 500}, {room.left() + 199, room.top() + 99}},
        {{room.left(), room.top(), 100, 80}, {300, 200}, room.topLeft()},
    };
    // Second case: 499 - 600/2 = 199 and 349 - 500/2 = 99, which still lies on screen. Third case:
    // a 300 x 200 window centred over a 100 x 80 asker at the corner would start left of and above
    // the screen, so it is pulled back to room.topLeft().
    for (const auto &c : cases) {
        // Frameless, so the asker's frame equals the geometry set just below.
        QWidget asker(nullptr, Qt::FramelessWindowHint);
        asker.setGeometry(c.asker);
        asker.show();
        QWidget window(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
        window.resize(c.size);
        centreOver(&window, &asker);
        EXPECT_EQ(window.pos(), c.expected) << c.asker.x() << " " << c.size.width();
    }
}

} // namespace
