// The message boxes as the user sees them, and the main window's status bar
// panels for the lock keys and Insert.

#include "app/shell/frminfo.h"
#include "app/shell/mdiutama.h"
#include "app/shell/msgbox.h"
#include "tests/app/shell/programfixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace ravo::testing {
namespace {

class KeyboardShellTest : public ProgramTest {};

struct Seen {
    QStringList captions;
    QWidget *owner = nullptr;
    QRect geometry;
};

// Answers the next real box with the button of that caption, noting what it showed.
void answerRealBox(const QString &caption, Seen *seen)
{
    QTimer::singleShot(0, [caption, seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto buttons = box->buttons();
        std::sort(buttons.begin(), buttons.end(), [](auto *a, auto *b) { return a->x() < b->x(); });
        for (auto *b : buttons)
            seen->captions << b->text();
        seen->owner = box->parentWidget();
        seen->geometry = box->geometry();
        for (auto *b : buttons)
            if (b->text() == caption)
                click(b);
    });
}

// The launcher's reset question, answered "Tidak": it reads Ya/Tidak and opens
// over the launcher, whether or not the frameless launcher became active.
TEST_F(KeyboardShellTest, TheResetQuestionReadsYaTidakOverTheLauncher)
{
    testhooks::end(); // the real box
    for (bool active : {true, false}) {
        SCOPED_TRACE(active ? "active launcher" : "launcher not active");
        frmInfo info;
        info.setWindowModality(Qt::ApplicationModal);
        info.move(40, 50);
        info.show();
        if (active) {
            QApplication::setActiveWindow(&info);
            ASSERT_TRUE(QTest::qWaitFor([&info] { return QApplication::activeWindow() == &info; }));
        } else {
            QApplication::setActiveWindow(nullptr);
            ASSERT_EQ(QApplication::activeWindow(), nullptr);
        }
        Seen seen;
        answerRealBox(QStringLiteral("&Tidak"), &seen);
        click(info.cmdReset());
        EXPECT_EQ(seen.captions, QStringList({"&Ya", "&Tidak"}));
        EXPECT_EQ(seen.owner, &info);
        // Centred over the launcher (528 x 316 at 40, 50: centre 304, 208),
        // not in a corner or the middle of the screen.
        EXPECT_LE(std::abs(seen.geometry.center().x() - 304), 2) << seen.geometry.x();
        EXPECT_LE(std::abs(seen.geometry.center().y() - 208), 2) << seen.geometry.y();
        EXPECT_TRUE(info.isVisible());
    }
    testhooks::begin();
}

// Once a box is answered, the window that asked has the keyboard again, also
// where no window manager hands it back.
TEST_F(KeyboardShellTest, TheKeyboardGoesBackToTheWindowThatAsked)
{
    testhooks::end(); // the real box
    QWidget window;
    window.setObjectName(QStringLiteral("asker"));
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }));
    Seen seen;
    answerRealBox(QStringLiteral("OK"), &seen);
    EXPECT_EQ(XMsgBox(QStringLiteral("Data telah berhasil disimpan."), 64, QStringLiteral("RAVO")), vbOK);
    EXPECT_EQ(seen.owner, &window);
    EXPECT_TRUE(QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }, 1000));
    testhooks::begin();
}

TEST_F(KeyboardShellTest, ABoxHasOnlyACloseButtonAndTheWidthOfItsTitle)
{
    for (const char *title : {"RAVO", "Kesalahan Pengisian", "Kesalahan Pengisian Data Usulan Kegiatan Baru"}) {
        SCOPED_TRACE(title);
        auto box = makeMsgBox(QStringLiteral("OK?"), 48, QString::fromUtf8(title));
        const Qt::WindowFlags flags = box->windowFlags();
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        // Without it the window manager adds the buttons of its own choice.
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
        box->show();
        QApplication::processEvents();
        QFont bold = box->font();
        bold.setBold(true);
        // The whole title in bold, with an icon and a close button beside it.
        EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(QString::fromUtf8(title)) + 60);
        box->hide();
    }
}

class StatusBarTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        w_ = std::make_unique<mdiUTAMA>();
        w_->Timer1()->stop(); // no launcher
        w_->show();
    }
    void TearDown() override
    {
        w_.reset();
        ProgramTest::TearDown();
    }

    // An Insert press where the keyboard is, as the user gives it.
    static void pressInsert(QWidget *where, bool autoRepeat = false)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(where, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Insert, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(where, &release);
    }

    std::unique_ptr<mdiUTAMA> w_;
};

TEST_F(StatusBarTest, TheInsertPanelFollowsTheInsertKeyInAnyWindow)
{
    QLabel *ins = w_->panel(3);
    EXPECT_EQ(ins->text(), "INS");
    EXPECT_FALSE(ins->isEnabled());
    pressInsert(w_.get());
    EXPECT_TRUE(ins->isEnabled());
    // A box in another window that leaves the key to its parents counts it once.
    QWidget other;
    auto *box = new QLineEdit(&other);
    other.show();
    QApplication::setActiveWindow(&other);
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([box] { return QApplication::focusWidget() == box; }));
    pressInsert(box);
    EXPECT_FALSE(ins->isEnabled());
    pressInsert(box, true); // a held key toggles once, at its first press
    EXPECT_FALSE(ins->isEnabled());
    pressInsert(box);
    EXPECT_TRUE(ins->isEnabled());
    // With no window active (no window manager) the key reaches the box all the same.
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    pressInsert(box);
    EXPECT_FALSE(ins->isEnabled());
}

TEST_F(StatusBarTest, WithoutAnXKeyboardTheLockPanelsSayNothing)
{
    ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
    w_->refreshLocks();
    EXPECT_EQ(w_->panel(1)->text(), "");
    EXPECT_EQ(w_->panel(2)->text(), "");
    // The date and time are kept as ever.
    EXPECT_FALSE(w_->panel(4)->text().isEmpty());
    EXPECT_FALSE(w_->panel(5)->text().isEmpty());
}

} // namespace
} // namespace ravo::testing
