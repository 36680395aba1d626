/*
 * Works out, for each kind of funding, what the opener's typed totals still leave after the rows
 * already in its list, shows each figure in a locked box on a side panel, and stops a save whose
 * amount goes above it. fundsPanel places the panel during the member's build. useFunds wraps the
 * member's build, afterLoad and checks so that one shared FundsState carries the panel's boxes
 * from the build to an AvailableFunds made after the member's own load, and the checks then read
 * that object. The figures are fixed when that object is made, and firstExceeded compares against
 * the stored figures. amountRows, agencyPick and loadAgencies lay out the row's own amount boxes
 * and agency combo.
 */
#include "app/details/availablefunds.h"

#include "app/details/detaildialog.h"
#include "app/shell/designer.h"
#include "app/shell/headerband.h"
#include "app/shell/modload.h"
#include "app/shell/msgbox.h"
#include "app/shell/textbox.h"
#include "app/shell/opener.h"

#include "app/shell/validasi.h"
#include "platform/gdi/color.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLabel>

#include <functional>
#include <memory>
#include <QTreeWidget>

namespace ravo {

// Each kind adds exactly one entry to available_, in the kinds' order, so available_[i] always
// belongs to kinds_[i]. Example: totals of 1000 and list rows holding 300 and 200 in the kind's
// sub-item give 500.
AvailableFunds::AvailableFunds(const QString &wizardWindow, const QString &list, std::vector<Kind> kinds)
    : kinds_(std::move(kinds))
{
    // A null list leaves taken empty for every kind, so each figure is its totals alone.
    const QTreeWidget *rows = openerList(wizardWindow, list);
    for (const Kind &k : kinds_) {
        // The totals are amount boxes, read as their save reads them.
        WideAmount totals = 0;
        for (const QString &box : k.totals)
            totals += readTypedAmount(openerText(wizardWindow, box).value_or(QString())).value_or(0);
        QStringList taken;
        if (rows)
            for (int r = 0; r < rows->topLevelItemCount(); ++r)
                taken << rows->topLevelItem(r)->text(k.subItem);
        // Nothing stops the figure from going below zero when the rows already take more than the
        // totals; any positive amount then exceeds it.
        available_.push_back(totals - wideAmountSum(taken));
        k.info->setText(formatWideAmount(available_.back()));
    }
}

// Kinds are scanned in their order and the first over its figure is returned. Example: with 500
// left, 500 passes and 500.01 fails; an unreadable amount is skipped.
std::optional<std::size_t> AvailableFunds::firstExceeded() const
{
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
        const auto amount = readTypedAmount(kinds_[i].amount->text());
        if (amount && *amount > available_[i])
            return i;
    }
    return std::nullopt;
}

bool AvailableFunds::checkEach(const QStringList &names) const
{
    const auto failing = firstExceeded();
    if (!failing)
        return true;
    // names is indexed by the failing kind, so it must hold one name per kind in the same order;
    // the limit quoted is the info box's formatted text.
    XMsgBox(QStringLiteral("Nilai %1 harus lebih kecil atau sama dengan USD %2")
                .arg(names.at(static_cast<qsizetype>(*failing)), kinds_[*failing].info->text()),
            16, QStringLiteral("Kesalahan"));
    return false;
}

std::vector<QLineEdit *> fundsPanel(DetailDialog &dialog, const QStringList &captions)
{
    // Width in twips; the height runs from under the header band to the dialog's bottom.
    constexpr int kWidth = 3000;
    const int height = pixelsToTwips(dialog.height()) - ui::kHeaderBandTwips;
    auto *panel = ui::place(new QWidget(&dialog), QStringLiteral("Picture2"), 0, ui::kHeaderBandTwips, kWidth, height);
    QPalette palette = panel->palette();
    // The same fill as the info boxes below, so the boxes blend into the panel.
    palette.setColor(QPalette::Window, QColor(gdi::toQRgb(0xF2F2F2)));
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);

    QLabel *heading = dialog.addLabel(0, QStringLiteral("Pembiayaan yang dapat digunakan:"), 120, 900, 2760, 540);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    std::vector<QLineEdit *> boxes;
    for (int i = 0; i < captions.size(); ++i) {
        // Each caption takes 720 twips: a 285 label, the 315 box under it, then a gap of 120.
        // Example: caption 1 starts at 2280.
        const int top = 1560 + i * 720;
        ui::label(&dialog, QStringLiteral("lblInfo(%1)").arg(i), captions[i], 120, top, 2760, 285);
        QLineEdit *box = ui::textBox(&dialog, QStringLiteral("txtInfo(%1)").arg(i), QStringLiteral("0"), 120,
                                     top + 285, 2760, 315);
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
        // Only shows a figure: the tab order passes it by.
        box->setFocusPolicy(Qt::NoFocus);
        setBackColour(box, 0xF2F2F2);
        QPalette text = box->palette();
        text.setColor(QPalette::Text, QColor(gdi::toQRgb(0x404040)));
        box->setPalette(text);
        boxes.push_back(box);
    }
    return boxes;
}

// Boxes first to last are stacked 420 twips apart; box last is the total, and the rows start at
// top.
void amountRows(DetailDialog &dialog, int first, int last, const QStringList &captions, int top, QWidget *after)
{
    std::vector<TextBox *> amounts;
    for (int i = first; i <= last; ++i) {
        const int rowTop = top + (i - first) * 420;
        dialog.addLabel(i, captions.at(i - first), 3240, rowTop + 30, 1800, 285);
        // The box is cast to TextBox so the amount rule can be put on it.
        auto *box = static_cast<TextBox *>(dialog.box(i, 5100, rowTop, 3600, 315));
        useAmountRule(box, 14);
        box->setText(QStringLiteral("0"));
        // The total box is left out of its own sum.
        if (i < last)
            amounts.push_back(box);
        // The first box follows after in the tab order, and each later box follows the one above
        // it.
        QWidget::setTabOrder(i > first ? dialog.txt(i - 1) : after, box);
    }
    // The total can only change through useRowTotal, which keeps it as the sum of the other boxes.
    dialog.txt(last)->setReadOnly(true);
    useRowTotal(amounts, dialog.txt(last));
}

QComboBox *agencyPick(DetailDialog &dialog)
{
    dialog.addLabel(2, QStringLiteral("Instansi Pelaksana :"), 3240, 990, 1800, 285);
    QComboBox *agency = ui::pickCombo(&dialog, QStringLiteral("cboInstansiPelaksana"), 5100, 960, 3600, 315);
    // activated fires only on a user choice, so the stored agency in box 2, the bound column, is
    // changed only when one is picked.
    QObject::connect(agency, &QComboBox::activated, &dialog,
                     [&dialog, agency] { dialog.txt(2)->setText(agency->currentText()); });
    return agency;
}

void loadAgencies(DetailDialog &dialog)
{
    // The proposal id comes from box 1, so this must run after the load has filled it, as the
    // member's afterLoad does; a text that is not a number binds 0.
    IsiCombo(QStringLiteral("SELECT * FROM tInstansiPelaksana WHERE IDUsulan = ?"),
             dialog.findChild<QComboBox *>(QStringLiteral("cboInstansiPelaksana")), 2,
             {static_cast<std::int64_t>(dialog.txt(1)->text().toLongLong())});
}

namespace {

// The figures live from the member's load to the dialog's end; the build,
// load and checks of one dialog share them.
struct FundsState {
    // The panel's figure boxes, filled by the build and read by the kinds.
    std::vector<QLineEdit *> info;
    // Made by afterLoad; the checks use it.
    std::unique_ptr<AvailableFunds> funds;
};

// Runs the member's own build and load around the panel and its figures.
void useFunds(DetailMember &member, const QStringList &captions,
              std::function<std::vector<AvailableFunds::Kind>(DetailDialog &, const FundsState &)> kinds,
              std::function<bool(DetailDialog &, const FundsState &)> check)
{
    // Shared so the three wrappers below see one state, which lives as long as the member's
    // function objects hold it.
    auto state = std::make_shared<FundsState>();
    // The panel is placed before the member's own controls, and the member's earlier build still
    // runs.
    member.build = [state, captions, build = member.build](DetailDialog &d) {
        state->info = fundsPanel(d, captions);
        if (build)
            build(d);
    };
    // The member's own load runs first, so the figures are read once its boxes and lists hold
    // their loaded values.
    member.afterLoad = [state, kinds, load = member.afterLoad](DetailDialog &d) {
        if (load)
            load(d);
        state->funds = std::make_unique<AvailableFunds>(d.member().wizardOpener, d.member().list, kinds(d, *state));
    };
    // Any checks set on the member before this call are replaced, not run.
    member.checks = [state, check](DetailDialog &d) { return check(d, *state); };
}

} // namespace

// Three kinds, each with its own opener total txt(10 + k), list sub-item and row box firstAmount +
// k. Example: firstAmount 4 checks the loan in box 4 against txt(10) less the list's sub-item 4.
void useFundsByKind(DetailMember &member, int firstAmount)
{
    useFunds(
        member, {QStringLiteral("Pinjaman :"), QStringLiteral("Hibah :"), QStringLiteral("Dana Pendamping :")},
        [firstAmount](DetailDialog &d, const FundsState &s) {
            std::vector<AvailableFunds::Kind> kinds;
            for (int k = 0; k < 3; ++k)
                kinds.push_back({{QStringLiteral("txt(%1)").arg(10 + k)}, firstAmount + k,
                                 s.info.at(static_cast<std::size_t>(k)), d.txt(firstAmount + k)});
            return kinds;
        },
        [](DetailDialog &, const FundsState &s) {
            return s.funds->checkEach({QStringLiteral("Pinjaman"), QStringLiteral("Hibah"),
                                       QStringLiteral("Dana Pendamping")});
        });
}

void useOverallFunds(DetailMember &member, int totalBox)
{
    useFunds(
        member, {QStringLiteral("Total Pembiayaan:")},
        [totalBox](DetailDialog &d, const FundsState &s) {
            // A single kind: the three opener totals summed, against the list's sub-item totalBox
            // and the row's box totalBox.
            return std::vector<AvailableFunds::Kind>{
                {{QStringLiteral("txt(10)"), QStringLiteral("txt(11)"), QStringLiteral("txt(12)")}, totalBox,
                 s.info.front(), d.txt(totalBox)}};
        },
        [totalBox](DetailDialog &d, const FundsState &s) {
            if (!s.funds->firstExceeded())
                return true;
            // The message quotes the row's total and the figure as the panel shows it.
            MsgBox(QStringLiteral("Nilai Total (%1) harus kurang atau sama dengan nilai Total Pembiayaan (%2).")
                       .arg(d.txt(totalBox)->text(), s.info.front()->text()),
                   16, QStringLiteral("RAVO"));
            return false;
        });
}

} // namespace ravo
