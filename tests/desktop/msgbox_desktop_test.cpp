// Message boxes and the long-text editor as the window manager shows them:
// real windows on an X server with openbox, real boxes answered with a key.

#include "app/details/frmtext.h"
#include "app/proposals/frmwizard4.h"
#include "app/reports/reports.h"
#include "app/shell/frminfo.h"
#include "app/shell/mdiutama.h"
#include "app/shell/msgbox.h"
#include "tests/app/proposals/editfixture.h"
#include "tests/desktop/desktopfixture.h"
#include "tests/desktop/x11window.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace ravo::testing {
namespace {

// What the test saw of a box while it was open.
struct SeenBox {
    QString text;
    ManagedWindow box;
    std::optional<ManagedWindow> asker;
    QWidget *owner = nullptr;
    int qtWidth = 0;       // the width Qt gives a plain box of the same text, title and buttons
    bool labelWhole = false; // the text label shows all of its text
};

// The width Qt lays a plain box out with, for the same contents.
int plainBoxWidth(const QMessageBox &shown)
{
    QMessageBox plain(shown.icon(), shown.windowTitle(), shown.text());
    for (QAbstractButton *b : shown.buttons())
        plain.addButton(b->text(), QMessageBox::ActionRole);
    // Laid out as it shows, but never mapped: a window on screen may first
    // take a stale size from the X server (its creation size, 640 wide).
    plain.setAttribute(Qt::WA_DontShowOnScreen);
    plain.show();
    QApplication::processEvents();
    const int width = plain.width();
    plain.hide();
    return width;
}

bool labelShowsItAll(const QMessageBox &box)
{
    const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return false;
    if (label->wordWrap())
        return label->height() >= label->heightForWidth(label->width());
    return label->width() >= label->sizeHint().width() && label->height() >= label->sizeHint().height();
}

// Once the next message box is shown and framed, notes what the window
// manager made of it and of `asker`, then presses the button `answer` with
// the space bar.
void onNextBox(SeenBox *seen, QWidget *asker, const QString &answer)
{
    auto *poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        if (const auto managedBox = waitManaged(box))
            seen->box = *managedBox;
        seen->asker = managed(asker);
        seen->text = box->text();
        seen->owner = box->parentWidget();
        seen->labelWhole = labelShowsItAll(*box);
        seen->qtWidth = plainBoxWidth(*box);
        for (QAbstractButton *b : box->buttons())
            if (b->text() == answer)
                QTest::keyClick(b, Qt::Key_Space);
        // A box the test could not answer must not hang it.
        if (box->isVisible())
            box->reject();
    });
    poll->start();
}

// The box's frame centred over the asking window's frame; its title bar
// with a close button and neither a minimise nor a maximise button; wide and
// high enough for its whole text, and never narrower than Qt's own box.
void expectWellShown(const SeenBox &seen, QWidget *asker)
{
    ASSERT_FALSE(seen.box.frame.isNull()) << "the box was never framed";
    ASSERT_TRUE(seen.asker) << "the asking window was not on screen";
    EXPECT_EQ(seen.owner, asker);
    const QPoint off = seen.box.frame.center() - seen.asker->frame.center();
    EXPECT_LE(std::abs(off.x()), 1) << "box centre " << seen.box.frame.center().x() << " asker centre "
                                    << seen.asker->frame.center().x();
    EXPECT_LE(std::abs(off.y()), 1) << "box centre " << seen.box.frame.center().y() << " asker centre "
                                    << seen.asker->frame.center().y();
    // Decorated: a title bar above the box.
    EXPECT_GT(seen.box.client.top(), seen.box.frame.top());
    EXPECT_TRUE(seen.box.allowedActions.contains("_NET_WM_ACTION_CLOSE")) << seen.box.allowedActions.join(' ').toStdString();
    for (const char *action : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
        EXPECT_FALSE(seen.box.allowedActions.contains(action)) << action;
    EXPECT_TRUE(seen.labelWhole) << "the text is cut";
    EXPECT_GE(seen.box.client.width(), seen.qtWidth);
}

class DesktopTest : public OnTheDesktop<EditTest> {
protected:

    // Runs `body` once `window`, shown modally, is framed, and closes the
    // window after it.
    static void whileShownModally(QWidget *window, const std::function<void()> &body)
    {
        QTimer::singleShot(0, window, [window, body] {
            EXPECT_TRUE(waitManaged(window)) << window->objectName().toStdString() << " was never shown";
            body();
            window->hide();
        });
        showModal(window);
    }
};

TEST_F(DesktopTest, TheEditFormsDeleteConfirmationShowsItsWholeQuestionOverTheForm)
{
    fullProposal();
    sql("INSERT INTO tInstansiPelaksana VALUES (50000, 40001, 'Dinas PU', 'Public Works')");
    entryState().EditMode = true;
    std::unique_ptr<frmEdit> w(frmEdit::open(40001));
    ASSERT_TRUE(w);
    SeenBox seen;
    whileShownModally(w.get(), [&] {
        ChildList *agencies = w->childList(0);
        agencies->list()->setCurrentItem(agencies->list()->topLevelItem(0));
        onNextBox(&seen, w.get(), QStringLiteral("&Tidak"));
        press(agencies, 3, "Hapus Data");
    });
    EXPECT_EQ(seen.text, QStringLiteral("Perhatian.\nApakah Anda yakin untuk menghapus data ini?"));
    expectWellShown(seen, w.get());
    EXPECT_EQ(rows("SELECT IDInstansiPelaksana FROM tInstansiPelaksana"), std::vector<std::string>{"50000"});
}

TEST_F(DesktopTest, TheResetQuestionReachedByKeyboardOpensOverTheLauncherAndNoKeepsTheData)
{
    registerInstitution("PEMDA", "Jawa Barat", "Kabupaten Bogor");
    fullProposal();
    mdiUTAMA main;
    main.Timer1()->stop();
    main.show();
    auto launcher = std::make_unique<frmInfo>(&main);
    SeenBox seen;
    whileShownModally(launcher.get(), [&] {
        // Tab to "Reset Aplikasi", then the space bar, as a keyboard user goes.
        for (int i = 0; i < 8 && launcher->focusWidget() != launcher->cmdReset(); ++i)
            QTest::keyClick(launcher->focusWidget() ? launcher->focusWidget() : launcher.get(), Qt::Key_Tab);
        ASSERT_EQ(launcher->focusWidget(), launcher->cmdReset());
        onNextBox(&seen, launcher.get(), QStringLiteral("&Tidak"));
        QTest::keyClick(launcher->cmdReset(), Qt::Key_Space);
    });
    EXPECT_TRUE(seen.text.startsWith(QStringLiteral("Apakah Anda yakin untuk mengulang kembali aplikasi RAVO 2010-2014?")));
    expectWellShown(seen, launcher.get());
    EXPECT_EQ(rows("SELECT IDUsulan FROM tUsulan"), std::vector<std::string>{"40001"});
    EXPECT_EQ(rows("SELECT TipeInstansi FROM zCekInstansi"), std::vector<std::string>{"PEMDA"});
}

TEST_F(DesktopTest, ALongMessageIsWrappedWhole)
{
    registerReportWindows();
    mdiUTAMA main;
    main.Timer1()->stop();
    main.show();
    ASSERT_TRUE(waitManaged(&main));
    SeenBox seen;
    QWidget *signatory = nullptr;
    QTimer::singleShot(0, [&] {
        signatory = QApplication::activeModalWidget();
        ASSERT_NE(signatory, nullptr);
        EXPECT_TRUE(waitManaged(signatory));
        // Both boxes left empty.
        onNextBox(&seen, signatory, QStringLiteral("OK"));
        click(signatory->findChild<QWidget *>(QStringLiteral("cmd_Man(0)")));
        signatory->hide();
    });
    showWindowModal(QStringLiteral("rptRAVO2"), &main);
    EXPECT_TRUE(seen.text.startsWith(QStringLiteral("Jabatan dan Nama Menteri/Pimpinan Lembaga")));
    expectWellShown(seen, signatory);
}

// A window asks once on screen, then again just after it is shown anew (the
// window manager has not yet put it back on screen) or just after the window
// manager moved it (the program has not heard of the move yet): each box
// opens centred over where the window stands, framed or not.
enum class Asked { JustShown, JustMoved };

class AskerTimingTest : public DesktopTest, public ::testing::WithParamInterface<std::tuple<Asked, bool>> {};

TEST_P(AskerTimingTest, TheBoxOpensCentredOverWhereTheAskerStands)
{
    const auto [asked, frameless] = GetParam();
    QDialog asker(nullptr, frameless ? Qt::Dialog | Qt::FramelessWindowHint : Qt::Dialog);
    asker.setObjectName(QStringLiteral("frmPenanya"));
    asker.setFixedSize(600, 360);
    const QString first = QStringLiteral("Data telah berhasil disimpan."), second = QStringLiteral("Data telah disimpan");
    SeenBox before, after;
    auto askAgain = [&] {
        onNextBox(&after, &asker, QStringLiteral("OK"));
        XMsgBox(second, 64, QStringLiteral("RAVO"));
    };
    whileShownModally(&asker, [&] {
        onNextBox(&before, &asker, QStringLiteral("OK"));
        XMsgBox(first, 64, QStringLiteral("RAVO"));
        if (asked == Asked::JustMoved) {
            EXPECT_TRUE(moveUnseen(&asker, {-150, 120})) << "the window manager did not move the window";
            askAgain();
        }
    });
    if (asked == Asked::JustShown) {
        QTimer::singleShot(0, &asker, [&] {
            askAgain();
            asker.hide();
        });
        showModal(&asker);
    }
    EXPECT_EQ(before.text, first);
    expectWellShown(before, &asker);
    EXPECT_EQ(after.text, second);
    expectWellShown(after, &asker);
}

INSTANTIATE_TEST_SUITE_P(Askers, AskerTimingTest,
                         ::testing::Combine(::testing::Values(Asked::JustShown, Asked::JustMoved), ::testing::Bool()),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param) == Asked::JustShown ? "JustShown" : "JustMoved") +
                                    (std::get<1>(info.param) ? "Frameless" : "Framed");
                         });

// The editor is larger than step III and than the main window: centred over
// them it hid them all. It opens 48 px right of and below the top-left corner
// of the step's contents, under the step's title bar.
TEST_F(DesktopTest, TheLongTextEditorOpensOverStepThreeWhichStaysInSight)
{
    mdiUTAMA main;
    main.Timer1()->stop();
    main.show();
    ASSERT_TRUE(waitManaged(&main));
    frmWizard4 step(&main);
    std::optional<ManagedWindow> editor, opener, mainSeen;
    whileShownModally(&step, [&] {
        QTimer::singleShot(0, [&] {
            auto *text = findWindow<frmText>(QStringLiteral("frmText"));
            ASSERT_NE(text, nullptr);
            editor = waitManaged(text);
            opener = managed(&step);
            mainSeen = managed(&main);
            click(text->lblTutup());
        });
        click(step.cmdDetail(0));
    });
    ASSERT_TRUE(editor) << "the editor was never shown";
    ASSERT_TRUE(opener && mainSeen);
    EXPECT_TRUE(opener->viewable);
    EXPECT_TRUE(mainSeen->viewable);
    EXPECT_EQ(editor->frame.topLeft(), opener->client.topLeft() + QPoint(48, 48));
    // The step's title bar and the top of its header stay in sight.
    EXPECT_GT(opener->client.top(), opener->frame.top());
    EXPECT_FALSE(editor->frame.contains(opener->frame));
    EXPECT_FALSE(editor->frame.contains(mainSeen->frame));
}

} // namespace
} // namespace ravo::testing
