// The main window and the start of the program.

#include "app/shell/ekspor.h"
#include "app/shell/frmcekinstansi.h"
#include "app/shell/mdiutama.h"
#include "tests/app/shell/programfixture.h"

#include <fstream>
#include <iterator>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

using namespace ravo;
using ravo::testing::choose;

namespace {

// Fixture for the main-window tests. runUntilChecked drives the event loop for the first-run
// check, and closeLauncher dismisses the launcher whenever a test opens it as a modal.
class MainWindowTest : public ravo::testing::ProgramTest {
protected:
    // Runs the event loop until the first-run check has shown its windows.
    static qint64 runUntilChecked(mdiUTAMA &w)
    {
        QElapsedTimer clock;
        clock.start();
        QEventLoop loop;
        QTimer poll;
        // The poll quits the loop once Timer1 has stopped and the last modal recorded is the
        // launcher, which means the check has run to its end.
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!w.Timer1()->isActive() && !testhooks::modals().empty() &&
                testhooks::modals().back().objectName == "frmInfo")
                loop.quit();
        });
        poll.start(10);
        // A 5-second cap keeps a check that never finishes from hanging the test. The assertions
        // that follow then fail instead.
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        // The elapsed milliseconds let a test check that the first run waited for a Timer1 tick.
        return clock.elapsed();
    }

    static void closeLauncher(QWidget *window) { static_cast<QDialog *>(window)->done(0); }
};

// On a first run, the registration window opens before the launcher. Inside it, the handler picks
// an institution, answers the save box and presses the save button. The handler also notes where
// the window was placed and the main window's outer size at that moment, because both are gone by
// the time the loop returns.
TEST_F(MainWindowTest, FirstRunAsksForTheInstitutionThenShowsTheLauncher)
{
    mdiUTAMA w;
    w.move(40, 0);
    // Offscreen a window's frame is 2 px wide: its outer size is 1024 x 768.
    w.resize(1020, 764);
    w.show();
    QPoint placed;
    QSize outer;
    testhooks::onModal("frmCekInstansi", [&](QWidget *window) {
        placed = window->pos();
        outer = w.frameGeometry().size();
        auto &form = *static_cast<frmCekInstansi *>(window);
        choose(form.cboInstansi(0), "BUMN");
        choose(form.cboInstansi(1), "PT Pos Indonesia (Persero)");
        testhooks::answerMsgBoxes({vbOK});
        form.cmd_Man_Click(0);
    });
    testhooks::onModal("frmInfo", closeLauncher);
    const qint64 elapsed = runUntilChecked(w);

    ASSERT_EQ(testhooks::modals().size(), 2u);
    EXPECT_EQ(testhooks::modals()[0].objectName, "frmCekInstansi");
    EXPECT_EQ(testhooks::modals()[1].objectName, "frmInfo");
    // At least 900 ms pass because the check runs on Timer1's one-second tick and not at once.
    EXPECT_GE(elapsed, 900);
    ASSERT_EQ(outer, QSize(1024, 768));
    // 1024 px = 15360 twips, / 6.9 = 2226 twips = 148 px; 768 px = 11520 twips, / 6 = 1920 twips = 128 px.
    EXPECT_EQ(placed, QPoint(148, 128));
    EXPECT_FALSE(w.Timer1()->isActive());
    // Exactly one institution row is saved, with the chosen type.
    EXPECT_EQ(rows("SELECT TipeInstansi FROM zCekInstansi"), std::vector<std::string>{"BUMN"});
    EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join('\n').toStdString();
}

// With an institution already registered, only the launcher opens.
TEST_F(MainWindowTest, RegisteredInstitutionGoesStraightToTheLauncher)
{
    sql("INSERT INTO zCekInstansi (TipeInstansi, Instansi1, Instansi2) VALUES ('BUMN', 'PT Pos Indonesia', ' ');");
    mdiUTAMA w;
    w.show();
    testhooks::onModal("frmInfo", closeLauncher);
    runUntilChecked(w);
    ASSERT_EQ(testhooks::modals().size(), 1u);
    EXPECT_EQ(testhooks::modals()[0].objectName, "frmInfo");
    EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join('\n').toStdString();
}

// registrationPosition divides the outer width by 6.9 and the height by 6. For example, 705 x 540
// gives 705 / 6.9 ≈ 102.2 and 540 / 6 = 90, so (102, 90). The 69 x 6 case lands exactly on (10,
// 1).
TEST_F(MainWindowTest, RegistrationPlacedBySixthsOfTheMainWindow)
{
    struct Case {
        QSize outer;
        QPoint expected;
    };
    // Height / 6 and width / 6.9, in twips, as pixels.
    const Case cases[] = {
        {QSize(705, 540), QPoint(102, 90)},
        {QSize(1024, 768), QPoint(148, 128)},
        {QSize(69, 6), QPoint(10, 1)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(registrationPosition(c.outer), c.expected) << c.outer.width() << "x" << c.outer.height();
}

TEST_F(MainWindowTest, CaptionStatusBarAndHiddenMenus)
{
    mdiUTAMA w;
    // The timer is stopped so the first-run check and launcher stay out of a test about the
    // window's own parts.
    w.Timer1()->stop();
    EXPECT_EQ(w.windowTitle(), "Tavrinel 2010-2014 (v.2.2)");
    EXPECT_EQ(w.Timer1()->interval(), 1000);
    EXPECT_EQ(w.Timer1()->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(w.Picture1()->height(), 48);
    EXPECT_EQ(w.panel(0)->text(), "Ready ...");
    // The date panel uses the locale's short form of today's date. The time panel is only checked
    // for being filled.
    EXPECT_EQ(w.panel(4)->text(), QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    EXPECT_FALSE(w.panel(5)->text().isEmpty());
    EXPECT_FALSE(w.menuBar()->isVisible());
    EXPECT_FALSE(w.mnuFIle()->menuAction()->isVisible());
    EXPECT_FALSE(w.mnuMen()->menuAction()->isVisible());
    struct Case {
        QAction *action;
        const char *text;
        QKeySequence key;
    };
    const Case cases[] = {
        {w.mnuInfo(), "&Info", QKeySequence()},
        {w.mnuInput(), "&Tambah Usulan Kegiatan", QKeySequence(Qt::Key_F1)},
        {w.mnuDaftar(), "&Daftar Usulan Kegiatan", QKeySequence(Qt::Key_F2)},
        {w.mnuExport(), "&Ekspor Data", QKeySequence(Qt::Key_F3)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.action->text(), c.text);
        EXPECT_EQ(c.action->shortcut(), c.key) << c.text;
    }
    EXPECT_EQ(w.i16x16().front().size(), QSize(16, 16));
}

// The Info item opens the launcher modally. The Export item asks the chooser with the main window
// as owner, writes data.ravo into the chosen folder and lets the program go on.
TEST_F(MainWindowTest, MenuCommands)
{
    mdiUTAMA w;
    w.Timer1()->stop();
    testhooks::onModal("frmInfo", closeLauncher);
    w.mnuInfo()->trigger();
    ASSERT_EQ(testhooks::modals().size(), 1u);
    EXPECT_EQ(testhooks::modals()[0].objectName, "frmInfo");

    setFolderChooser([&](QWidget *owner) {
        EXPECT_EQ(owner, &w);
        return QString::fromStdString(dir_.path().string() + "/kirim");
    });
    std::filesystem::create_directory(dir_.path() / "kirim");
    testhooks::answerMsgBoxes({vbOK});
    w.mnuExport()->trigger();
    // The chooser is cleared right away because it captures w and dir_, which must not be used
    // after this test.
    setFolderChooser({});
    EXPECT_TRUE(std::filesystem::exists(dir_.path() / "kirim" / "data.ravo"));
    EXPECT_TRUE(testhooks::exits().empty());
    EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join('\n').toStdString();
}

// F3, pressed on the main window: a cancelled choice copies nothing and says
// nothing, a failed copy says why and keeps the earlier file, a copy of
// xj.mdb says where it lies; the program goes on each time.
TEST_F(MainWindowTest, MainMenuExportCancelFailureAndSuccess)
{
    // The window is shown and made active so the F3 key press reaches its shortcut.
    mdiUTAMA w;
    w.Timer1()->stop();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const std::filesystem::path target = dir_.path() / "kirim";
    std::filesystem::create_directory(target);
    const std::string exported = (target / "data.ravo").string();
    auto contents = [](const std::string &path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    QString chosen;
    setFolderChooser([&chosen](QWidget *) { return chosen; });

    // An empty choice is a cancel, which shows no box and writes no file.
    chosen.clear();
    QTest::keyClick(&w, Qt::Key_F3);
    EXPECT_TRUE(testhooks::msgBoxes().empty());
    EXPECT_FALSE(std::filesystem::exists(exported));

    // The earlier file must survive a failed copy into a folder that does not exist.
    std::ofstream(exported) << "an earlier export";
    chosen = QString::fromStdString((target / "tidak-ada").string());
    testhooks::answerMsgBoxes({vbOK});
    QTest::keyClick(&w, Qt::Key_F3);
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_TRUE(testhooks::msgBoxes()[0].prompt.startsWith("Ekspor data gagal.\n"));
    EXPECT_EQ(testhooks::msgBoxes()[0].style, 16);
    EXPECT_EQ(testhooks::msgBoxes()[0].title, "Kesalahan");
    EXPECT_EQ(contents(exported), "an earlier export");

    // The copy is of xj.mdb, byte for byte, not of the live database.
    std::ofstream(dir_.file("xj.mdb"), std::ios::binary) << "the other file";
    chosen = QString::fromStdString(target.string());
    testhooks::answerMsgBoxes({vbOK});
    QTest::keyClick(&w, Qt::Key_F3);
    // The recorded boxes add up across the presses: the failure box is the first and the success
    // box is the second.
    ASSERT_EQ(testhooks::msgBoxes().size(), 2u);
    EXPECT_EQ(testhooks::msgBoxes()[1].prompt, "File sudah disimpan.\nFile dapat dilihat pada " + chosen +
                                                   "\nDengan nama file adalah data.ravo");
    EXPECT_EQ(testhooks::msgBoxes()[1].style, 64);
    EXPECT_EQ(testhooks::msgBoxes()[1].title, "Ekspor Data");
    EXPECT_EQ(contents(exported), "the other file");

    setFolderChooser({});
    EXPECT_TRUE(testhooks::exits().empty());
    EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join('\n').toStdString();
}

// Resizing the main window moves its top edge to y 0 and keeps its x.
TEST_F(MainWindowTest, ResizingPutsTheTopEdgeAtTheTopOfTheScreen)
{
    mdiUTAMA w;
    w.Timer1()->stop();
    w.show();
    w.move(60, 200);
    w.resize(800, 600);
    EXPECT_EQ(w.y(), 0);
    EXPECT_EQ(w.x(), 60);
}

// The "kosong" folder holds no fix.fap, so constructing the main window fails to open the
// database. It shows the Error box and records exit code 1 without the test calling anything else.
TEST_F(MainWindowTest, ADatabaseThatCannotBeOpenedEndsTheLoad)
{
    setProgramFolder(QString::fromStdString((dir_.path() / "kosong").string()));
    testhooks::answerMsgBoxes({vbOK});
    mdiUTAMA w;
    w.Timer1()->stop();
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_EQ(testhooks::msgBoxes()[0].title, "Error");
    EXPECT_TRUE(testhooks::msgBoxes()[0].prompt.endsWith("System will be shutdown!!!"));
    EXPECT_EQ(testhooks::exits(), std::vector<int>{1});
}

// Closing the window closes the connection and ends the program with code 0.
TEST_F(MainWindowTest, UnloadClosesTheConnectionAndEnds)
{
    mdiUTAMA w;
    w.Timer1()->stop();
    w.close();
    EXPECT_FALSE(KoneksiData.isOpen());
    EXPECT_EQ(testhooks::exits(), std::vector<int>{0});
}

// The INS panel under the Insert keys as the keyboard gives them: the main
// one, and the keypad's 0 with Num Lock off, which comes as Insert with the
// keypad flag. With Num Lock on the keypad's 0 is a digit and leaves it.
TEST_F(MainWindowTest, BothInsertKeysToggleTheInsPanel)
{
    mdiUTAMA w;
    w.Timer1()->stop(); // no launcher
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QLabel *ins = w.panel(3);
    struct Case {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool toggles;
    };
    const Case cases[] = {
        {"Insert", Qt::Key_Insert, Qt::NoModifier, true},
        {"keypad Insert, Num Lock off", Qt::Key_Insert, Qt::KeypadModifier, true},
        {"keypad 0, Num Lock on", Qt::Key_0, Qt::KeypadModifier, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The panel's state before the press is used as the baseline, so each case works from
        // wherever the previous one left it.
        const bool before = ins->isEnabled();
        // Where the keyboard is.
        QWidget *at = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
        QTest::keyClick(at, c.key, c.modifiers);
        // A toggling key flips the panel and a second press flips it back. A non-toggling key
        // leaves it unchanged both times, so each case ends in the state it started from.
        EXPECT_EQ(ins->isEnabled(), c.toggles ? !before : before);
        QTest::keyClick(at, c.key, c.modifiers);
        EXPECT_EQ(ins->isEnabled(), before);
    }
}

} // namespace
