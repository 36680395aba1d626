/*
 * Lays out one stored proposal as a tall scrolling page of text boxes, combo boxes, child lists
 * and document flags, loads it from tUsulan and writes it back. Box txt(i) matches column i of the
 * row: load copies columns 0 to 34 into the boxes, and save writes boxes 1 to 34 back through the
 * same recordset, which stays open between them. Combo boxes and the institution label show values
 * held in hidden boxes, which only the user's choices change. The page pctIn lies inside the
 * viewport pctOut and is moved by clsScrollForm, by keyboard focus and by the wheel over an
 * unfocused combo box. Windows come from open, which gives nothing when loading fails, and
 * registerEditWindows lets the shell open one for the list's selected proposal.
 */
#include "app/proposals/frmedit.h"

#include "app/proposals/childlists.h"
#include "app/proposals/documentflags.h"
#include "app/proposals/frm_list_usulan.h"
#include "app/proposals/frmwizard2.h"
#include "app/proposals/justification.h"
#include "app/proposals/proposals.h"
#include "app/shell/amountbox.h"
#include "app/shell/childlist.h"
#include "app/shell/clsscrollform.h"
#include "app/shell/designer.h"
#include "app/shell/entrystate.h"
#include "app/shell/glintelhost.h"
#include "app/shell/guard.h"
#include "app/shell/koneksi.h"
#include "app/shell/modload.h"
#include "app/shell/msgbox.h"
#include "app/shell/opener.h"
#include "app/shell/textbox.h"
#include "app/shell/validasi.h"
#include "app/shell/windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWheelEvent>

#include <algorithm>

namespace ravo {

namespace {

// Left edges on the page, in twips.
constexpr int kNumberLeft = 120;
// Headings and captions start at kTextLeft, colons at kColonLeft and every box at kBoxLeft, so a
// caption gets 2550 twips before its colon.
constexpr int kTextLeft = 480;
constexpr int kColonLeft = 3030;
constexpr int kBoxLeft = 3120;
constexpr int kLongWidth = 9255;
// A long text box's size; its "..." button, kDetailWidth by kDetailHeight, goes 30 twips below it.
constexpr int kLongHeight = 1635;
constexpr int kListWidth = 11175;
constexpr int kDetailWidth = 735;
constexpr int kDetailHeight = 315;
// One text row: an arrow click moves the page by a row, a wheel notch by
// the system's count of rows.
constexpr int kRowTwips = 315;

// Places headings and captions in bold and names each label from its own running count, so the
// names follow creation order: lblNomor(n), lbl_Umum(n), and lbl(n) with its colon lbl(n):.
class Page {
public:
    explicit Page(QWidget *page) : page_(page)
    {
        bold_ = QFont(QStringLiteral("DejaVu Sans"), 9);
        bold_.setBold(true);
    }

    void heading(const QString &number, const QString &text, int top)
    {
        // A heading with no number, such as Total Pembiayaan, gets no number label and does not
        // advance numbers_.
        if (!number.isEmpty())
            ui::label(page_, QStringLiteral("lblNomor(%1)").arg(numbers_++), number, kNumberLeft, top, kTextLeft - kNumberLeft, 285)
                ->setFont(bold_);
        ui::label(page_, QStringLiteral("lbl_Umum(%1)").arg(texts_++), text, kTextLeft, top, 8000, 285)
            ->setFont(bold_);
    }

    // A caption and its colon before the box at top; lines more than one for
    // a caption that wraps beside a tall box.
    void caption(const QString &text, int top, int lines = 1)
    {
        // 30 twips below the box's top so the caption's line sits level with the text inside the
        // 315-twip box.
        ui::Label *label = ui::label(page_, QStringLiteral("lbl(%1)").arg(captions_), text, kTextLeft, top + 30,
                                 kColonLeft - kTextLeft, 285 * lines);
        // The first of several lines stands where a one-line caption stands,
        // level with the colon: as far down as centring in one line's height
        // puts it, the odd pixel below.
        if (lines > 1) {
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // Example: if a 285-twip line is 19 pixels and the font 14 pixels high, the first line
            // gets (19 - 14 + 1) / 2 = 3 pixels above it.
            label->setContentsMargins(0, (twipsToPixels(285) - label->fontMetrics().height() + 1) / 2, 0, 0);
        }
        ui::label(page_, QStringLiteral("lbl(%1):").arg(captions_), QStringLiteral(":"), kColonLeft, top + 30, 90,
                  285);
        // One count covers a caption and its colon, so lbl(n) and lbl(n): stay paired.
        ++captions_;
    }

    QFont bold() const { return bold_; }

private:
    QWidget *page_;
    QFont bold_;
    int numbers_ = 0;
    int texts_ = 0;
    int captions_ = 0;
};

// Selects the item that keeps that key (IsiComboKunci); none when no item has it.
void selectByKey(QComboBox *combo, const QString &keyText)
{
    // -1 when the key text does not parse or no item holds it, so the combo box then shows no
    // choice; the loop stops at the first match.
    int found = -1;
    if (const auto key = keyFrom(keyText))
        for (int i = 0; i < combo->count() && found < 0; ++i)
            if (combo->itemData(i).toLongLong() == *key)
                found = i;
    combo->setCurrentIndex(found);
}

} // namespace

frmEdit::frmEdit(QWidget *parent)
    : WizardWindow(QStringLiteral("frmEdit"), QStringLiteral("Edit Daftar Usulan Kegiatan"), QStringLiteral("Label6"),
                   parent, [this] { lblTutup_Click(); }, kWidth, kHeight)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    addReminder();

    // pctOut_ is the visible viewport; pctIn_, the whole page at kPageWidth by kPageHeight, is
    // moved inside it to scroll.
    pctOut_ = ui::place(new QWidget(this), QStringLiteral("pctOut"), 360, 960, 12615, 6255);
    pctOut_->setAutoFillBackground(true);
    pctIn_ = ui::place(new QWidget(pctOut_), QStringLiteral("pctIn"), 240, 120, kPageWidth, kPageHeight);
    pctIn_->setAutoFillBackground(true);
    for (QWidget *w : {pctOut_, pctIn_}) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, Qt::white);
        w->setPalette(palette);
    }

    QWidget *p = pctIn_;
    Page page(p);
    auto box = [&](int i, int left, int top, int width) {
        // Every single-line box is made here and stored at its number in txt_, the index that text
        // and setText use.
        auto *b = static_cast<TextBox *>(ui::textBox(p, QStringLiteral("txt(%1)").arg(i), QString(), left, top, width, 315));
        useFocusColours(b, false);
        txt_[static_cast<std::size_t>(i)] = b;
        return b;
    };
    auto hidden = [&](int i, int top) {
        // A hidden box holds a stored value that a combo box or label shows, so load and save
        // still reach it by number.
        box(i, kBoxLeft, top, 735)->hide();
    };
    // A long text with its "..." button just below its right end; box n is
    // edited by button n - 14 (n up to 17), else n - 17.
    auto longText = [&](int i, int top) {
        MultiLineBox *b = longTextBox(p, i, kBoxLeft, top, kLongWidth, kLongHeight);
        b->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        txt_[static_cast<std::size_t>(i)] = b;
        // Example: boxes 14 to 17 give buttons 0 to 3, 21 to 24 give 4 to 7, and 27 to 30 give 10
        // to 13.
        const int k = i <= 17 ? i - 14 : i - 17;
        QWidget *button = detailButton(this, p, k, kBoxLeft, top + kLongHeight + 30);
        button->resize(ui::twipsRect(0, 0, kDetailWidth, kDetailHeight).size());
        // Below the box's right end.
        button->move(ui::twipsRect(kBoxLeft + kLongWidth, 0, 0, 0).x() - button->width(), button->y());
        detail_[static_cast<std::size_t>(k)] = button;
    };
    auto number = [&](int i, int top, int width, int limit) {
        TextBox *b = box(i, kBoxLeft, top, width);
        b->setAlignment(Qt::AlignRight);
        // Boxes 10 to 13 hold amounts under the amount rule; 8 and 9, months and year, take digits
        // only.
        if (i >= 10)
            useAmountRule(b, limit);
        else {
            b->setKeyRule(HanyaAngka);
            b->setLimit(limit);
        }
        // Starts at "0" so a box that is never loaded still holds a number.
        b->setText(QStringLiteral("0"));
        return b;
    };
    auto combo = [&](const QString &name, int top, int width) {
        QComboBox *c = ui::pickCombo(p, name, kBoxLeft, top, width, 315);
        // The wheel must not reach a combo box the user is not at; focusing
        // one by the wheel would let it through.
        c->setFocusPolicy(Qt::StrongFocus);
        c->installEventFilter(this);
        return c;
    };
    auto childList = [&](int k, ProposalList which, int top, int height) {
        // The list asks proposalId when it refreshes, not now, so it reads the key load puts in
        // txt(0); its button row sits 30 twips below it.
        lists_[static_cast<std::size_t>(k)] =
            new ChildList(this, p, proposalList(which, true), QRect(kTextLeft, top, kListWidth, height),
                          QRect(kTextLeft, top + height + 30, 1800, 390), [this] { return proposalId(); });
    };

    hidden(0, 120);
    page.heading(QStringLiteral("1."), QStringLiteral("Judul Kegiatan"), 120);
    page.caption(QStringLiteral("Dalam Bahasa Indonesia"), 540);
    box(1, kBoxLeft, 540, kLongWidth)->setLimit(255);
    page.caption(QStringLiteral("Dalam Bahasa Inggris"), 960);
    box(2, kBoxLeft, 960, kLongWidth)->setLimit(255);

    page.heading(QStringLiteral("2."), QStringLiteral("Bentuk Kegiatan"), 1560);
    page.caption(QStringLiteral("Bentuk Kegiatan"), 1980);
    bentuk_ = combo(QStringLiteral("cboBentukKegiatan"), 1980, 4500);
    page.caption(QStringLiteral("Jenis "), 2400);
    jenis_ = combo(QStringLiteral("cboJenis"), 2400, 2250);
    jenis_->addItems({QStringLiteral("Hibah"), QStringLiteral("Pinjaman")});
    // No type shows until load picks the stored one.
    jenis_->setCurrentIndex(-1);
    hidden(3, 1980);
    hidden(4, 2400);

    page.heading(QStringLiteral("3."), QStringLiteral("Instansi Penanggungjawab"), 3120);
    page.caption(QStringLiteral("Instansi"), 3540);
    // Shows the caption load builds from hidden boxes 5 to 7.
    instansi_ = ui::label(p, QStringLiteral("lblInstansi"), QStringLiteral("Instansi"), kBoxLeft, 3570, kLongWidth, 420);
    instansi_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int i = 5; i <= 7; ++i)
        hidden(i, 3540);

    page.heading(QStringLiteral("4."), QStringLiteral("Instansi Pelaksana"), 4080);
    childList(0, ProposalList::InstansiPelaksana, 4500, 1575);

    page.heading(QStringLiteral("5."), QStringLiteral("Durasi Pelaksanaan"), 6960);
    page.caption(QStringLiteral("Durasi Pelaksanaan"), 7380);
    number(8, 7380, 735, 3);
    ui::label(p, QStringLiteral("lblBulan"), QStringLiteral("Bulan"), kBoxLeft + 855, 7410, 900, 285);
    page.heading(QStringLiteral("6."), QStringLiteral(" Proyeksi Tahun Pertama Pelaksanaan"), 8160);
    page.caption(QStringLiteral("Tahun"), 8580);
    number(9, 8580, 735, 4);

    ui::label(p, QStringLiteral("lblPerhatian"), QStringLiteral("Perhatian! "), kTextLeft, 9960, 3000, 285)
        ->setFont(page.bold());
    auto *note = ui::place(new QFrame(p), QStringLiteral("Picture10"), kTextLeft, 10320, kListWidth, 780);
    note->setFrameShape(QFrame::Box);
    note->setStyleSheet(QStringLiteral("QFrame#Picture10 { border: 1px solid #909090; background: #FFFFF0; }"));
    auto *noteText = ui::label(note, QStringLiteral("lbl_Umum(note)"),
                               QStringLiteral("Dalam penyusunan perhitungan pembiayaan bagi usulan kegiatan ini, "
                                              "digunakan mata uang US $ sesuai asumsi nilai tukar dalam APBN berjalan."),
                               120, 90, kListWidth - 240, 600);
    noteText->setStyleSheet(QStringLiteral("background: transparent; border: none;"));

    page.heading(QString(), QStringLiteral("Total Pembiayaan"), 11400);
    const char *const totals[] = {"Pinjaman", "Hibah", "Dana Pendamping"};
    for (int i = 0; i < 3; ++i) {
        page.caption(QString::fromUtf8(totals[i]), 11820 + i * 420);
        number(10 + i, 11820 + i * 420, 2400, 14);
    }

    page.heading(QStringLiteral("7."), QStringLiteral("Nilai Pembiayaan"), 13320);
    childList(1, ProposalList::NilaiPembiayaan, 13740, 2000);
    page.heading(QStringLiteral("8."), QStringLiteral("Lokasi Kegiatan"), 16440);
    childList(2, ProposalList::LokasiKegiatan, 16860, 2000);
    page.heading(QStringLiteral("9."), QStringLiteral("Rencana Pengeluaran Pembiayaan"), 19440);
    childList(3, ProposalList::RencanaKeluarBiaya, 19860, 2000);
    // Box 13, the period, stays hidden; load makes it read-only for any kind but PEMDA.
    number(13, 23160, 735, 4)->hide();

    // A text in Indonesian and its English one below.
    auto bilingual = [&](int first, int top) {
        page.caption(QStringLiteral("Dalam Bahasa Indonesia"), top);
        // The English box sits 2100 twips lower, past the 1635-twip box, the 30-twip gap and the
        // 315-twip button.
        longText(first, top);
        page.caption(QStringLiteral("Dalam Bahasa Inggris"), top + 2100);
        longText(first + 1, top + 2100);
    };
    page.heading(QStringLiteral("10."), QStringLiteral("Latar Belakang Kegiatan"), 23760);
    bilingual(14, 24180);
    page.heading(QStringLiteral("11."), QStringLiteral("Ruang Lingkup Kegiatan"), 28920);
    bilingual(16, 29340);

    page.heading(QStringLiteral("12."), QStringLiteral("Prioritas dalam RPJM 2010-2014"), 34200);
    page.caption(QStringLiteral("Bidang Pembangunan"), 34620);
    bidang_ = combo(QStringLiteral("cboBidangPrioritas"), 34620, 6000);
    hidden(18, 34620);
    page.caption(QStringLiteral("Prioritas Bidang"), 35040);
    box(19, kBoxLeft, 35040, kLongWidth)->setLimit(255);
    page.caption(QStringLiteral("Fokus Prioritas Bidang"), 35460);
    box(20, kBoxLeft, 35460, kLongWidth)->setLimit(255);

    page.heading(QStringLiteral("13. "), QStringLiteral("Sasaran"), 36120);
    page.heading(QStringLiteral("a."), QStringLiteral("Sasaran (Outcomes)"), 36540);
    bilingual(21, 36960);
    page.heading(QStringLiteral("b."), QStringLiteral("Sasaran (Output)"), 41160);
    bilingual(23, 41580);
    for (int i : {25, 26}) {
        hidden(i, 45600);
        setText(i, QStringLiteral("-"));
    }

    page.heading(QStringLiteral("14."), QStringLiteral("Sudah tercantum  dalam dokumen perencanaan sebelumnya"), 47160);
    childList(4, ProposalList::DokTercantum, 47580, 1455);
    page.heading(QStringLiteral("15."), QStringLiteral("Keterkaitan dengan Kegialan Lain"), 49800);
    childList(5, ProposalList::KegiatanLain, 50220, 1455);

    page.heading(QStringLiteral("16."), QStringLiteral("Ringkasan Studi Kelayakan Kegiatan"), 52560);
    const char *const feasibility[] = {"Kelayakan Teknis", "Kelayakan Finansial", "Kelayakan Ekonomi",
                                       "Dampak Sosial dan Lingkungan"};
    for (int i = 0; i < 4; ++i) {
        // Two lines, since these captions wrap beside the tall box.
        page.caption(QString::fromUtf8(feasibility[i]), 52980 + i * 2100, 2);
        longText(27 + i, 52980 + i * 2100);
    }

    flags_ = documentFlagsSection(p, kNumberLeft, 63240);
    // Boxes 31 to 34 are the flag section's hidden boxes, so text, load and save treat them like
    // any other box.
    for (int i = 31; i <= 34; ++i)
        txt_[static_cast<std::size_t>(i)] = flags_.box(i);

    simpan_ = createGlintelButtons(objectName(), footer(), {{QStringLiteral("cmd_Man(0)"), [this] { cmd_Man_Click(); }}})
                  .front();

    // activated fires only on the user's choice, so the index load sets through selectByKey writes
    // nothing into the hidden boxes.
    connect(bentuk_, &QComboBox::activated, this, [this] { guarded([this] { cboBentukKegiatan_Click(); }); });
    connect(jenis_, &QComboBox::activated, this, [this] { guarded([this] { cboJenis_Click(); }); });
    connect(bidang_, &QComboBox::activated, this, [this] { guarded([this] { cboBidangPrioritas_Click(); }); });

    scroll_ = new clsScrollForm(this);
    connect(scroll_, &clsScrollForm::Change, this, [this](int &bar) { moveContent(bar); });
    connect(scroll_, &clsScrollForm::Scroll, this, [this](int &bar) { moveContent(bar); });
    scroll_->Create(this);
    // One arrow click moves the page by one 315-twip row.
    scroll_->setSmallChange(clsScrollForm::Vertical, twipsToPixels(kRowTwips));
    setUpScrollBars();

    // The focus moved by the keyboard brings its control into view. Only a
    // control that takes the focus is watched: the page's many labels and
    // frames would otherwise pass every event of theirs through the filter.
    for (QWidget *w : pctIn_->findChildren<QWidget *>())
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(this);
}

frmEdit::~frmEdit() = default;

frmEdit *frmEdit::open(std::int64_t id, QWidget *parent)
{
    auto *window = new frmEdit(parent);
    bool loaded = false;
    // A load that stops part way must not leave a window whose save would
    // write the design's texts over the stored row.
    if (!guarded([&] { loaded = window->load(id); }) || !loaded) {
        delete window;
        return nullptr;
    }
    // The focus starts on the Indonesian title.
    window->txt(1)->setFocus(Qt::OtherFocusReason);
    return window;
}

QString frmEdit::text(int index) const
{
    // Goes through the "text" property rather than a typed call, so one path serves the
    // single-line and multi-line boxes both kept in txt_.
    return txt(index)->property("text").toString();
}

void frmEdit::setText(int index, const QString &value)
{
    txt(index)->setProperty("text", value);
}

std::optional<std::int64_t> frmEdit::proposalId() const
{
    // The key is hidden box 0; there is none until load fills it.
    return keyFrom(text(0));
}

bool frmEdit::load(std::int64_t id)
{
    // The combo boxes are filled before the row is read, so selectByKey below finds their items.
    IsiComboKunci(QStringLiteral("tBentukKegiatan"), bentuk_, 1);
    fillSectors(bidang_);

    // rs_ stays open after load; save edits and updates this same row.
    rs_ = std::make_unique<db::Recordset>(KoneksiData);
    rs_->open("tUsulan", {}, db::CursorType::Keyset, db::LockType::Optimistic);
    if (!rs_->find("IDUsulan", id)) {
        // With the row missing rs_ is released, so no recordset is left for a save.
        rs_.reset();
        XMsgBox(QStringLiteral("Data tidak ditemukan."), 16, QStringLiteral("Kesalahan"));
        return false;
    }
    // Box i takes column i: box 0 the key, boxes 31 to 34 the flag boxes.
    for (int i = 0; i <= 34; ++i)
        setText(i, QString::fromStdString(rs_->value(i)));
    // The child lists refresh only now, once box 0 holds the key they ask for.
    for (ChildList *list : lists_)
        list->refresh();

    // findText gives -1 when the stored type matches neither item, leaving no choice shown.
    jenis_->setCurrentIndex(jenis_->findText(text(4)));
    const QString kind = text(5);
    instansi_->setText(institutionCaption(kind, text(6), text(7)));
    const bool pemda = kind == QLatin1String("PEMDA");
    auto *period = static_cast<TextBox *>(txt(13));
    period->setReadOnly(!pemda);
    // A province's proposal whose financing was never saved holds no period;
    // an empty hidden box would refuse every save.
    if (!pemda || text(13).isEmpty())
        setText(13, QStringLiteral("0"));
    selectByKey(bentuk_, text(3));
    selectByKey(bidang_, text(18));

    // Runs after the boxes are loaded, since it may set a special document's box to "0".
    enableSpecialDocuments(kind, flags_);
    // Ticking a box sets its hidden box to "1"; an unticked one keeps its text.
    for (int i = 31; i <= 34; ++i)
        if (text(i) == QLatin1String("True"))
            chk(i)->setChecked(true);
    return true;
}

void frmEdit::cboBentukKegiatan_Click()
{
    setText(3, chosenKeyText(bentuk_));
}

void frmEdit::cboJenis_Click()
{
    setText(4, jenis_->currentText());
}

void frmEdit::cboBidangPrioritas_Click()
{
    // The shared handler puts the chosen sector into box 18.
    ravo::cboBidangPrioritas_Click(bidang_, static_cast<QLineEdit *>(txt(18)));
}

QCheckBox *frmEdit::chk(int box) const
{
    QCheckBox *const checks[] = {flags_.chkKAK, flags_.chkDSKK, flags_.chkPemda, flags_.chkBUMN};
    // Maps box numbers 31 to 34 to KAK, DSKK, Pemda and BUMN in that order; it works only for
    // those four numbers.
    return checks[box - 31];
}

void frmEdit::lblTutup_Click()
{
    unload();
}

void frmEdit::cmd_Man_Click()
{
    guarded([this] { save(); });
}

void frmEdit::save()
{
    // Every box from 1 to 34 must hold text, hidden ones included; box 0, the key, is neither
    // checked nor written.
    for (int i = 1; i <= 34; ++i) {
        if (text(i).isEmpty()) {
            XMsgBox(QStringLiteral("Maaf, data harus diisi dengan lengkap."), 16, QStringLiteral("RAVO"));
            return;
        }
    }
    const auto whole = durationAndYear(text(8), text(9));
    // With no result the save stops before anything is written.
    if (!whole)
        return;
    try {
        for (int i = 1; i <= 34; ++i) {
            // Boxes 8 and 9 are written from that result, in order, instead of their own text.
            QString value = i == 8 || i == 9 ? (*whole)[static_cast<std::size_t>(i - 8)] : text(i);
            // The period is an amount box: a whole number, grouped.
            if (i == 13)
                value = wholeNumberText(value).value_or(value);
            setColumnFromBox(*rs_, i, txt(i), value);
        }
        // One update writes all 34 columns at once.
        rs_->update();
    } catch (...) {
        // A refused value must not stay pending: the next save, once the box
        // is mended, writes afresh.
        if (rs_->editPending())
            rs_->cancelUpdate();
        throw;
    }
    XMsgBox(QStringLiteral("Data telah berhasil disimpan."), 64, QStringLiteral("RAVO"));
}

void frmEdit::resizeEvent(QResizeEvent *event)
{
    WizardWindow::resizeEvent(event);
    // scroll_ is still null during construction, before the bars exist, so a resize then is
    // skipped.
    if (scroll_)
        setUpScrollBars();
}

void frmEdit::setUpScrollBars()
{
    // From the design's sizes, not the window's: a window made tiny by the
    // window manager must not make the page count divide by zero.
    struct Axis {
        int bar;
        int page;
        int inner;
    };
    for (const Axis &a : {Axis{clsScrollForm::Vertical, kPageHeight, kHeight},
                          Axis{clsScrollForm::Horizontal, kPageWidth, kWidth}}) {
        // h is how far the page reaches past the window in pixels; under one pixel the bar is
        // hidden.
        const int h = twipsToPixels(a.page - a.inner);
        if (h < 1) {
            scroll_->setVisible(a.bar, false);
            continue;
        }
        // Example: h = 2000 pixels and a 500-pixel window give 2000 / 500 + 1 = 5 pages, so a page
        // click moves 400 pixels.
        const int pages = h / twipsToPixels(a.inner) + 1;
        scroll_->setLargeChange(a.bar, h / pages);
        scroll_->setMax(a.bar, h);
        scroll_->setVisible(a.bar, true);
    }
}

void frmEdit::moveContent(int bar)
{
    // A hidden bar puts the page back at the origin on both axes.
    if (!scroll_->Visible(bar)) {
        pctIn_->move(0, 0);
        return;
    }
    if (bar == clsScrollForm::Vertical)
        pctIn_->move(pctIn_->x(), -scroll_->Value(bar));
    else
        pctIn_->move(-scroll_->Value(bar), pctIn_->y());
}

void frmEdit::scrollIntoView(QWidget *control)
{
    if (!scroll_->Visible(clsScrollForm::Vertical) || !pctIn_->isAncestorOf(control))
        return;
    // Positions are in page coordinates; shownTop is how far the page has moved up.
    const int top = control->mapTo(pctIn_, QPoint(0, 0)).y();
    const int bottom = top + control->height();
    const int shownTop = -pctIn_->y();
    const int shownHeight = pctOut_->height();
    int value = scroll_->Value(clsScrollForm::Vertical);
    // Example: a control at 900 and 21 high, shown from 0 in a 417-pixel viewport, ends at 921,
    // past 417, so the value becomes 921 - 417 = 504.
    if (top < shownTop || control->height() > shownHeight)
        value = top;
    else if (bottom > shownTop + shownHeight)
        value = bottom - shownHeight;
    else
        return;
    // Kept within the bar's range before the bar moves the page.
    value = std::clamp(value, scroll_->Min(clsScrollForm::Vertical), scroll_->Max(clsScrollForm::Vertical));
    scroll_->setValue(clsScrollForm::Vertical, value);
}

bool frmEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // A click or the wheel leaves the page where the user put it.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Only keyboard focus moves the page.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
            if (auto *control = qobject_cast<QWidget *>(watched))
                scrollIntoView(control);
    }
    if (event->type() == QEvent::Wheel) {
        auto *combo = qobject_cast<QComboBox *>(watched);
        // The wheel over an unfocused combo box scrolls the page and is consumed, so the box's
        // choice cannot change; a focused one keeps the wheel.
        if (combo && !combo->hasFocus()) {
            scroll_->wheel(static_cast<QWheelEvent *>(event)->angleDelta().y());
            event->accept();
            return true;
        }
    }
    return WizardWindow::eventFilter(watched, event);
}

void registerEditWindows()
{
    registerWindowFactory(QStringLiteral("frmEdit"), [](QWidget *opener) -> QWidget * {
        // The opener must be the list; any other opener, or no selection, gives the message and no
        // window.
        auto *list = qobject_cast<frm_List_Usulan *>(opener);
        const auto id = list ? list->selectedId() : std::nullopt;
        if (!id) {
            XMsgBox(QStringLiteral("Data tidak ditemukan."), 16, QStringLiteral("Kesalahan"));
            return nullptr;
        }
        // open gives null when loading fails, so the shell then gets no window either.
        return frmEdit::open(*id, opener);
    });
}

} // namespace ravo
