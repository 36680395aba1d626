// The wizard's steps as the window manager shows them: real windows on an X
// server with openbox, real message boxes answered with a key.

#include "app/details/frmrencanakeluarbiaya.h"
#include "app/proposals/frmwizard3.h"
#include "app/proposals/frmwizard4.h"
#include "app/shell/mdiutama.h"
#include "tests/app/proposals/wizardfixture.h"
#include "tests/desktop/desktopfixture.h"
#include "tests/desktop/x11window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <map>
#include <vector>

namespace ravo::testing {
namespace {

class WizardDesktopTest : public OnTheDesktop<WizardTest> {
protected:
    void SetUp() override
    {
        OnTheDesktop::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
            registerInstitution("PEMDA", "Jawa Barat", "Kabupaten Bogor");
    }
};

// Presses a key, as the user does, on whatever has the focus of the first
// box once it is open and framed, and notes its text and default button; any
// later box is noted and closed.
struct Answered {
    QString text;
    QString defaultButton;
    QStringList later;
};

void answerBoxesWith(QObject *context, Qt::Key key, Answered *seen)
{
    auto *poll = new QTimer(context);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("seenByTest").toBool())
            return;
        box->setProperty("seenByTest", true);
        EXPECT_TRUE(waitManaged(box)) << "the box was never framed";
        QPointer<QMessageBox> alive(box);
        if (seen->text.isEmpty()) {
            seen->text = box->text();
            seen->defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, key);
        } else {
            seen->later << box->text();
        }
        // A box the key did not close must not hang the test.
        if (alive && alive->isVisible())
            alive->reject();
    });
    poll->start();
}

class EscThenKeyOnTheDesktop : public WizardDesktopTest, public ::testing::WithParamInterface<Qt::Key> {};

// Step I after its save: Esc asks whether to delete the proposal; Enter or
// the space bar, pressed at once, answers "Tidak".
TEST_P(EscThenKeyOnTheDesktop, KeepsTheProposalAndTheStep)
{
    frmWizard2 w;
    openProposal(w);
    Answered seen;
    bool stillOpen = false;
    QObject context;
    QTimer::singleShot(0, &w, [&] {
        EXPECT_TRUE(waitManaged(&w)) << "the step was never shown";
        w.txt(1)->setFocus(Qt::OtherFocusReason);
        answerBoxesWith(&context, GetParam(), &seen);
        QTest::keyClick(w.txt(1), Qt::Key_Escape);
        stillOpen = w.isVisible();
        w.hide();
    });
    showModal(&w);
    EXPECT_EQ(seen.text.toStdString(), "Perhatian.\nApakah Anda yakin untuk menghapus data ini?");
    EXPECT_EQ(seen.defaultButton.toStdString(), "&Tidak");
    EXPECT_TRUE(seen.later.isEmpty()) << seen.later.join(' ').toStdString();
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(rows("SELECT IDUsulan FROM tUsulan"), std::vector<std::string>{"40000"});
}

INSTANTIATE_TEST_SUITE_P(Keys, EscThenKeyOnTheDesktop, ::testing::Values(Qt::Key_Return, Qt::Key_Space),
                         [](const auto &info) { return info.param == Qt::Key_Return ? "Enter" : "Space"; });

// Step I's agency list under openbox: the row chosen with the space bar,
// Enter opens the real agency dialog on it.
TEST_F(WizardDesktopTest, EnterOnTheChosenAgencyOpensItsDialog)
{
    frmWizard2 w;
    openProposal(w);
    sql("INSERT INTO tInstansiPelaksana VALUES (50000, 40000, 'Dinas PU', 'Public Works')");
    w.agencies()->refresh();
    QString shown = QStringLiteral("(no dialog)");
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != QLatin1String("frmInstansiPelaksana") || !dialog->isVisible() ||
            dialog->property("seenByTest").toBool())
            return;
        dialog->setProperty("seenByTest", true);
        EXPECT_TRUE(waitManaged(dialog)) << "the dialog was never framed";
        shown = dialog->findChild<QLineEdit *>(QStringLiteral("txt(2)"))->text();
        dialog->hide();
    });
    QTimer::singleShot(0, &w, [&] {
        EXPECT_TRUE(waitManaged(&w)) << "the step was never shown";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        QTreeWidget *list = w.agencies()->list();
        EXPECT_EQ(QApplication::focusWidget(), list);
        if (QApplication::focusWidget() == list) {
            QTest::keyClick(list, Qt::Key_Space);
            watch.start();
            QTest::keyClick(list, Qt::Key_Return);
            watch.stop();
        }
        w.hide();
    });
    showModal(&w);
    EXPECT_EQ(shown.toStdString(), "Dinas PU");
}

// The whole wizard, opened from the main window and walked with the space
// bar: every box, the first of each step too, opens with its frame centred
// over its step's frame. The window manager frames a box some time after it
// is shown, and the sizes the window system reports before that are not the
// box's; the boxes are placed by the real frame alone.
TEST_F(WizardDesktopTest, EveryBoxOfTheChainOpensCentredOverItsStep)
{
    mdiUTAMA main;
    main.Timer1()->stop();
    main.show();
    ASSERT_TRUE(waitManaged(&main));
    struct Seen {
        QString asker;
        QString text;
        QPoint off;
    };
    std::vector<Seen> seen;
    std::map<QString, int> turns;
    // The step last acted upon waits for what that brings: a box or the next step.
    QPointer<QWidget> actedOn;
    auto press = [](QWidget *window, const char *name) {
        QWidget *button = window->findChild<QWidget *>(QString::fromUtf8(name));
        ASSERT_NE(button, nullptr) << name;
        button->setFocus(Qt::TabFocusReason);
        QTimer::singleShot(0, button, [button] { QTest::keyClick(button, Qt::Key_Space); });
    };
    // One turn a tick: a box is measured and closed, a step acted upon.
    QTimer tick;
    tick.setInterval(100);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        QWidget *top = QApplication::activeModalWidget();
        if (!top || top == actedOn || top->property("seenByTest").toBool())
            return;
        if (auto *box = qobject_cast<QMessageBox *>(top)) {
            box->setProperty("seenByTest", true);
            actedOn = nullptr;
            const auto boxSeen = waitManaged(box);
            const auto askerSeen = managed(box->parentWidget());
            if (boxSeen && askerSeen)
                seen.push_back({box->parentWidget()->objectName(), box->text(),
                                boxSeen->frame.center() - askerSeen->frame.center()});
            QPushButton *ok = box->defaultButton();
            QTimer::singleShot(0, ok, [ok] { QTest::keyClick(ok, Qt::Key_Space); });
            return;
        }
        if (!waitManaged(top))
            return;
        // Steps I and III are saved before they are left; every other window
        // is left at once. No window is acted upon more often: a turn of the
        // timer may come while a step still finishes its box.
        const QString name = top->objectName();
        const bool twice = name == QLatin1String("frmWizard2") || name == QLatin1String("frmWizard4");
        const int turn = turns[name]++;
        if (turn >= (twice ? 2 : 1))
            return;
        actedOn = top;
        if (name == QLatin1String("frmWizard2") && turn == 0) {
            fillStepI(*static_cast<frmWizard2 *>(top));
        } else if (name == QLatin1String("frmWizard4") && turn == 0) {
            auto *step = static_cast<frmWizard4 *>(top);
            for (int i = 14; i <= 30; ++i)
                if (i != 18)
                    step->txt(i)->setProperty("text", QStringLiteral("Teks"));
            choose(step->cboBidangPrioritas(), 1);
        }
        // "Simpan" and the closing page's "Selesai", else "Lanjut" (the
        // introduction's is its first button).
        if (twice && turn == 0)
            press(top, "cmd_Man(0)");
        else if (name == QLatin1String("frmWizard6"))
            press(top, "cmd_Man(2)");
        else
            press(top, name == QLatin1String("frmWizard1") ? "cmd_Man(0)" : "cmd_Man(1)");
    });
    // A chain that goes astray must not hang the test.
    QTimer::singleShot(60000, &main, [] {
        while (QWidget *w = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "still open: " << w->objectName().toStdString();
            w->hide();
        }
    });
    tick.start();
    showWindowModal(QStringLiteral("frmWizard1"), &main);
    tick.stop();

    // Step I saved and left, steps II and III saved, step III left, step IV
    // left: each confirms its save once.
    const std::vector<std::pair<QString, QString>> expected = {
        {"frmWizard2", "Data telah berhasil disimpan."}, {"frmWizard2", "Data telah berhasil disimpan."},
        {"frmWizard3", "Data telah disimpan"},           {"frmWizard4", "Data telah disimpan"},
        {"frmWizard4", "Data telah disimpan"},           {"frmWizard5", "Data telah disimpan"}};
    std::string shown;
    for (const Seen &b : seen)
        shown += b.asker.toStdString() + ": " + b.text.toStdString() + "\n";
    ASSERT_EQ(seen.size(), expected.size()) << shown;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].asker, expected[i].first) << i;
        EXPECT_EQ(seen[i].text, expected[i].second) << i;
        EXPECT_LE(std::abs(seen[i].off.x()), 1) << i << " " << seen[i].asker.toStdString();
        EXPECT_LE(std::abs(seen[i].off.y()), 1) << i << " " << seen[i].asker.toStdString();
    }
}

// Step II's plan dialog, saved three times: refused for its total, refused
// again right after the window manager moved the dialog (the program has not
// heard of the move yet), then stored. Every box opens centred over the
// dialog where it stands.
TEST_F(WizardDesktopTest, ThePlanDialogsBoxesOpenCentredOverItEvenJustMoved)
{
    frmWizard2 w2;
    openProposal(w2);
    sql("INSERT INTO tInstansiPelaksana VALUES (50100, 40000, 'Dinas A', 'Office A')");
    frmWizard3 w3;
    w3.txt(10)->setText(QStringLiteral("1500000"));
    w3.txt(11)->setText(QStringLiteral("1000000"));
    struct Seen {
        QString text;
        QPoint off;
    };
    std::vector<Seen> seen;
    int saves = 0;
    QTimer tick;
    tick.setInterval(20);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        QWidget *top = QApplication::activeModalWidget();
        if (!top || top->property("seenByTest").toBool())
            return;
        top->setProperty("seenByTest", true);
        if (auto *box = qobject_cast<QMessageBox *>(top)) {
            const auto boxSeen = waitManaged(box);
            const auto askerSeen = managed(box->parentWidget());
            if (boxSeen && askerSeen)
                seen.push_back({box->text(), boxSeen->frame.center() - askerSeen->frame.center()});
            QPushButton *ok = box->defaultButton();
            QTimer::singleShot(0, ok, [ok] { QTest::keyClick(ok, Qt::Key_Space); });
            return;
        }
        auto *plan = qobject_cast<frmRencanaKeluarBiaya *>(top);
        if (!plan || !waitManaged(plan))
            return;
        if (saves == 0) {
            choose(plan->cboInstansiPelaksana(), 0);
            plan->txt(3)->setText(QStringLiteral("2800000"));
        } else if (saves == 2) {
            plan->txt(3)->setText(QStringLiteral("2500000"));
        }
        // The dialog is looked at again once its box has gone.
        top->setProperty("seenByTest", false);
        QTimer::singleShot(0, plan, [plan, save = saves++] {
            if (save == 1) {
                EXPECT_TRUE(moveUnseen(plan, {-150, 120})) << "the window manager did not move the dialog";
            }
            QTest::keyClick(plan->cmd_Man(0), Qt::Key_Space);
        });
    });
    // A dialog that goes astray must not hang the test.
    QTimer::singleShot(30000, &w3, [] {
        while (QWidget *w = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "still open: " << w->objectName().toStdString();
            w->hide();
        }
    });
    QTimer::singleShot(0, &w3, [&] {
        EXPECT_TRUE(waitManaged(&w3)) << "the step was never shown";
        w3.tabs()->setCurrentIndex(3);
        tick.start();
        press(w3.rencanaPengeluaran(), 1, "Tambah Data");
        tick.stop();
        w3.hide();
    });
    showModal(&w3);
    const QString refused =
        QStringLiteral("Nilai Total (2,800,000) harus kurang atau sama dengan nilai Total Pembiayaan (2,500,000).");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].text, refused);
    EXPECT_EQ(seen[1].text, refused);
    EXPECT_EQ(seen[2].text, QStringLiteral("Data telah berhasil disimpan."));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_LE(std::abs(seen[i].off.x()), 1) << i;
        EXPECT_LE(std::abs(seen[i].off.y()), 1) << i;
    }
    EXPECT_EQ(rows("SELECT Total FROM tRencanaKeluarBiaya"), std::vector<std::string>{"2500000"});
}

} // namespace
} // namespace ravo::testing
