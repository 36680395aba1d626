/*
 * A preview widget for one laid-out report. setReportSource stores the report and options;
 * viewReport lays them out into doc_ and shows page 1. showPage, setZoom and the toolbar all end
 * in refresh, which renders the current page as a pixmap and enables the buttons. print and
 * saveAsPdf output the laid-out document, so a report changed after viewReport is not seen until
 * the next viewReport. The printer and PDF path choosers are process-wide statics shared by every
 * viewer.
 */
#include "app/reports/reportviewer.h"

#include "app/shell/focusframe.h"
#include "app/shell/msgbox.h"
#include "platform/report/render.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <QStandardPaths>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace ravo {

namespace {

// The setter replaces this chooser for every viewer, including ones already open, since it is read
// again at each print.
ReportViewer::PrinterChooser &printerChooser()
{
    static ReportViewer::PrinterChooser chooser = [](QPrinter &printer, QWidget *parent) {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
    return chooser;
}

// QFileDialog returns an empty path on cancel, which saveAsPdf takes as giving up.
ReportViewer::PdfPathChooser &pdfPathChooser()
{
    // The desktop's own dialog where it offers one, in the desktop's language.
    static ReportViewer::PdfPathChooser chooser = [](QWidget *parent, const QString &proposed) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Simpan sebagai PDF"), proposed,
                                            QStringLiteral("Dokumen PDF (*.pdf)"));
    };
    return chooser;
}

// The zoom box's choices in percent; the constructor selects index 2, which is 100.
const int kZooms[] = {50, 75, 100, 125, 150, 200};

} // namespace

void ReportViewer::setPrinterChooser(PrinterChooser chooser)
{
    printerChooser() = std::move(chooser);
}

void ReportViewer::setPdfPathChooser(PdfPathChooser chooser)
{
    pdfPathChooser() = std::move(chooser);
}

ReportViewer::ReportViewer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CRViewer1"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("tbViewer"));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Each button is also watched by eventFilter, so the page keys keep working while a button has
    // the focus.
    auto add = [this](const char *name, const QString &caption, QStyle::StandardPixmap icon, auto slot) {
        QAction *a = toolbar_->addAction(style()->standardIcon(icon), caption);
        a->setObjectName(QString::fromUtf8(name));
        connect(a, &QAction::triggered, this, slot);
        // Reached with Tab, as the zoom box is; a toolbar's own buttons are not.
        toolbar_->widgetForAction(a)->setFocusPolicy(Qt::TabFocus);
        // The style's own mark of the focused button is a pale tint.
        showFocusFrame(toolbar_->widgetForAction(a));
        toolbar_->widgetForAction(a)->installEventFilter(this);
        return a;
    };
    add("actCetak", QStringLiteral("Cetak"), QStyle::SP_DialogYesButton, [this] { print(); });
    add("actSimpanPdf", QStringLiteral("Simpan PDF"), QStyle::SP_DialogSaveButton, [this] { saveAsPdf(); });
    toolbar_->addSeparator();
    add("actPertama", QStringLiteral("Pertama"), QStyle::SP_MediaSkipBackward, [this] { showPage(1); })
        ->setToolTip(QStringLiteral("Halaman pertama"));
    add("actSebelumnya", QStringLiteral("Sebelumnya"), QStyle::SP_ArrowLeft, [this] { showPage(page_ - 1); })
        ->setToolTip(QStringLiteral("Halaman sebelumnya"));
    add("actBerikutnya", QStringLiteral("Berikutnya"), QStyle::SP_ArrowRight, [this] { showPage(page_ + 1); })
        ->setToolTip(QStringLiteral("Halaman berikutnya"));
    // The page count is read when the button is pressed, so it follows the current document.
    add("actTerakhir", QStringLiteral("Terakhir"), QStyle::SP_MediaSkipForward, [this] { showPage(doc_.pageCount()); })
        ->setToolTip(QStringLiteral("Halaman terakhir"));
    toolbar_->addSeparator();
    zoomBox_ = new QComboBox(toolbar_);
    zoomBox_->setObjectName(QStringLiteral("cboZoom"));
    for (int z : kZooms)
        zoomBox_->addItem(QStringLiteral("%1%").arg(z), z);
    zoomBox_->setCurrentIndex(2);
    // activated fires only on the user's choice, not on setCurrentIndex, so setZoom selecting an
    // entry does not call back into itself.
    connect(zoomBox_, &QComboBox::activated, this, [this](int i) { setZoom(zoomBox_->itemData(i).toInt() / 100.0); });
    zoomBox_->installEventFilter(this);
    toolbar_->addWidget(zoomBox_);
    toolbar_->addSeparator();
    pageLabel_ = new QLabel(toolbar_);
    pageLabel_->setObjectName(QStringLiteral("lblHalaman"));
    pageLabel_->setContentsMargins(8, 0, 8, 0);
    toolbar_->addWidget(pageLabel_);
    layout->addWidget(toolbar_);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("scrPratinjau"));
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    // The scroll area is left without widgetResizable, so the label keeps its own size and refresh
    // resizes it to each pixmap.
    pageView_ = new QLabel;
    pageView_->setObjectName(QStringLiteral("imgHalaman"));
    scroll_->setWidget(pageView_);
    scroll_->setFocusPolicy(Qt::StrongFocus);
    scroll_->installEventFilter(this);
    layout->addWidget(scroll_, 1);
    refresh();
    // The keys go to the page first: PageDown turns it, not the zoom.
    scroll_->setFocus(Qt::OtherFocusReason);
}

bool ReportViewer::eventFilter(QObject *watched, QEvent *event)
{
    // Every control of the viewer that takes the focus is watched: the page,
    // whose scroll area would scroll, the zoom box, which would zoom, and the
    // buttons, which would let the keys pass.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The number pad's keys (Num Lock off) are the same keys.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        // Only Ctrl alone counts, so Ctrl+Shift+Home passes on to the control.
        const bool ctrl = modifiers == Qt::ControlModifier;
        const bool plain = modifiers == Qt::NoModifier;
        if (plain && key->key() == Qt::Key_PageDown) {
            // Returning true keeps the key from the watched control; PageDown on page 2 of 5 shows
            // page 3.
            showPage(page_ + 1);
            return true;
        }
        if (plain && key->key() == Qt::Key_PageUp) {
            showPage(page_ - 1);
            return true;
        }
        if (ctrl && key->key() == Qt::Key_Home) {
            showPage(1);
            return true;
        }
        if (ctrl && key->key() == Qt::Key_End) {
            showPage(doc_.pageCount());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ReportViewer::setReportSource(report::Report *source, report::LayoutOptions options)
{
    source_ = source;
    options_ = std::move(options);
}

void ReportViewer::viewReport()
{
    // A null source gives an empty document; layout runs afresh at every call, so the report must
    // be filled before it.
    doc_ = source_ ? report::layout(*source_, options_) : report::Document{};
    page_ = doc_.pageCount() ? 1 : 0;
    refresh();
}

void ReportViewer::showPage(int page)
{
    if (doc_.pageCount() == 0)
        return;
    const int before = page_;
    // The early return guarantees at least one page, which clamp needs. With 3 pages on page 3,
    // Berikutnya asks for 4, gets 3, and the scroll position stays.
    page_ = std::clamp(page, 1, doc_.pageCount());
    refresh();
    // A new page is read from its top.
    if (page_ != before)
        scroll_->verticalScrollBar()->setValue(0);
}

void ReportViewer::setZoom(double zoom)
{
    zoom_ = zoom;
    // A zoom of 0.75 gives 75, found at index 1; a value not in the list leaves the box showing
    // its previous choice.
    const int percent = qRound(zoom * 100);
    const int index = zoomBox_->findData(percent);
    if (index >= 0)
        zoomBox_->setCurrentIndex(index);
    refresh();
}

void ReportViewer::refresh()
{
    const int n = doc_.pageCount();
    pageLabel_->setText(QStringLiteral("Halaman %1 dari %2").arg(page_).arg(n));
    auto enable = [this](const char *name, bool on) {
        QAction *action = findChild<QAction *>(QString::fromUtf8(name));
        // A focused button that goes off would pass the focus on along the
        // Tab chain, to the zoom box at the end of the buttons, where the
        // arrow keys zoom; the page takes it back instead.
        const QWidget *button = toolbar_->widgetForAction(action);
        if (!on && button && button->hasFocus())
            scroll_->setFocus(Qt::OtherFocusReason);
        action->setEnabled(on);
    };
    // On page 1 of 3, Pertama and Sebelumnya go off and the next two stay on; with no pages all
    // six go off.
    for (const char *name : {"actPertama", "actSebelumnya"})
        enable(name, page_ > 1);
    for (const char *name : {"actBerikutnya", "actTerakhir"})
        enable(name, page_ < n);
    for (const char *name : {"actCetak", "actSimpanPdf"})
        enable(name, n > 0);
    if (page_ == 0) {
        pageView_->clear();
        pageView_->resize(0, 0);
        return;
    }
    // With a logical DPI of 96 at 150%, the page is rendered at 144 dpi.
    const double dpi = logicalDpiX() * zoom_;
    // Pages are stored from index zero, while page_ counts from one.
    QPixmap pixmap = QPixmap::fromImage(report::renderPage(doc_.pages[page_ - 1], dpi));
    pageView_->setPixmap(pixmap);
    pageView_->resize(pixmap.size());
}

void ReportViewer::print()
{
    if (doc_.pageCount() == 0)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    // The whole document is offered as the range in the print dialog.
    printer.setFromTo(1, doc_.pageCount());
    if (!printerChooser()(printer, this))
        return;
    int from = printer.fromPage(), to = printer.toPage();
    // Choosing to print all pages leaves both values at zero, which here means the whole document.
    if (from == 0 && to == 0) {
        from = 1;
        to = doc_.pageCount();
    }
    if (!report::paintDocument(printer, doc_, from, to))
        MsgBox(QStringLiteral("Laporan tidak dapat dicetak pada printer \"%1\".").arg(printer.printerName()), 16,
               QStringLiteral("RAVO"));
}

void ReportViewer::saveAsPdf()
{
    if (doc_.pageCount() == 0)
        return;
    // The dialog starts at pdfName_ in the documents folder.
    QString path = pdfPathChooser()(this, proposedPdfPath());
    if (path.isEmpty())
        return;
    // "laporan" becomes "laporan.pdf", while "A.PDF" is kept as it is.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    QString error;
    // The error text from writePdf is shown to the user as it is.
    if (!report::writePdf(doc_, path, &error)) {
        MsgBox(error, 16, QStringLiteral("RAVO"));
        return;
    }
    XMsgBox(QStringLiteral("Laporan telah disimpan sebagai PDF di:\n%1").arg(QDir::toNativeSeparators(path)), 64,
            QStringLiteral("RAVO"));
}

QString ReportViewer::proposedPdfPath() const
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the platform gives no documents folder or it does not
    // exist.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(pdfName_);
}

} // namespace ravo
