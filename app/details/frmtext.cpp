/*
 * Implements the frameless long-text editor and its helpers. longTextTarget picks the first set
 * DetailTeks flag and maps it to a column and a title. The constructor uses that target to copy
 * the text of box txt(n) on the open frmWizard4 into the editor. cmd_Simpan_Click writes the
 * editor's text back there. Every edit recounts words into lblInfo. The window closes only through
 * Simpan or Tutup, which set closing_. done and the destructor clear every DetailTeks flag, so a
 * later editor finds no stale target.
 */
#include "app/details/frmtext.h"

#include "app/details/wordcount.h"
#include "app/shell/closekeys.h"
#include "app/shell/designer.h"
#include "app/shell/entrystate.h"
#include "app/shell/glintelhost.h"
#include "app/shell/guard.h"
#include "app/shell/headerband.h"
#include "app/shell/opener.h"
#include "app/shell/textbox.h"
#include "app/shell/validasi.h"
#include "app/shell/windows.h"

#include <QFrame>

#include <algorithm>
#include <QLabel>
#include <QVariant>

namespace ravo {

namespace {

// Indexed by the flag position k, so DetailTeks must have no more than these fourteen entries.
const char *const kTitles[] = {
    "Latar Belakang Usulan dalam Bahasa Indonesia",
    "Latar Belakang Usulan dalam Bahasa Inggris",
    "Ruang Lingkup Kegiatan dalam Bahasa Indonesia",
    "Ruang Lingkup Kegiatan dalam Bahasa Inggris",
    "Sasaran (Outcomes) dalam Bahasa Indonesia",
    "Sasaran (Outcomes) dalam Bahasa Inggris",
    "Sasaran (Output) dalam Bahasa Indonesia",
    "Sasaran (Output) dalam Bahasa Inggris",
    "Keterkaitan output kegiatan terhadap pencapaian sasaran program pada RPJM 2010-2014 (Bahasa Indonesia)",
    "Keterkaitan output kegiatan terhadap pencapaian sasaran program pada RPJM 2010-2014 (Bahasa Inggris)",
    "Kelayakan Teknis",
    "Kelayakan Finansial",
    "Kelayakan Ekonomi",
    "Dampak Sosial dan Lingkungan",
};

constexpr int kWidthTwips = 11055;
constexpr int kHeightTwips = 9255;

// Places a frame of the given shape with a one-pixel grey border; both the box and the line below
// use it.
QFrame *greyFrame(QWidget *parent, const QString &name, QFrame::Shape shape, int left, int top, int width, int height)
{
    auto *frame = ui::place(new QFrame(parent), name, left, top, width, height);
    frame->setFrameShape(shape);
    frame->setStyleSheet(QStringLiteral("QFrame { border: 1px solid #808080; }"));
    return frame;
}

} // namespace

// Returns the lowest set flag. For example, with flags 3 and 5 set it gives k = 3 and the title
// "Ruang Lingkup Kegiatan dalam Bahasa Inggris". With no flag set it returns nullopt.
std::optional<LongTextTarget> longTextTarget()
{
    const auto &flags = entryState().DetailTeks;
    for (int k = 0; k < static_cast<int>(flags.size()); ++k)
        if (flags[static_cast<std::size_t>(k)])
            return LongTextTarget{k, detailTeksColumn(k), QString::fromUtf8(kTitles[k])};
    return std::nullopt;
}

// The 250 appears only in the caption; nothing here limits the text.
QString wordCountCaption(const QString &text)
{
    return QStringLiteral("Penggunaan kata sebanyak : %1 dari 250 kata.").arg(GetWordCount(text));
}

frmText::frmText(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmText"));
    setWindowTitle(QString());
    setFixedSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    const ui::HeaderBand band = ui::headerBand(this, QStringLiteral("Picture5"), QStringLiteral("lblJudul"),
                                               QString::fromUtf8(kTitles[8]), kWidthTwips, [this] { lblTutup_Click(); });
    judul_ = band.title;
    tutup_ = band.tutup;
    // The longest titles take two lines and end left of "Tutup", which stays
    // on top and clickable.
    judul_->setGeometry(ui::twipsRect(240, 90, 9000, 555));
    QFont titleFont(QStringLiteral("DejaVu Sans"), 9);
    titleFont.setBold(true);
    judul_->setFont(titleFont);
    judul_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The title is resized over the band after it is built, so "Tutup" is raised again to stay
    // clickable on top.
    tutup_->raise();
    escapeDoesWhatTutupDoes(this, tutup_);

    greyFrame(this, QStringLiteral("Shape1(1)"), QFrame::Box, 360, 1080, 10335, 6975);
    detail_ = ui::place(new MultiLineBox(this), QStringLiteral("richDetail"), 480, 1200, 10095, 6735);
    detail_->setFrameShape(QFrame::NoFrame);
    // Shown from the start: a bar appearing under a long paste would have the
    // whole text laid out again for the narrower page.
    detail_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    greyFrame(this, QStringLiteral("Line1"), QFrame::HLine, 360, 8400, 10320, 15);
    info_ = ui::label(this, QStringLiteral("lblInfo"), QString(), 360, 8520, 3735, 255);
    // Freezes the starting width as a minimum, so HitungKata can widen the label but never narrow
    // it.
    info_->setMinimumWidth(info_->width());
    // The count never shortens: a long count widens the label.
    info_->setWordWrap(false);
    // Only one button is requested, so the first entry returned is Simpan.
    simpan_ = createGlintelButtons(QStringLiteral("frmText"), this,
                                   {{QStringLiteral("cmd_Simpan"), [this] { cmd_Simpan_Click(); }}})
                  .front();
    setTabOrder(detail_, simpan_);

    registerWindow(this);
    // Without a target or an open opener the editor starts empty. HitungKata still runs so lblInfo
    // shows a count.
    guarded([this] {
        if (const auto target = longTextTarget()) {
            judul_->setText(target->title);
            if (QWidget *box = openerBox(*target))
                detail_->setText(box->property("text").toString());
        }
        HitungKata();
    });
    // Connected after the initial setText, which is counted by the explicit HitungKata call above
    // instead.
    connect(detail_, &QPlainTextEdit::textChanged, this, [this] { HitungKata(); });
    detail_->setFocus(Qt::OtherFocusReason);
}

// Clears the flags again, so they end cleared even if the dialog is destroyed without going
// through done.
frmText::~frmText()
{
    entryState().DetailTeks.fill(false);
    unregisterWindow(this);
}

// Null when no frmWizard4 opener is found, or when it has no child named txt(n).
QWidget *frmText::openerBox(const LongTextTarget &target)
{
    QWidget *window = opener(QStringLiteral("frmWizard4"));
    return window ? window->findChild<QWidget *>(QStringLiteral("txt(%1)").arg(target.n)) : nullptr;
}

void frmText::HitungKata()
{
    // The count is taken of the text as it is stored, with CR LF breaks.
    info_->setText(wordCountCaption(detail_->text()));
    // adjustSize fits the caption. The width is then kept at least the minimum, and the height is
    // fixed at 255.
    info_->adjustSize();
    info_->resize(std::max(info_->width(), info_->minimumWidth()), twipsToPixels(255));
}

// The write-back must run before done, because done clears DetailTeks and longTextTarget would
// then find nothing.
void frmText::cmd_Simpan_Click()
{
    guarded([this] {
        if (const auto target = longTextTarget())
            if (QWidget *box = openerBox(*target))
                box->setProperty("text", detail_->text());
    });
    closing_ = true;
    done(QDialog::Accepted);
}

// Closes as Rejected without writing anything back.
void frmText::lblTutup_Click()
{
    closing_ = true;
    done(QDialog::Rejected);
}

void frmText::reject()
{
    // Only "Tutup" and "Simpan" close the editor (Esc is a click on "Tutup"),
    // never the window system by itself.
    if (closing_)
        QDialog::reject();
}

// The cascade runs after the base handling, once the window is being shown.
void frmText::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Larger than the windows beneath: centred, it would hide them all.
    cascadeOver(this, parentWidget());
}

// Clears every flag before the base done, on every close path.
void frmText::done(int result)
{
    entryState().DetailTeks.fill(false);
    QDialog::done(result);
}

} // namespace ravo
