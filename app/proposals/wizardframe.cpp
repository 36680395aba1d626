/*
 * Builds the common frame of the wizard's windows and the behaviour of its four steps.
 * WizardWindow lays out a fixed-size dialog with a header band and a footer, registers itself for
 * its lifetime, and on showing places itself over the wizard window that opened it. WizardStep
 * adds the tab strip of pages, the footer reminder, the page-turning shortcuts, the "Simpan" and
 * "Lanjut" buttons and the "Tutup" action. A derived step builds its controls on the pages, then
 * calls createButtons. Both buttons call the step's save(), and a step writes its boxes through
 * saveColumns. "Lanjut" then shows the window named next_ modally and unloads its own window when
 * that returns.
 */
#include "app/proposals/wizardframe.h"
#include "app/shell/amountbox.h"

#include "app/shell/closekeys.h"
#include "app/shell/designer.h"
#include "app/shell/entrystate.h"
#include "app/shell/glintelhost.h"
#include "app/shell/guard.h"
#include "app/shell/headerband.h"
#include "app/shell/koneksi.h"
#include "app/shell/modload.h"
#include "app/shell/msgbox.h"
#include "app/shell/opener.h"
#include "app/shell/validasi.h"
#include "app/shell/windows.h"
#include "platform/db/db.h"
#include "platform/gdi/color.h"

#include <QColor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QShortcut>

#include <algorithm>
#include <utility>
#include <QTabBar>
#include <QTabWidget>

namespace ravo {

namespace {

// Converts a colour value through gdi::toQRgb into the "#rrggbb" text that style sheets take.
QString css(std::uint32_t bgr)
{
    return QColor(gdi::toQRgb(bgr)).name();
}

constexpr std::uint32_t kIconColour = 0x98593B;
constexpr std::uint32_t kFooterColour = 0xF5EFEC;

// The tab strip's colours: active white with blue text, inactive grey.
QString tabStyle()
{
    // Each %n is filled by the nth arg. %1 is the border and also the text of unselected tabs. %2
    // is the pane's background and the selected tab's, and as the selected tab's bottom border it
    // joins that tab to the pane. %3 is the unselected tabs' background and %4 the selected tab's
    // text.
    return QStringLiteral("QTabWidget::pane { border: 1px solid %1; background: %2; }"
                          "QTabBar::tab { background: %3; color: %1; border: 1px solid %1; padding: 4px 14px; }"
                          "QTabBar::tab:selected { background: %2; color: %4; border-bottom-color: %2; }"
                          "QTabBar::tab:disabled { background: palette(button); color: palette(shadow); }")
        .arg(css(0x909090), css(0xFFFFFF), css(0xE5E5E5), css(0xA76D50));
}

// The icon beside the reminder: an information mark.
QPixmap reminderIcon()
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(gdi::toQRgb(kIconColour)));
    p.setPen(Qt::NoPen);
    // A filled circle inset by one pixel. The 3-pixel white pen makes the point at (12, 7) visible
    // as the dot, and the line under it as the stem.
    p.drawEllipse(1, 1, 22, 22);
    p.setPen(QPen(Qt::white, 3));
    p.drawPoint(12, 7);
    p.drawLine(12, 11, 12, 18);
    return pixmap;
}

} // namespace

WizardWindow::WizardWindow(const QString &name, const QString &title, const QString &titleLabel, QWidget *parent,
                           std::function<void()> onTutup, int widthTwips, int heightTwips)
    : QDialog(parent)
{
    // createButtons later passes objectName() as the button group's name.
    setObjectName(name);
    setWindowTitle(QStringLiteral("RAVO"));
    // Fixed, so that setVisible's size comparison with the opener holds; by default 10200 × 7500
    // twips.
    setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    setStyleSheet(QStringLiteral("QDialog { background: %1; }").arg(css(0xFFFFFF)));

    // Tested here because the std::move on the next line hands onTutup to the header and leaves
    // this variable empty.
    const bool step = static_cast<bool>(onTutup);
    const ui::HeaderBand band = ui::headerBand(this, step ? QStringLiteral("Picture1(1)") : QStringLiteral("Picture1"),
                                               titleLabel, title, widthTwips, std::move(onTutup));
    header_ = band.band;
    title_ = band.title;
    tutup_ = band.tutup;
    // Only a header with a "Tutup" label gets Esc routed to it; otherwise keyPressEvent swallows
    // Esc.
    if (tutup_)
        escapeDoesWhatTutupDoes(this, tutup_);

    // The footer fills the bottom kFooterTwips of the window, from 7500 − 855 = 6645 twips down at
    // the default height.
    footer_ = ui::place(new QWidget(this), QStringLiteral("Picture2"), 0, heightTwips - kFooterTwips, widthTwips,
                        kFooterTwips);
    footer_->setAutoFillBackground(true);
    // The #Picture2 selector limits the background and border to the footer itself, so the labels
    // and buttons placed in it don't take them.
    footer_->setStyleSheet(QStringLiteral("QWidget#Picture2 { background: %1; border-top: 1px solid %2; }")
                               .arg(css(kFooterColour), css(0x909090)));
    // Paired with unregisterWindow in the destructor, so the registry drops the window when it is
    // destroyed.
    registerWindow(this);
}

WizardWindow::~WizardWindow()
{
    unregisterWindow(this);
}

void WizardWindow::setVisible(bool visible)
{
    // A window of the chain opens exactly over the one that opened it (the
    // dialog's own placement would lift each a little higher than the last),
    // so only the current one shows.
    if (visible && !isVisible() && !testAttribute(Qt::WA_Moved))
        if (auto *opener = qobject_cast<WizardWindow *>(parentWidget()); opener && opener->isVisible() &&
                                                                        opener->size() == size())
            move(opener->pos());
    QDialog::setVisible(visible);
}

void WizardWindow::unload()
{
    // Ends the modal loop with Accepted, so the opener's showWindowModal call returns and the
    // opener carries on.
    done(QDialog::Accepted);
}

void WizardWindow::keyPressEvent(QKeyEvent *event)
{
    // Where the header has a "Tutup", Esc never gets here; the introduction
    // and the closing page have none and stay open.
    if (event->key() == Qt::Key_Escape) {
        // Accepted and not passed on, because QDialog's default handling of Esc would reject and
        // close the dialog.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

WizardStep::WizardStep(const QString &name, const QString &title, const QStringList &tabs, const QString &next,
                       bool lanjutAtLoad, QWidget *parent)
    : WizardWindow(name, title, QStringLiteral("Label6"), parent, [this] { lblTutup_Click(); }), next_(next),
      lanjutAtLoad_(lanjutAtLoad)
{
    // The strip is inset 120 twips on every side between header and footer: 10200 − 240 = 9960
    // wide and 7500 − 735 − 855 − 240 = 5670 high. It uses the default size constants, not the
    // window's own size.
    tabs_ = ui::place(new QTabWidget(this), QStringLiteral("TabStrip1"), 120, kHeaderTwips + 120, kWidthTwips - 240,
                      kHeightTwips - kHeaderTwips - kFooterTwips - 240);
    tabs_->setStyleSheet(tabStyle());
    tabs_->setDocumentMode(false);
    // One white page per title in tabs. Step IV passes a single empty title, so it has one page
    // and turnPage does nothing there.
    for (int k = 0; k < tabs.size(); ++k) {
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("Picture3(%1)").arg(k));
        page->setAutoFillBackground(true);
        QPalette palette = page->palette();
        palette.setColor(QPalette::Window, Qt::white);
        page->setPalette(palette);
        tabs_->addTab(page, tabs.at(k));
        pages_.push_back(page);
    }

    reminder_ = addReminder();

    // The pages turn from any control of the step, as the tab strip itself
    // takes no focus.
    const std::pair<QKeySequence, int> turns[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    // step is copied into the lambda by name, because a structured binding can't be captured
    // directly under C++17. WindowShortcut lets the keys work from any control in this window.
    for (const auto &[keys, step] : turns) {
        auto *shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { turnPage(step); });
    }
}

void WizardStep::turnPage(int step)
{
    const int count = tabs_->count();
    if (count < 2)
        return;
    // Adding count before the modulo keeps the index non-negative. For example, with 3 pages,
    // going back from page 0 gives (0 − 1 + 3) % 3 = 2, the last page.
    const int k = (tabs_->currentIndex() + step + count) % count;
    tabs_->setCurrentIndex(k);
    // The page's first control in the tab order, as Tab would reach it.
    QWidget *page = pages_.at(static_cast<std::size_t>(k));
    // Walks the focus chain from the control after the window and stops when it comes back round
    // to the window. It takes the first widget on the new page that Tab would land on; when there
    // is none, the focus stays where it was.
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && !w->focusProxy() && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() &&
            w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

QLabel *WizardWindow::addReminder()
{
    auto *icon = ui::place(new QLabel(footer()), QStringLiteral("Image2"), 240, 240, 375, 375);
    icon->setPixmap(reminderIcon());
    auto *reminder = ui::label(footer(), QStringLiteral("Label3"),
                               QStringLiteral("Pastikan Anda mengklik tombol 'Simpan', sebelum melanjutkan ke langkah "
                                              "berikutnya"),
                               720, 150, 5400, 555);
    reminder->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return reminder;
}

void WizardStep::createButtons()
{
    // Both button clicks go to cmd_Man_Click with their index, which selects either save only or
    // save and go on.
    buttons_ = createGlintelButtons(objectName(), footer(),
                                    {{QStringLiteral("cmd_Man(0)"), [this] { cmd_Man_Click(0); }},
                                     {QStringLiteral("cmd_Man(1)"), [this] { cmd_Man_Click(1); }}});
    // "Lanjut" starts enabled or disabled as the step was constructed with; a completed
    // saveColumns enables it.
    setLanjutEnabled(lanjutAtLoad_);
}

void WizardStep::setLanjutEnabled(bool enabled)
{
    setButtonEnabled(cmd_Man(1), enabled);
}

void WizardStep::saveColumns(int first, int last, const std::function<QString(int)> &text,
                             const std::function<bool()> &checks)
{
    EntryState &state = entryState();
    db::Recordset rs(KoneksiData);
    // Opens the whole tUsulan table and then searches it for the active proposal's id.
    rs.open("tUsulan", {}, db::CursorType::Keyset, db::LockType::Optimistic);
    if (!rs.find("idUsulan", state.IDUsulanAktif)) {
        // No row means nothing is checked or written.
        XMsgBox(QStringLiteral("Data tidak ditemukan."), 16, QStringLiteral("Kesalahan"));
        return;
    }
    // Every column must be non-empty before any is written; the first empty one stops the save
    // with one message. text(i) is called again in the writing loop.
    for (int i = first; i <= last; ++i) {
        if (text(i).isEmpty()) {
            XMsgBox(QStringLiteral("Data harus diisi dengan lengkap."), 16, QStringLiteral("RAVO"));
            return;
        }
    }
    // The step's own checks run only once all texts are present.
    if (checks && !checks())
        return;
    for (int i = first; i <= last; ++i)
        setColumnFromBox(rs, i, findChild<QWidget *>(QStringLiteral("txt(%1)").arg(i)), text(i));
    // The confirmation follows the write: a refused value is reported by the
    // handler's guard alone, and nothing is written.
    rs.update();
    rs.close();
    XMsgBox(QStringLiteral("Data telah disimpan"), 64, QStringLiteral("RAVO"));
    setLanjutEnabled(true);
    // UsulanBaru is cleared only after the row has been written.
    state.UsulanBaru = false;
}

void WizardStep::cmd_Man_Click(int index)
{
    if (index == 0) {
        // "Simpan" saves and stays on this step.
        guarded([this] { save(); });
        return;
    }
    // "Lanjut" goes on whatever the save did.
    guarded([this] { save(); });
    // Blocks until the next window closes. Since this window is its opener, the next one opens
    // over it.
    showWindowModal(next_, this);
    unload();
}

void WizardStep::lblTutup_Click()
{
    // The proposal is identified from the opener; without an id, the window only closes.
    const auto id = openerProposalId();
    // Without a row (or once it is gone) there is nothing to delete.
    if (!id || !proposalExists(*id)) {
        unload();
        return;
    }
    HapusData(QStringLiteral("tUsulan"), QStringLiteral("IDUsulan"), *id);
    // When the row is still there after HapusData, the window stays open.
    if (!proposalExists(*id))
        unload();
}

bool proposalExists(std::int64_t id)
{
    db::Recordset rs(KoneksiData);
    // The id is bound as a parameter; any returned row means the proposal exists.
    rs.open("SELECT IDUsulan FROM tUsulan WHERE IDUsulan = ?", {id}, db::CursorType::Keyset, db::LockType::ReadOnly);
    return !rs.eof();
}

// Checks the duration first and the year second; the first text that fails returns at once, so the
// user sees one message at most.
std::optional<std::array<QString, 2>> durationAndYear(const QString &duration, const QString &year)
{
    std::array<QString, 2> numbers;
    const QString *const texts[] = {&duration, &year};
    const char *const names[] = {"Durasi Pelaksanaan", "Proyeksi Tahun Pertama Pelaksanaan"};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Each text is trimmed first. A duration typed as " 24 " comes back as "24".
        const QString text = texts[i]->trimmed();
        // A text passes when it is non-empty, has at most 18 characters and every character
        // satisfies isFigure.
        const bool plain = !text.isEmpty() && text.size() <= 18 &&
                           std::all_of(text.begin(), text.end(), isFigure);
        if (!plain) {
            XMsgBox(QStringLiteral("%1 harus berupa bilangan bulat.").arg(QString::fromUtf8(names[i])), 16,
                    QStringLiteral("Kesalahan"));
            return std::nullopt;
        }
        numbers[i] = text;
    }
    return numbers;
}

} // namespace ravo
