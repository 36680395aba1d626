#include "app/reports/rptravo.h"

#include "app/reports/crtravo.h"
#include "app/reports/digest.h"
#include "app/reports/reportviewer.h"
#include "app/shell/designer.h"
#include "app/shell/glintelhost.h"
#include "app/shell/guard.h"
#include "app/shell/koneksi.h"
#include "app/shell/msgbox.h"
#include "app/shell/validasi.h"
#include "app/shell/windows.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace ravo {

namespace {

const QString kTitle = QStringLiteral("RAVO");

// The hourglass over the whole program for as long as the scope lasts.
class Hourglass {
public:
    Hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QGuiApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;
};

// The dark header strip across the top of a window.
QWidget *headerStrip(QWidget *parent, const QString &name, int width, int height)
{
    auto *strip = ui::place(new QFrame(parent), name, 0, 0, width, height);
    strip->setAutoFillBackground(true);
    QPalette palette = strip->palette();
    palette.setColor(QPalette::Window, QColor(0x3B, 0x59, 0x98));
    palette.setColor(QPalette::WindowText, Qt::white);
    strip->setPalette(palette);
    return strip;
}

// The "Tutup" link of a header strip; its clicks reach filter.
QLabel *tutupLink(QWidget *strip, int left, int top, int width, int height, QObject *filter)
{
    QLabel *tutup = ui::label(strip, QStringLiteral("lblTutup"), QStringLiteral("Tutup"), left, top, width, height);
    tutup->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tutup->setCursor(Qt::PointingHandCursor);
    QFont font = tutup->font();
    font.setBold(true);
    font.setUnderline(true);
    tutup->setFont(font);
    tutup->installEventFilter(filter);
    return tutup;
}

bool isClick(QEvent *event)
{
    return event->type() == QEvent::MouseButtonRelease &&
           static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
}

} // namespace

std::optional<std::int64_t> selectedProposalId()
{
    QWidget *list = findWindow(QStringLiteral("frm_List_Usulan"));
    auto *lst = list ? list->findChild<QTreeWidget *>(QStringLiteral("lst_Usulan")) : nullptr;
    if (!lst)
        return std::nullopt;
    const QList<QTreeWidgetItem *> selected = lst->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    bool ok = false;
    const std::int64_t id = selected.front()->text(0).trimmed().toLongLong(&ok);
    return ok ? std::optional<std::int64_t>(id) : std::nullopt;
}

// ---- rptRAVO2 ----

rptRAVO2::rptRAVO2(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("rptRAVO2"));
    setWindowTitle(QStringLiteral("Cetak RAVO"));
    setFixedSize(twipsToPixels(8400), twipsToPixels(4440));

    QWidget *strip = headerStrip(this, QStringLiteral("Picture4"), 8415, 735);
    tutup_ = tutupLink(strip, 6120, 240, 1815, 255, this);

    ui::label(this, QStringLiteral("Label1(2)"), QStringLiteral("Jabatan Menteri/Pimpinan Lembaga/Kepala Daerah/Direksi"),
              480, 1320, 6015, 255);
    ui::label(this, QStringLiteral("Label1(0)"), QStringLiteral("Nama Menteri/Pimpinan Lembaga/Kepala Daerah/Direksi"),
              480, 2520, 6015, 255);
    const int tops[] = {1680, 2880};
    for (int i = 0; i < 2; ++i) {
        auto *shape = ui::place(new QFrame(this), QStringLiteral("Shape1(%1)").arg(i), 480, tops[i], 7335, 315);
        shape->setFrameShape(QFrame::Box);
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
    registerWindow(this);
}

rptRAVO2::~rptRAVO2()
{
    unregisterWindow(this);
}

void rptRAVO2::keyPressEvent(QKeyEvent *event)
{
    // Esc closes no window of the program.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

bool rptRAVO2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tutup_ && isClick(event)) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void rptRAVO2::cmd_Man_Click(int)
{
    if (signatoryMissing(txt_[0]->text(), txt_[1]->text())) {
        MsgBox(QStringLiteral("Jabatan dan Nama Menteri/Pimpinan Lembaga/Kepala Daerah/Direksi Penanggungjawab kegiatan "
                              "harus diisi."),
               16, kTitle);
        return;
    }
    rptRAVO view(this);
    if (!view.load())
        return;
    showModal(&view);
    close();
}

// ---- rptRAVO ----

rptRAVO::rptRAVO(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("rptRAVO"));
    setWindowTitle(QStringLiteral("Cetak RAVO"));
    setFixedSize(twipsToPixels(13830), twipsToPixels(8145));

    QWidget *strip = headerStrip(this, QStringLiteral("Picture1(1)"), 13935, 735);
    QLabel *title = ui::label(strip, QStringLiteral("Label6(0)"), QStringLiteral("Cetak RAVO"), 240, 240, 6495, 375);
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.4);
    title->setFont(font);
    tutup_ = tutupLink(strip, 11400, 240, 1815, 255, this);
    // Placed below the strip's height: never seen.
    ui::label(strip, QStringLiteral("Label1"), QStringLiteral("&Bagian I | Umum"), 1080, 1080, 6495, 255);

    viewer_ = ui::place(new ReportViewer(this), QStringLiteral("CRViewer1"), 600, 1320, 12645, 6285);
    registerWindow(this);
}

rptRAVO::~rptRAVO()
{
    unregisterWindow(this);
}

void rptRAVO::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

bool rptRAVO::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tutup_ && isClick(event)) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool rptRAVO::load()
{
    auto *dialog = findWindow<rptRAVO2>(QStringLiteral("rptRAVO2"));
    const QString jabatan = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("txt(0)"))->text() : QString();
    const QString nama = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("txt(1)"))->text() : QString();
    const QString missing = QStringLiteral("Usulan yang akan dicetak tidak ditemukan.\nPilih satu usulan pada Daftar Usulan.");
    const std::optional<std::int64_t> id = selectedProposalId();
    if (!id) {
        MsgBox(missing, 16, kTitle);
        return false;
    }
    bool found = true;
    std::exception_ptr failure;
    {
        Hourglass wait;
        try {
            fillCrtRAVO(crtRAVO(), *id, jabatan, nama);
            viewer_->setReportSource(&crtRAVO(), reportLayoutOptions());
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
        rpt.discardSavedData();
        if (const auto id = selectedProposalId()) {
            db::Recordset rs(KoneksiData);
            rs.open("SELECT * FROM rptRAVO WHERE IDUsulan = ?", {*id}, db::CursorType::Keyset,
                    db::LockType::Optimistic);
            rpt.setDataSource(rowSet(rs));
        }
    } catch (...) {
    }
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
    viewer_->setGeometry(0, 0, width(), height());
}

} // namespace ravo
