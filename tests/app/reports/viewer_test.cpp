#include "app/reports/reportviewer.h"
#include "app/shell/testhooks.h"
#include "platform/report/render.h"

#include <QAction>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <gtest/gtest.h>

namespace ravo::testing {
namespace {

// A report of `lines` one-line captions, "baris 1" to "baris <lines>".
// Each is a line of the 9-point body type, 210 twips (DejaVu Sans spaces its
// lines 1.164 em: 180 twips x 1.164 = 209.5, rounded up), with 100 twips
// above it except at the top of a page. The body of an A4 page runs from the
// top margin (1134) to the page number's line (16838 - 1134 - 400 = 15304):
// 14170 twips, which hold 210 + 45 x 310 = 14160, 46 captions. 200 captions
// are 4 pages of 46 and a fifth of 16.
std::unique_ptr<report::Report> pagesReport(int lines)
{
    auto r = std::make_unique<report::Report>("r", "r.ttx", std::vector<report::FieldDef>{});
    report::Section &s = r->addSection("Section1");
    for (int i = 0; i < lines; ++i) {
        report::Element e;
        e.kind = report::Element::Caption;
        e.label = QString("baris %1").arg(i + 1);
        s.elements.push_back(e);
    }
    return r;
}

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
    action("actBerikutnya")->trigger();
    EXPECT_EQ(viewer_.currentPage(), 2);
    EXPECT_EQ(pageText(), "Halaman 2 dari 5");
    EXPECT_TRUE(action("actSebelumnya")->isEnabled());
    action("actTerakhir")->trigger();
    EXPECT_EQ(viewer_.currentPage(), n);
    EXPECT_EQ(pageText(), "Halaman 5 dari 5");
    EXPECT_FALSE(action("actBerikutnya")->isEnabled());
    EXPECT_FALSE(action("actTerakhir")->isEnabled());
    action("actSebelumnya")->trigger();
    EXPECT_EQ(viewer_.currentPage(), n - 1);
    action("actPertama")->trigger();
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
        action(name)->trigger();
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
        action(name)->trigger();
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

} // namespace
} // namespace ravo::testing
