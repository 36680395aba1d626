#pragma once
// What the proposal's totals still leave for a new row of a child list, and
// the limit checks of the row's amounts against it. The figures are read once,
// when the dialog loads, from its opener (the edit form, or step II of the
// wizard) as its screen shows them: totals typed but not saved count, rows as
// the list's last refresh shows them, and a text that holds no amount (or a
// missing opener) counts zero, so the dialog always opens. An amount box is
// read as its save reads it (readTypedAmount): a text the save refuses holds
// no amount.

#include "app/shell/amountbox.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;
class QWidget;

namespace ravo {

class DetailDialog;
struct DetailMember;

class AvailableFunds {
public:
    struct Kind {
        QStringList totals; // the opener's total boxes, summed: {"txt(10)"}
        int subItem = 0;    // the list's sub-item taken by each row
        QLineEdit *info = nullptr;   // shows what is left
        QLineEdit *amount = nullptr; // the new row's amount of this kind
    };

    // Reads the opener chosen by EditMode (wizardWindow in the wizard) and
    // shows each kind's figure in its box, in the regional settings' form.
    AvailableFunds(const QString &wizardWindow, const QString &list, std::vector<Kind> kinds);

    // The first kind, in the given order, whose amount is above what is
    // left; an amount equal to it passes. An amount box holding no amount is
    // left to the write, which refuses it.
    std::optional<std::size_t> firstExceeded() const;

    // The loan, grant and counterpart checks of the financing value and
    // location dialogs: the message of the first failing one (names: "Pinjaman",
    // "Hibah", "Dana Pendamping"), and false.
    bool checkEach(const QStringList &names) const;

private:
    std::vector<Kind> kinds_;
    std::vector<WideAmount> available_;
};

// The panel "Pembiayaan yang dapat digunakan:" along the dialog's left side
// (Picture2), heading lbl(0), and for each caption lblInfo(i) over the locked
// box txtInfo(i) that shows a figure; returns the boxes.
std::vector<QLineEdit *> fundsPanel(DetailDialog &dialog, const QStringList &captions);

// The row's amount boxes first to last - 1 and its total in box last, one
// under the other from top down, each with its caption lbl(i): amount boxes
// starting at "0", the total locked and kept as their sum, and the tab order
// running down through them from the control after.
void amountRows(DetailDialog &dialog, int first, int last, const QStringList &captions, int top, QWidget *after);

// The row's executing agency: caption lbl(2) and the combo
// cboInstansiPelaksana at the top of the body, its choice written into box 2.
QComboBox *agencyPick(DetailDialog &dialog);
// Fills the combo with the agencies of the row's proposal, for the load.
void loadAgencies(DetailDialog &dialog);

// Gives a member the panel and its figures, computed at the end of the
// member's load from the opener's list (member.list):
// - by kind (financing values, locations): loan, grant and counterpart each
//   from its own total, txt(10) to txt(12), and sub-items firstAmount to
//   firstAmount + 2, checked against the boxes of the same indexes;
// - overall (disbursement plan): the three totals together against
//   sub-item totalBox of the list, checked against the row's total box.
void useFundsByKind(DetailMember &member, int firstAmount);
void useOverallFunds(DetailMember &member, int totalBox);

} // namespace ravo
