/*
 * Builds the windows that print a proposal and the digest. rptRAVO2 collects a signatory's
 * position and name, then opens rptRAVO modally as its own child; rptRAVO::load reads those two
 * fields back from the still-open dialog by object name, fills the report for the proposal
 * selected in the proposal list and hands it to its viewer. Both share ReportDialog's frame, a
 * coloured strip whose "Tutup" label closes the window on a left click. rpt_DIGEST fills the
 * digest from the rptRAVO table for the selected proposal and shows it in a viewer that covers the
 * whole window.
 */
#include "app/reports/rptravo.h"

#include "app/reports/crtravo.h"
#include "app/reports/digest.h"
#include "app/reports/reportviewer.h"
#include "app/shell/closekeys.h"
#include "app/shell/designer.h"
#include "app/shell/glintelhost.h"
#include "app/shell/guard.h"
#include "app/shell/koneksi.h"
#include "app/shell/msgbox.h"
#include "app/shell/opener.h"
#include "app/shell/validasi.h"
#include "app/shell/windows.h"

#include <QFrame>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace ravo {

namespace {

// The caption of every message box raised in this file.
const QString kTitle = QStringLiteral("RAVO");

// The hourglass over the whole program for as long as the scope lasts.
class Hourglass {
public:
    // Qt's override cursors stack: each one set here is removed once by the destructor, and
    // copying is forbidden so that a set is never restored twice.
    Hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QGuiApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;
};

// A click counts on the release of the left button, not on the press.
bool isClick(QEvent *event)
{
    return event->type() == QEvent::MouseButtonRelease &&
           static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
}

} // namespace

std::optional<std::int64_t> selectedProposalId()
{
    // The list window is found by its object name; when it is not open, a null list goes to
    // selectedKey.
    QWidget *list = findWindow(QStringLiteral("frm_List_Usulan"));
    auto *lst = list ? list->findChild<QTreeWidget *>(QStringLiteral("lst_Usulan")) : nullptr;
    return selectedKey(lst);
}

// ---- the two windows' frame ----

ReportDialog::ReportDialog(const Frame &frame, QWidget *parent) : QDialog(parent)
{
    setObjectName(QString::fromUtf8(frame.name));
    setWindowTitle(QStringLiteral("Cetak RAVO"));
    // Frame sizes are in twips; the fixed size keeps the window from being resized.
    setFixedSize(twipsToPixels(frame.width), twipsToPixels(frame.height));
    // The strip starts at the window's corner and is 735 twips high in both windows, e.g. 13935
    // twips wide in rptRAVO.
    strip_ = ui::place(new QFrame(this), QString::fromUtf8(frame.strip), 0, 0, frame.stripWidth, 735);
    strip_->setAutoFillBackground(true);
    QPalette palette = strip_->palette();
    palette.setColor(QPalette::Window, QColor(0x3B, 0x59, 0x98));
    palette.setColor(QPalette::WindowText, Qt::white);
    strip_->setPalette(palette);
    tutup_ = ui::label(strip_, QStringLiteral("lblTutup"), QStringLiteral("Tutup"), frame.tutupLeft, 240, 1815, 255);
    tutup_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tutup_->setCursor(Qt::PointingHandCursor);
    QFont font = tutup_->font();
    font.setBold(true);
    font.setUnderline(true);
    tutup_->setFont(font);
    // The filter lets eventFilter turn a left release on the label into close().
    tutup_->installEventFilter(this);
    // The key goes to the window that has the focus: over the signatory
    // dialog, the report window takes it and closes alone.
    escapeDoesWhatTutupDoes(this, tutup_);
    registerWindow(this);
}

ReportDialog::~ReportDialog()
{
    unregisterWindow(this);
}

bool ReportDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The click is consumed here; every other event goes on to QDialog.
    if (watched == tutup_ && isClick(event)) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- rptRAVO2 ----

rptRAVO2::rptRAVO2(QWidget *parent) : ReportDialog({"rptRAVO2", 8400, 4440, "Picture4", 8415, 6120}, parent)
{
    ui::label(this, QStringLiteral("Label1(2)"), QStringLiteral("Jabatan Menteri/Pimpinan Lembaga/Kepala Daerah/Direksi"),
              480, 1320, 6015, 255);
    ui::label(this, QStringLiteral("Label1(0)"), QStringLiteral("Nama Menteri/Pimpinan Lembaga/Kepala Daerah/Direksi"),
              480, 2520, 6015, 255);
    // Each box sits 360 twips below its label (1320 to 1680, 2520 to 2880), over an outline frame
    // of the same rectangle.
    const int tops[] = {1680, 2880};
    for (int i = 0; i < 2; ++i) {
        auto *shape = ui::place(new QFrame(this), QStringLiteral("Shape1(%1)").arg(i), 480, tops[i], 7335, 315);
        shape->setFrameShape(QFrame::Box);
        // txt(0) holds the position and txt(1) the name; rptRAVO::load reads them back by these
        // object names, so they must not be renamed.
        txt_[i] = ui::textBox(this, QStringLiteral("txt(%1)").arg(i), QString(), 480, tops[i], 7335, 315);
        txt_[i]->setMaxLength(255);
    }
    auto *line = ui::place(new QFrame(this), QStringLiteral("Line1"), 480, 3480, 7335, 15);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    createGlintelButtons(QStringLiteral("rptRAVO2"), this,
                         {{QStringLiteral("cmd_Man(0)"), [this] { guarded([&] { cmd_Man_Click(0); }); }}});
    setTabOrder(txt_[0], txt_[1]);
    txt_[0]->setFocus();
}

void rptRAVO2::cmd_Man_Click(int)
{
    if (signatoryMissing(txt_[0]->text(), txt_[1]->text())) {
        MsgBox(QStringLiteral("Jabatan dan Nama Menteri/Pimpinan Lembaga/Kepala Daerah/Direksi Penanggungjawab kegiatan "
                              "harus diisi."),
               16, kTitle);
        return;
    }
    // The report window is a child of this dialog, so load still finds it open. When load fails
    // the dialog stays open for another try; otherwise it closes once the report window has been
    // closed.
    rptRAVO view(this);
    if (!view.load())
        return;
    showModal(&view);
    close();
}

// ---- rptRAVO ----

rptRAVO::rptRAVO(QWidget *parent) : ReportDialog({"rptRAVO", 13830, 8145, "Picture1(1)", 13935, 11400}, parent)
{
    QLabel *title = ui::label(strip(), QStringLiteral("Label6(0)"), QStringLiteral("Cetak RAVO"), 240, 240, 6495, 375);
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.4);
    title->setFont(font);
    // Placed below the strip's height: never seen.
    ui::label(strip(), QStringLiteral("Label1"), QStringLiteral("&Bagian I | Umum"), 1080, 1080, 6495, 255);
    viewer_ = ui::place(new ReportViewer(this), QStringLiteral("CRViewer1"), 600, 1320, 12645, 6285);
}

bool rptRAVO::load()
{
    auto *dialog = findWindow<rptRAVO2>(QStringLiteral("rptRAVO2"));
    // With no signatory dialog open, both signatory texts stay empty.
    const QString jabatan = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("txt(0)"))->text() : QString();
    const QString nama = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("txt(1)"))->text() : QString();
    const QString missing = QStringLiteral("Usulan yang akan dicetak tidak ditemukan.\nPilih satu usulan pada Daftar Usulan.");
    const std::optional<std::int64_t> id = selectedProposalId();
    if (!id) {
        MsgBox(missing, 16, kTitle);
        return false;
    }
    // Outcomes are recorded inside the hourglass's scope and acted on after it, so that no message
    // or rethrow happens under the wait cursor.
    bool found = true;
    std::exception_ptr failure;
    {
        Hourglass wait;
        try {
            fillCrtRAVO(crtRAVO(), *id, jabatan, nama);
            viewer_->setReportSource(&crtRAVO(), reportLayoutOptions());
            // Proposal 12, for example, is proposed as "Usulan-12.pdf".
            viewer_->setPdfName(QStringLiteral("Usulan-%1.pdf").arg(*id));
            viewer_->viewReport();
        } catch (const ProposalMissing &) {
            found = false;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // Messages come after the hourglass has gone; other failures reach the
    // guard of the click.
    if (failure)
        std::rethrow_exception(failure);
    if (!found)
        MsgBox(missing, 16, kTitle);
    return found;
}

// ---- rpt_DIGEST ----

rpt_DIGEST::rpt_DIGEST(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("rpt_DIGEST"));
    setWindowTitle(QStringLiteral("Cetak DIGEST"));
    viewer_ = new ReportViewer(this);
    resize(twipsToPixels(12000), twipsToPixels(9000));
}

void rpt_DIGEST::load()
{
    report::Report &rpt = crDIGEST();
    try {
        // Saved data is discarded first; with no proposal selected, no data source is set here and
        // the report is shown as it is. Any failure is passed over.
        rpt.discardSavedData();
        if (const auto id = selectedProposalId()) {
            db::Recordset rs(KoneksiData);
            rs.open("SELECT * FROM rptRAVO WHERE IDUsulan = ?", {*id}, db::CursorType::Keyset,
                    db::LockType::Optimistic);
            rpt.setDataSource(rowSet(rs));
        }
    } catch (...) {
    }
    // The wait cursor covers only the layout, and it is removed on any exit.
    Hourglass wait;
    try {
        viewer_->setReportSource(&rpt, reportLayoutOptions());
        viewer_->viewReport();
    } catch (...) {
    }
}

void rpt_DIGEST::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The dialog has no layout, so the viewer is sized to the whole window on each resize.
    viewer_->setGeometry(0, 0, width(), height());
}

} // namespace ravo
