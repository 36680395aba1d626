#pragma once
// The report viewer: a report's pages in a preview with a toolbar to print,
// save as PDF, page through and zoom. The print and save dialogs are reached
// through choosers that tests replace, so that none is ever opened by a test.

#include "platform/report/layout.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QPrinter;
class QScrollArea;
class QToolBar;
class QAction;

namespace ravo {

class ReportViewer : public QWidget {
    Q_OBJECT
public:
    explicit ReportViewer(QWidget *parent = nullptr);

    // The report shown at the next viewReport(), by reference: the viewer
    // keeps no copy of its data.
    void setReportSource(report::Report *source, report::LayoutOptions options = {});
    // Lays the report out once and shows its first page.
    void viewReport();

    const report::Document &document() const { return doc_; }
    int currentPage() const { return page_; } // 1-based, 0 when empty
    void showPage(int page);
    double zoom() const { return zoom_; }
    void setZoom(double zoom);

    // The print dialog: sets up the printer and says whether to print.
    using PrinterChooser = std::function<bool(QPrinter &printer, QWidget *parent)>;
    // The save dialog, opened on the proposed path: the chosen PDF path,
    // empty when cancelled.
    using PdfPathChooser = std::function<QString(QWidget *parent, const QString &proposed)>;
    static void setPrinterChooser(PrinterChooser chooser);
    static void setPdfPathChooser(PdfPathChooser chooser);

    // The name a saved PDF is proposed under ("Usulan-12.pdf").
    void setPdfName(const QString &name) { pdfName_ = name; }
    // The proposed path: that name in the user's documents folder, or in the
    // home folder when there is none.
    QString proposedPdfPath() const;

    void print();
    // Asks where to save, writes the PDF and says where it went.
    void saveAsPdf();

protected:
    // Wherever the focus is in the viewer, PageDown and PageUp turn the page,
    // Ctrl+Home and Ctrl+End go to the first and the last.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();

    report::Report *source_ = nullptr;
    report::LayoutOptions options_;
    report::Document doc_;
    QString pdfName_ = QStringLiteral("Laporan.pdf");
    int page_ = 0;
    double zoom_ = 1.0;
    QToolBar *toolbar_;
    QComboBox *zoomBox_;
    QLabel *pageLabel_;
    QScrollArea *scroll_;
    QLabel *pageView_;
};

} // namespace ravo
