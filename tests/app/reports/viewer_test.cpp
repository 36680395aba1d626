#include "app/reports/reportviewer.h"
#include "app/shell/testhooks.h"
#include "platform/report/render.h"
#include "tests/app/reports/pagesreport.h"
#include "tests/app/reports/viewerbuttons.h"
#include "tests/support/framelook.h"

#include <QAction>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace ravo::testing {
namespace {

class ViewerTest : public ::testing::Test {
protected:
    QAction *action(const char *name) { return viewer_.findChild<QAction *>(name); }
    QString pageText() { return viewer_.findChild<QLabel *>("lblHalaman")->text(); }
    int pixmapWidth() { return viewer_.findChild<QLabel *>("imgHalaman")->pixmap().width(); }

    testhooks::Session session_;
    ReportViewer viewer_;
};

TEST_F(ViewerTest, PagesThroughTheReport)
{
    auto r = pagesReport(200);
    viewer_.setReportSource(r.get());
    viewer_.viewReport();
    const int n = 5;
    ASSERT_EQ(viewer_.document().pageCount(), n);
    EXPECT_EQ(pageText(), "Halaman 1 dari 5");
    EXPECT_FALSE(action("actPertama")->isEnabled());
    EXPECT_FALSE(action("actSebelumnya")->isEnabled());
    clickTool(&viewer_, "actBerikutnya");
    EXPECT_EQ(viewer_.currentPage(), 2);
    EXPECT_EQ(pageText(), "Halaman 2 dari 5");
    EXPECT_TRUE(action("actSebelumnya")->isEnabled());
    clickTool(&viewer_, "actTerakhir");
    EXPECT_EQ(viewer_.currentPage(), n);
    EXPECT_EQ(pageText(), "Halaman 5 dari 5");
    EXPECT_FALSE(action("actBerikutnya")->isEnabled());
    EXPECT_FALSE(action("actTerakhir")->isEnabled());
    clickTool(&viewer_, "actSebelumnya");
    EXPECT_EQ(viewer_.currentPage(), n - 1);
    clickTool(&viewer_, "actPertama");
    EXPECT_EQ(viewer_.currentPage(), 1);
}

// The picture is the page the label names: drawn alike, and not the page
// before it.
TEST_F(ViewerTest, ThePictureIsThePageItNames)
{
    auto r = pagesReport(200);
    viewer_.setReportSource(r.get());
    viewer_.viewReport();
    ASSERT_EQ(viewer_.document().pageCount(), 5);
    auto shown = [this] {
        return viewer_.findChild<QLabel *>("imgHalaman")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    };
    auto drawn = [this](int page) {
        return report::renderPage(viewer_.document().pages[page - 1], viewer_.logicalDpiX())
            .convertToFormat(QImage::Format_RGB32);
    };
    const QImage first = shown();
    EXPECT_EQ(first, drawn(1));
    for (const char *name : {"actBerikutnya", "actBerikutnya", "actTerakhir", "actSebelumnya"}) {
        clickTool(&viewer_, name);
        const int page = viewer_.currentPage();
        EXPECT_EQ(pageText(), QString("Halaman %1 dari 5").arg(page));
        const QImage picture = shown();
        EXPECT_EQ(picture, drawn(page)) << name;
        EXPECT_NE(picture, drawn(page == 1 ? 2 : page - 1)) << name;
    }
}

// Paging from the bottom of one page shows the next one from its top.
TEST_F(ViewerTest, ANewPageIsShownFromItsTop)
{
    auto r = pagesReport(200);
    viewer_.setReportSource(r.get());
    viewer_.viewReport();
    viewer_.resize(700, 400);
    viewer_.show();
    QApplication::processEvents();
    QScrollBar *bar = viewer_.findChild<QScrollArea *>("scrPratinjau")->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    for (const char *name : {"actBerikutnya", "actBerikutnya", "actSebelumnya", "actTerakhir", "actPertama"}) {
        bar->setValue(bar->maximum());
        clickTool(&viewer_, name);
        QApplication::processEvents();
        EXPECT_EQ(bar->value(), 0) << name;
    }
    viewer_.hide();
}

TEST_F(ViewerTest, ZoomScalesThePage)
{
    auto r = pagesReport(3);
    viewer_.setReportSource(r.get());
    viewer_.viewReport();
    const int full = pixmapWidth();
    viewer_.setZoom(0.5);
    EXPECT_EQ(viewer_.findChild<QComboBox *>("cboZoom")->currentText(), "50%");
    EXPECT_NEAR(pixmapWidth(), full / 2, 1);
    viewer_.setZoom(2.0);
    EXPECT_NEAR(pixmapWidth(), full * 2, 2);
}

TEST_F(ViewerTest, WithoutAReportNothingCanBePrintedOrSaved)
{
    int asked = 0;
    ReportViewer::setPdfPathChooser([&](QWidget *, const QString &) {
        ++asked;
        return QString();
    });
    ReportViewer::setPrinterChooser([&](QPrinter &, QWidget *) {
        ++asked;
        return false;
    });
    viewer_.viewReport();
    EXPECT_EQ(pageText(), "Halaman 0 dari 0");
    for (const char *name : {"actCetak", "actSimpanPdf", "actPertama", "actSebelumnya", "actBerikutnya", "actTerakhir"})
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    viewer_.print();
    viewer_.saveAsPdf();
    EXPECT_EQ(asked, 0);
    ReportViewer::setPdfPathChooser([](QWidget *, const QString &) { return QString(); });
    ReportViewer::setPrinterChooser([](QPrinter &, QWidget *) { return false; });
}

// The keyboard on a freshly opened viewer: the page has the keys, so
// PageDown turns it, and Tab goes round the toolbar's controls.
class ViewerKeysTest : public ViewerTest {
protected:
    void SetUp() override
    {
        report_ = pagesReport(200); // five pages
        viewer_.setReportSource(report_.get());
        viewer_.viewReport();
        viewer_.resize(900, 500);
        viewer_.show();
        viewer_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer_));
    }
    void TearDown() override
    {
        ReportViewer::setPrinterChooser([](QPrinter &, QWidget *) { return false; });
        viewer_.hide();
    }
    static void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    }
    QWidget *page() { return viewer_.findChild<QScrollArea *>("scrPratinjau"); }
    QWidget *button(const char *action)
    {
        return viewer_.findChild<QToolBar *>("tbViewer")->widgetForAction(this->action(action));
    }

    std::unique_ptr<report::Report> report_;
};

struct PageKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int page; // shown after the key
};

TEST_F(ViewerKeysTest, PageDownFromTheFreshlyOpenedViewerShowsPage2)
{
    ASSERT_EQ(QApplication::focusWidget(), page());
    // The number pad's keys with Num Lock off come with the keypad modifier.
    const Qt::KeyboardModifiers pad = Qt::KeypadModifier, ctrlPad = Qt::ControlModifier | Qt::KeypadModifier;
    const PageKey keys[] = {
        {Qt::Key_PageDown, Qt::NoModifier, 2},  {Qt::Key_PageDown, Qt::NoModifier, 3},
        {Qt::Key_End, Qt::ControlModifier, 5},  {Qt::Key_PageDown, Qt::NoModifier, 5},
        {Qt::Key_PageUp, Qt::NoModifier, 4},    {Qt::Key_Home, Qt::ControlModifier, 1},
        {Qt::Key_PageUp, Qt::NoModifier, 1},    {Qt::Key_PageDown, pad, 2},
        {Qt::Key_PageDown, pad, 3},             {Qt::Key_PageUp, pad, 2},
        {Qt::Key_End, ctrlPad, 5},              {Qt::Key_PageDown, pad, 5},
        {Qt::Key_Home, ctrlPad, 1},             {Qt::Key_PageUp, pad, 1},
    };
    for (const PageKey &k : keys) {
        key(k.key, k.modifiers);
        EXPECT_EQ(viewer_.currentPage(), k.page) << k.key << " with " << k.modifiers.toInt() << " to " << k.page;
    }
    EXPECT_EQ(pageText(), "Halaman 1 dari 5");
    EXPECT_EQ(viewer_.zoom(), 1.0);
    EXPECT_EQ(QApplication::focusWidget(), page());
}

TEST_F(ViewerKeysTest, TabReachesThePrintPageTurnAndZoomControls)
{
    int printed = 0;
    ReportViewer::setPrinterChooser([&](QPrinter &, QWidget *) {
        ++printed;
        return false;
    });
    // On page 1 the first and previous page buttons are off and skipped.
    const std::vector<QWidget *> round = {button("actCetak"), button("actSimpanPdf"), button("actBerikutnya"),
                                          button("actTerakhir"), viewer_.findChild<QComboBox *>("cboZoom"), page()};
    for (QWidget *expected : round) {
        key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected);
    }
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button("actCetak"));
    key(Qt::Key_Space);
    EXPECT_EQ(printed, 1);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button("actBerikutnya"));
    key(Qt::Key_Space);
    EXPECT_EQ(viewer_.currentPage(), 2);
    // Now the way back is open too.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), button("actSebelumnya"));
    key(Qt::Key_Space);
    EXPECT_EQ(viewer_.currentPage(), 1);
}

struct ButtonGoesOff {
    const char *action;
    int pagesDown;  // PageDown presses on the page before the button is pressed
    int page;       // shown once the button has turned off
    Qt::Key key;    // then pressed
    int pageAfter;  // shown after it
};

class ButtonGoesOffTest : public ViewerKeysTest, public ::testing::WithParamInterface<ButtonGoesOff> {};

// A page button reached with Tab and pressed with Space turns itself off on
// the first or last page: the focus goes back to the page, not on to the zoom
// box, so the page keys still turn the page and the zoom stays.
TEST_P(ButtonGoesOffTest, TheFocusGoesBackToThePage)
{
    const ButtonGoesOff &c = GetParam();
    for (int i = 0; i < c.pagesDown; ++i)
        key(Qt::Key_PageDown);
    QWidget *pressed = button(c.action);
    for (int i = 0; i < 8 && QApplication::focusWidget() != pressed; ++i)
        key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), pressed);
    key(Qt::Key_Space);
    ASSERT_EQ(viewer_.currentPage(), c.page);
    ASSERT_FALSE(pressed->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), page());
    key(c.key);
    EXPECT_EQ(viewer_.currentPage(), c.pageAfter);
    EXPECT_EQ(viewer_.findChild<QComboBox *>("cboZoom")->currentText(), "100%");
    EXPECT_EQ(viewer_.zoom(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Reports, ButtonGoesOffTest,
                         ::testing::Values(ButtonGoesOff{"actTerakhir", 0, 5, Qt::Key_PageUp, 4},
                                           ButtonGoesOff{"actPertama", 4, 1, Qt::Key_PageDown, 2},
                                           ButtonGoesOff{"actBerikutnya", 3, 5, Qt::Key_PageUp, 4},
                                           ButtonGoesOff{"actSebelumnya", 1, 1, Qt::Key_PageDown, 2}),
                         [](const auto &info) { return std::string(info.param.action); });

struct KeysAway {
    const char *name;
    const char *control; // an action's button, or the zoom box
    bool pressed;        // the button pressed with the space bar first
    int page;            // shown before the page keys
    int pages[4];        // shown after PageUp, PageUp, PageDown, Ctrl+Home
    Qt::KeyboardModifier pad = Qt::NoModifier; // the keypad's, for the number pad's keys
};

void PrintTo(const KeysAway &c, std::ostream *os)
{
    *os << c.name;
}

class KeysAwayFromThePageTest : public ViewerKeysTest, public ::testing::WithParamInterface<KeysAway> {};

// In the middle of the report, with the focus on a toolbar button or on the
// zoom box: the page keys turn the page there too, the focus stays, and the
// zoom box does not zoom. Ctrl+End at last turns to page 5. The number
// pad's keys (Num Lock off) do the same.
TEST_P(KeysAwayFromThePageTest, ThePageKeysTurnThePage)
{
    const KeysAway &c = GetParam();
    key(Qt::Key_PageDown);
    key(Qt::Key_PageDown);
    QWidget *control = QString::fromUtf8(c.control) == QLatin1String("cboZoom")
                           ? viewer_.findChild<QComboBox *>("cboZoom")
                           : button(c.control);
    for (int i = 0; i < 10 && QApplication::focusWidget() != control; ++i)
        key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), control);
    if (c.pressed)
        key(Qt::Key_Space);
    ASSERT_EQ(viewer_.currentPage(), c.page);
    const PageKey keys[] = {{Qt::Key_PageUp, c.pad, c.pages[0]},
                            {Qt::Key_PageUp, c.pad, c.pages[1]},
                            {Qt::Key_PageDown, c.pad, c.pages[2]},
                            {Qt::Key_Home, Qt::ControlModifier | c.pad, c.pages[3]}};
    for (const PageKey &k : keys) {
        key(k.key, k.modifiers);
        EXPECT_EQ(viewer_.currentPage(), k.page) << k.key << " to " << k.page;
        EXPECT_EQ(QApplication::focusWidget(), control);
    }
    key(Qt::Key_End, Qt::ControlModifier | c.pad);
    EXPECT_EQ(viewer_.currentPage(), 5);
    EXPECT_EQ(pageText(), "Halaman 5 dari 5");
    EXPECT_EQ(viewer_.findChild<QComboBox *>("cboZoom")->currentText(), "100%");
    EXPECT_EQ(viewer_.zoom(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Reports, KeysAwayFromThePageTest,
                         ::testing::Values(KeysAway{"BerikutnyaPressed", "actBerikutnya", true, 4, {3, 2, 3, 1}},
                                           KeysAway{"Cetak", "actCetak", false, 3, {2, 1, 2, 1}},
                                           KeysAway{"Zoom", "cboZoom", false, 3, {2, 1, 2, 1}},
                                           KeysAway{"ZoomNumberPad", "cboZoom", false, 3, {2, 1, 2, 1},
                                                    Qt::KeypadModifier}),
                         [](const auto &info) { return std::string(info.param.name); });

// The toolbar button Tab lands on is framed plainly, not just tinted.
TEST_F(ViewerKeysTest, TheButtonTabReachesIsFramed)
{
    QWidget *cetak = button("actCetak");
    ASSERT_EQ(QApplication::focusWidget(), page());
    const QImage without = cetak->grab().toImage();
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), cetak);
    EXPECT_TRUE(framed(without, cetak->grab().toImage()));
}

} // namespace
} // namespace ravo::testing
