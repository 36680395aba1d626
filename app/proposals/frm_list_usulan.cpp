/*
 * Shows every stored proposal in a five-column list whose first column holds the hidden key. An
 * information panel below it gives the registered institution, the proposal count and the three
 * amount totals, and the toolbar adds, edits, deletes, refreshes, prints and closes. The
 * constructor builds the widgets, opens the connection and runs refresh, and every action that can
 * change the data runs refresh again. refresh fills the list from the listUsulan query and stripes
 * it. It then sums the raw amount texts into amounts_ and the total labels, and rewrites the
 * amount cells from amounts_, so the raw texts are read before they are replaced.
 */
#include "app/proposals/frm_list_usulan.h"

#include "app/shell/designer.h"
#include "app/shell/entrystate.h"
#include "app/shell/guard.h"
#include "app/shell/headerband.h"
#include "app/shell/koneksi.h"
#include "app/shell/modload.h"
#include "app/shell/msgbox.h"
#include "app/shell/opener.h"
#include "app/shell/toolbar.h"
#include "app/shell/validasi.h"
#include "app/shell/windows.h"
#include "platform/db/convert.h"
#include "platform/db/db.h"
#include "platform/gdi/color.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <string>

namespace ravo {

using ui::place;

namespace {

// Wide integers for the totals and their text, so sums of many 64-bit amounts in ten-thousandths
// cannot overflow.
__extension__ typedef __int128 i128;
__extension__ typedef unsigned __int128 u128;

// The dialog's fixed size in twips; the header band and the toolbar take the same width.
constexpr int kWidth = 11760;
constexpr int kHeight = 8295;

// The columns of the list: the hidden key, the English title, three amounts.
constexpr int kAmountColumns[] = {2, 3, 4};
// Buttons that need a proposal to work on: "&Edit", "&Hapus", "&Cetak".
constexpr int kRowButtons[] = {3, 5, 8};

// The two alternating row colours handed to WarnaBarisListView; the second also fills the
// information panel.
constexpr std::uint32_t kStripe1 = 0xFFFFFF;
constexpr std::uint32_t kStripe2 = 0xF5EFEC;

// An amount as the access layer hands it out ("1500000", "12.5", empty for
// none), in ten-thousandths; nothing when there is no amount.
std::optional<std::int64_t> storedAmount(const QString &text)
{
    // A fixed pair of separators, not the user's regional ones from numberSeparators, so the
    // stored text parses the same under any settings.
    static const db::NumberSeparators layer{",", "."};
    return db::parseCurrency(text.toStdString(), layer);
}

// An amount in ten-thousandths as plain text under the regional settings,
// the way FormatUSD reads a box: no grouping, the user's decimal separator.
QString regionalAmountText(i128 scaled, const QString &decimal)
{
    // Example: scaled -125000 with decimal "," gives magnitude 125000, whole part 12 and fraction
    // 5000, so the text is "-12,5"; 3 gives "0,0003", and a whole amount gets no separator at all.
    const bool negative = scaled < 0;
    auto magnitude = static_cast<u128>(negative ? -scaled : scaled);
    QString whole;
    auto integral = magnitude / 10000;
    // The do-while writes one digit even for zero, so an amount under one still shows its "0"
    // whole part.
    do {
        whole.prepend(QChar(u'0' + static_cast<int>(integral % 10)));
        integral /= 10;
    } while (integral != 0);
    QString text = (negative ? QStringLiteral("-") : QString()) + whole;
    auto fraction = static_cast<int>(magnitude % 10000);
    if (fraction != 0) {
        // Adding 10000 before dropping the first digit keeps the fraction's leading zeros:
        // fraction 50 becomes "10050", then "0050", then "005" once its trailing zeros are cut.
        QString digits = QString::number(fraction + 10000).mid(1);
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += decimal + digits;
    }
    return text;
}

QString decimalSeparator()
{
    // The user's decimal separator as the access layer reports it, for text that FormatUSD later
    // reads back from a box.
    return QString::fromStdString(db::numberSeparators().decimal);
}

// A plain one-line border; the list and the information panel are each placed 15 twips inside one,
// so its border is the only frame they show.
QFrame *shape(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *frame = place(new QFrame(parent), name, left, top, width, height);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Plain);
    return frame;
}

// Right-aligns an amount column for every row at once: an alignment stored in
// each of thousands of items costs more than formatting their amounts.
class AmountColumn : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The base call takes the alignment from the item's own data; overriding it afterwards
        // makes the column's alignment win for every row.
        option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
};

void fillBackground(QWidget *w, std::uint32_t bgr)
{
    // The colour goes into the Window role, which the widget paints behind its children only once
    // auto-fill is on.
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, QColor(gdi::toQRgb(bgr)));
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

} // namespace

QString institutionText(const std::optional<std::array<QString, 3>> &registration)
{
    // No registration row gives empty text, which clears the institution label.
    if (!registration)
        return {};
    const auto &[kind, name, district] = *registration;
    // A ministry or state enterprise shows its name alone; any other kind is named through its
    // district and province. Example: district " " with name N gives "Pemerintah Propinsi N", and
    // district D gives "Pemerintah D - Propinsi N".
    if (kind == QLatin1String("Kementerian Negara/Lembaga") || kind == QLatin1String("BUMN"))
        return name;
    if (district == QLatin1String(" "))
        return QStringLiteral("Pemerintah Propinsi ") + name;
    return QStringLiteral("Pemerintah ") + district + QStringLiteral(" - Propinsi ") + name;
}

frm_List_Usulan::frm_List_Usulan(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frm_List_Usulan"));
    setWindowTitle(QStringLiteral("Daftar Usulan Kegiatan"));
    setFixedSize(twipsToPixels(kWidth), twipsToPixels(kHeight));
    build();
    registerWindow(this);

    if (!BukaKoneksi())
        return; // the program ends here
    // The main window's 16 x 16 pictures go with the list, but its items
    // carry no picture, so nothing of them shows.
    guarded([this] { refresh(); });
}

frm_List_Usulan::~frm_List_Usulan()
{
    // Balances registerWindow in the constructor.
    unregisterWindow(this);
}

void frm_List_Usulan::build()
{
    ui::headerBand(this, QStringLiteral("Picture1"), QStringLiteral("Label1(8)"), QStringLiteral("Daftar Usulan Kegiatan"),
                   kWidth, {});

    constexpr int kToolbarTop = ui::kHeaderBandTwips;
    // The toolbar sits directly under the header band, on a holder of the same 600-twip height.
    auto *picture2 = place(new QWidget(this), QStringLiteral("Picture2"), 0, kToolbarTop, kWidth, 600);
    tbHardware_ = place(new Toolbar(picture2), QStringLiteral("tbHardware"), 0, 0, kWidth, 600);
    // Separators are added as buttons and take positions. Counting from one with them included,
    // Edit, Hapus and Cetak stand at 3, 5 and 8, the positions in kRowButtons, so a button added,
    // removed or moved here must be matched there.
    tbHardware_->addButton(QStringLiteral("tbTambah"), QStringLiteral("&Tambah"), QStringLiteral("Tambah Data"));
    tbHardware_->addSeparatorButton();
    tbHardware_->addButton(QStringLiteral("tbEdit"), QStringLiteral("&Edit"), QStringLiteral("Edit Data"));
    tbHardware_->addSeparatorButton();
    tbHardware_->addButton(QStringLiteral("tbHapus"), QStringLiteral("&Hapus"), QStringLiteral("Hapus Data"));
    tbHardware_->addSeparatorButton();
    tbHardware_->addButton(QStringLiteral("tbRefresh"), QStringLiteral("&Refresh"));
    tbHardware_->addButton(QStringLiteral("tbReportDEGEST"), QStringLiteral("&Cetak"), QStringLiteral("Cetak"));
    tbHardware_->addSeparatorButton();
    tbHardware_->addButton(QStringLiteral("tbKeluar"), QStringLiteral("&Keluar"), QStringLiteral("Keluar"));
    connect(tbHardware_, &Toolbar::ButtonClick, this,
            [this](const QString &key, int) { guarded([&] { tbHardware_ButtonClick(key); }); });

    shape(this, QStringLiteral("Shape1(0)"), 120, kToolbarTop + 720, 11520, 4080);
    // Sits 15 twips inside Shape1(0) on every side (120 to 135, 11520 to 11490 wide), with no
    // frame of its own.
    lst_ = place(new QTreeWidget(this), QStringLiteral("lst_Usulan"), 135, kToolbarTop + 735, 11490, 4050);
    lst_->setFrameShape(QFrame::NoFrame);
    lst_->setColumnCount(5);
    lst_->setHeaderLabels({QStringLiteral("ID_Daftar_Usulan"), QStringLiteral("Judul (Dalam Bahasa Inggris)"),
                           QStringLiteral("Pinjaman"), QStringLiteral("Hibah"), QStringLiteral("Dana Pendamping")});
    lst_->setRootIsDecorated(false);
    lst_->setUniformRowHeights(true);
    lst_->setAllColumnsShowFocus(true);
    lst_->setSelectionMode(QAbstractItemView::SingleSelection);
    lst_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lst_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView *header = lst_->header();
    // The key column is hidden by its width alone, below the header's usual
    // smallest section.
    header->setMinimumSectionSize(0);
    // Stretching is off so the amount columns keep the widths set below instead of the last one
    // taking the spare room.
    header->setStretchLastSection(false);
    header->resizeSection(0, 0);
    header->resizeSection(1, twipsToPixels(5000));
    // One delegate serves all three amount columns; the list is its parent.
    auto *amountColumn = new AmountColumn(lst_);
    for (int column : kAmountColumns) {
        header->resizeSection(column, twipsToPixels(2000));
        lst_->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        lst_->setItemDelegateForColumn(column, amountColumn);
    }

    shape(this, QStringLiteral("shpInfo"), 120, kToolbarTop + 4920, 11520, 2520);
    // Placed inside shpInfo the same way the list sits inside Shape1(0).
    auto *info = place(new QWidget(this), QStringLiteral("pctInfo"), 135, kToolbarTop + 4935, 11490, 2490);
    fillBackground(info, kStripe2);
    auto *image2 = place(new QLabel(info), QStringLiteral("Image2"), 120, 120, 240, 240);
    image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    auto *label2 = ui::label(info, QStringLiteral("Label2"), QStringLiteral("&Informasi"), 420, 105, 2400, 285);
    QFont bold = label2->font();
    bold.setBold(true);
    label2->setFont(bold);

    struct Row {
        const char *caption;
        int captionIndex;
        int colonIndex;
    };
    // captionIndex and colonIndex keep the designer's Label1 numbers, which do not follow the row
    // order; lbl(i) takes i, so lbl_ keeps the order institution, count, loan, grant, counterpart
    // funds.
    const Row rows[] = {{"Instansi Penanggung Jawab", 0, 4}, {"Jumlah Usulan", 1, 5}, {"Total Pinjaman", 2, 6},
                        {"Total Hibah", 3, 7},               {"Total Dana Pendamping ", 10, 9}};
    for (int i = 0; i < 5; ++i) {
        // Rows 330 twips apart: 600, 930, 1260, 1590 and 1920.
        const int top = 600 + 330 * i;
        ui::label(info, QStringLiteral("Label1(%1)").arg(rows[i].captionIndex), QString::fromUtf8(rows[i].caption), 240,
                  top, 2880, 285);
        ui::label(info, QStringLiteral("Label1(%1)").arg(rows[i].colonIndex), QStringLiteral(":"), 3180, top, 120, 285);
        lbl_[static_cast<std::size_t>(i)] =
            ui::label(info, QStringLiteral("lbl(%1)").arg(i), QStringLiteral("lbl"), 3360, top, 7920, 285);
    }

    txtFormatCurr_ = ui::textBox(info, QStringLiteral("txtFormatCurr"), QString(), 9000, 120, 1200, 285);
    // txtKU is the box each total passes through on its way to FormatUSD in totals.
    txtKU_ = ui::textBox(info, QStringLiteral("txtKU"), QString(), 10200, 120, 1200, 285);
    txtFormatCurr_->hide();
    txtKU_->hide();

    setTabOrder(tbHardware_, lst_);
}

void frm_List_Usulan::keyPressEvent(QKeyEvent *event)
{
    // Esc closes no window of the program; "&Keluar" does.
    if (event->key() == Qt::Key_Escape) {
        // QDialog's own handling of Esc would reject and close the dialog; accepting the event and
        // returning first stops that.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

std::optional<std::int64_t> frm_List_Usulan::selectedId() const
{
    return selectedKey(lst_);
}

void frm_List_Usulan::tbHardware_ButtonClick(const QString &key)
{
    if (key == QLatin1String("tbTambah")) {
        // refresh follows so the list shows whatever the wizard left in the table.
        showWindowModal(QStringLiteral("frmWizard1"), this);
        refresh();
    } else if (key == QLatin1String("tbEdit")) {
        // Edit, delete and print all need a selected proposal; with none the click does nothing.
        if (!selectedId())
            return;
        {
            // The inner block ends the FlagScope before refresh runs, so it spans only the time
            // the edit window is open.
            FlagScope editing(entryState().EditMode);
            entryState().UsulanBaru = false;
            showWindowModal(QStringLiteral("frmEdit"), this);
        }
        refresh();
    } else if (key == QLatin1String("tbHapus")) {
        if (!selectedId())
            return;
        deleteSelected();
        // refresh runs even when the delete was declined or found no row, re-reading the list
        // either way.
        refresh();
    } else if (key == QLatin1String("tbRefresh")) {
        refresh();
    } else if (key == QLatin1String("tbReportDEGEST")) {
        if (!selectedId())
            return;
        showWindowModal(QStringLiteral("rptRAVO2"), this);
    } else if (key == QLatin1String("tbKeluar")) {
        accept();
    }
}

void frm_List_Usulan::refresh()
{
    // Order matters: striping needs the rows, and totals reads the raw amount texts into amounts_
    // before formatAmounts overwrites those same texts from amounts_; swapped, totals would parse
    // formatted text.
    fill();
    WarnaBarisListView(this, lst_, kStripe1, kStripe2);
    totals();
    formatAmounts();
    showInstitution();
}

void frm_List_Usulan::fill()
{
    IsiListView(QStringLiteral("SELECT * FROM listUsulan"), lst_);
    const bool any = lst_->topLevelItemCount() > 0;
    // Edit, Hapus and Cetak are usable only while the list has a row; the other buttons are left
    // as they are.
    for (int position : kRowButtons)
        tbHardware_->setButtonEnabled(position, any);
    // As the design's list, the top row starts selected.
    if (any)
        lst_->setCurrentItem(lst_->topLevelItem(0));
}

void frm_List_Usulan::totals()
{
    const int count = lst_->topLevelItemCount();
    lbl_[1]->setText(QString::number(count));
    // Read once for the totals and the cells.
    amounts_.assign(static_cast<std::size_t>(count), {});
    // Exact sums, wide enough that no number of proposals overflows them; a
    // missing amount counts as none.
    i128 sums[3] = {0, 0, 0};
    for (int row = 0; row < count; ++row) {
        const QTreeWidgetItem *item = lst_->topLevelItem(row);
        auto &amounts = amounts_[static_cast<std::size_t>(row)];
        for (int i = 0; i < 3; ++i) {
            amounts[static_cast<std::size_t>(i)] = storedAmount(item->text(kAmountColumns[i]));
            // Example: a loan cell "1500000" parses to 15000000000 ten-thousandths and adds that;
            // an empty cell adds 0.
            sums[i] += amounts[static_cast<std::size_t>(i)].value_or(0);
        }
    }
    const QString decimal = decimalSeparator();
    for (int i = 0; i < 3; ++i) {
        // Each total goes through the hidden box because FormatUSD works on a box; the sum
        // 15000000000 is written as "1500000", FormatUSD rewrites it in place, and the label takes
        // the result.
        txtKU_->setText(regionalAmountText(sums[i], decimal));
        // A total beyond the currency range stays as its plain digits.
        FormatUSD(txtKU_);
        lbl_[static_cast<std::size_t>(2 + i)]->setText(txtKU_->text());
    }
}

void frm_List_Usulan::formatAmounts()
{
    // Taken out of the list while they change, so that the view is told once.
    QTreeWidgetItem *current = lst_->currentItem();
    QList<QTreeWidgetItem *> items = lst_->invisibleRootItem()->takeChildren();
    const QString decimal = decimalSeparator();
    const QString none = QStringLiteral("-");
    // Stops at the shorter of the rows and amounts_, which match when totals has just run on the
    // same rows.
    for (qsizetype row = 0; row < items.size() && row < static_cast<qsizetype>(amounts_.size()); ++row) {
        QTreeWidgetItem *item = items[row];
        for (int i = 0; i < 3; ++i) {
            const int column = kAmountColumns[i];
            const std::optional<std::int64_t> amount = amounts_[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)];
            // A proposal whose amounts were never saved shows them as none.
            if (!amount || *amount == 0) {
                item->setText(column, none);
                continue;
            }
            // Formatted as FormatUSD formats txtFormatCurr, without passing
            // through the box: each change of a box's text costs more than
            // the formatting itself. Where FormatUSD would fail the amount
            // stays as the box would have held it.
            const std::optional<QString> usd = usdText(*amount);
            item->setText(column, usd ? *usd : regionalAmountText(*amount, decimal));
        }
    }
    // Taking the rows out clears the current item, so the one kept before is set again once they
    // are back.
    lst_->addTopLevelItems(items);
    if (current)
        lst_->setCurrentItem(current);
}

void frm_List_Usulan::showInstitution()
{
    db::Recordset rs(KoneksiData);
    // The first row's columns 1 to 3 are read as kind, name and district; column 0 is not used.
    rs.open("zCekInstansi", {}, db::CursorType::Keyset, db::LockType::Optimistic);
    std::optional<std::array<QString, 3>> registration;
    if (!rs.eof())
        registration = std::array<QString, 3>{QString::fromStdString(rs.value(1)), QString::fromStdString(rs.value(2)),
                                              QString::fromStdString(rs.value(3))};
    rs.close();
    lbl_[0]->setText(institutionText(registration));
}

void frm_List_Usulan::deleteSelected()
{
    // tbHardware_ButtonClick returns before this when nothing is selected, so id holds a value for
    // the find below; it is read before the question, so the row asked about is the row deleted.
    const std::optional<std::int64_t> id = selectedId();
    // Only a vbYes answer goes on; any other leaves the table untouched.
    if (XMsgBox(QStringLiteral("Apakah Anda yakin untuk menghapus data ini?"), 36, QStringLiteral("RAVO")) != vbYes)
        return;
    db::Recordset rs(KoneksiData);
    rs.open("tUsulan", {}, db::CursorType::Keyset, db::LockType::Optimistic);
    if (!rs.find("idUsulan", *id)) {
        // Gone already (deleted elsewhere): nothing to delete, no success.
        rs.close();
        XMsgBox(QStringLiteral("Data tidak ditemukan."), 48, QStringLiteral("RAVO"));
        return;
    }
    // Removes the row the find moved to.
    rs.deleteCurrent();
    rs.close();
    XMsgBox(QStringLiteral("Data ini telah berhasil dihapus."), 64, QStringLiteral("Hapus Data"));
}

} // namespace ravo
