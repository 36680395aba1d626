#include "app/reports/reportviewer.h"
#include "app/shell/testhooks.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <gtest/gtest.h>

namespace ravo::testing {
namespace {

// A report of `lines` one-line texts.
std::unique_ptr<report::Report> pagesReport(int lines)
{
    auto r = std::make_unique<report::Report>("r", "r.ttx", std::vector<report::FieldDef>{});
    report::Section &s = r->addSection("Section1");
    for (int i = 0; i < lines; ++i)
        s.elements.push_back(report::Element::textLine(QString(), "t"));
    r->addText("t", 1, "baris");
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
    const int n = viewer_.document().pageCount();
    ASSERT_GE(n, 3);
    EXPECT_EQ(pageText(), QString("Halaman 1 dari %1").arg(n));
    EXPECT_FALSE(action("actPertama")->isEnabled());
    EXPECT_FALSE(action("actSebelumnya")->isEnabled());
    action("actBerikutnya")->trigger();
    EXPECT_EQ(viewer_.currentPage(), 2);
    EXPECT_EQ(pageText(), QString("Halaman 2 dari %1").arg(n));
    EXPECT_TRUE(action("actSebelumnya")->isEnabled());
    action("actTerakhir")->trigger();
    EXPECT_EQ(viewer_.currentPage(), n);
    EXPECT_FALSE(action("actBerikutnya")->isEnabled());
    EXPECT_FALSE(action("actTerakhir")->isEnabled());
    action("actSebelumnya")->trigger();
    EXPECT_EQ(viewer_.currentPage(), n - 1);
    action("actPertama")->trigger();
    EXPECT_EQ(viewer_.currentPage(), 1);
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
    ReportViewer::setPdfPathChooser([&](QWidget *) {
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
    ReportViewer::setPdfPathChooser([](QWidget *) { return QString(); });
    ReportViewer::setPrinterChooser([](QPrinter &, QWidget *) { return false; });
}

} // namespace
} // namespace ravo::testing
