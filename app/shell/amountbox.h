#pragma once
// The amount boxes of the entry windows: whole numbers shown with the
// regional settings' grouping and negative form, re-formatted on every change
// (text set by code included) with the caret put at the end; and the sums of
// amounts, where a box that holds no number counts zero and an overflow is
// reported instead of wrapping.

#include "platform/db/db.h"
#include "platform/nls/nls.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

class QLineEdit;
class QWidget;

namespace ravo {

class TextBox;

// An amount in ten-thousandths (the currency type's scale) read from its text
// under the regional settings: grouping separators, a decimal part, and the
// negative forms of the settings ("-1,234", "(1,234)", "1,234-"). Nothing when
// the text holds no amount.
std::optional<std::int64_t> readAmount(const QString &text);
std::optional<std::int64_t> readAmount(const QString &text, const nls::NumberSettings &settings);

// The amount (ten-thousandths) as a whole number with the settings' grouping
// and negative form; half a unit is rounded away from zero, except at the
// ends of the currency range, which show their whole part.
QString formatWholeAmount(std::int64_t scaled);
QString formatWholeAmount(std::int64_t scaled, const nls::NumberSettings &settings);

// Sums of many amounts (ten-thousandths) that may leave the currency range:
// a child list may hold any number of rows of the largest amount.
__extension__ typedef __int128 WideAmount;

// As readAmount, also for a whole amount beyond the currency range.
std::optional<WideAmount> readWideAmount(const QString &text, const nls::NumberSettings &settings);

// As formatWholeAmount, for a wide amount.
QString formatWideAmount(WideAmount scaled);
QString formatWideAmount(WideAmount scaled, const nls::NumberSettings &settings);

// The sum of amounts (ten-thousandths) without overflow; a text without an
// amount counts zero.
WideAmount wideAmountSum(const QStringList &texts);

// The regional settings' decimal separator.
QString decimalSeparator();

// An amount as the user writes one, in dollars and cents: read as readAmount
// reads it, but nothing for a text with more than two decimal digits, which
// stands for no amount a user means ("250,000" where the comma is the decimal
// separator was meant as 250 thousand).
std::optional<std::int64_t> readTypedAmount(const QString &text);

// The amount of a text of figures: nothing but the digits 0-9, the regional
// settings' group separator and at most one decimal separator, read as
// readTypedAmount reads it; nothing for any other text (a sign, a letter, a
// digit of another script) or one beyond the currency range.
std::optional<std::int64_t> readFigures(const QString &text);

// A paste of pasted between before and after (what the box keeps on either
// side) as a box of figures takes it: trimmed, any kind of space read as the
// group separator where the settings group with a space; the box's whole text
// must then read as figures (readFigures), and every group separator of the
// paste must stand where the box would write one in that text, the paste's
// figures grouped as the box groups them (plain figures go anywhere). The
// text to insert; nothing when the paste is refused whole.
std::optional<QString> pastedFigures(const QString &before, const QString &pasted, const QString &after);

// The regional settings' group separator.
QString groupSeparator();

// The digits 0-9: the figures of an amount (digits of other scripts are none).
inline bool isFigure(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The text the rule writes back for a box's text: the amount as a whole
// number; nothing when the text holds no amount (the box keeps it).
std::optional<QString> wholeAmountText(const QString &text);

// The sum of amounts (ten-thousandths); a text without an amount
// (readTypedAmount) counts zero. Nothing when the sum leaves the currency
// range.
std::optional<std::int64_t> amountSum(const QStringList &texts);

// A whole number typed with grouping separators ("1,2" becomes "12"), as the
// database of the design stored it; nothing when what is left is no whole
// number of at most 18 digits.
std::optional<QString> wholeNumberText(const QString &text);

// Makes the box an amount box: typing takes only "0123456789," (HanyaAngka)
// and the regional settings' decimal separator, up to limit characters (0 for
// none); a paste is taken as the box of figures takes it (pasteInto), the
// limit holding for the text as formatted; every change of its text
// re-formats it as a whole amount. The caret keeps its place among the
// figures through a change the user makes (the same figures to its right);
// after text set by code it stands at the end. Once the
// decimal separator is typed, the text stays as typed until the focus leaves
// the box or settleTypedAmount runs, and is then rounded to a whole amount;
// typed decimals beyond the cents stay as typed (readTypedAmount).
void useAmountRule(TextBox *box, int limit);

// Applies the rule to the amount box still holding typed decimals, if any:
// a handler reached without the focus leaving the box (an access key, a
// toolbar button) reads the amount as the box will show it.
void settleTypedAmount();

// Writes value (what the window makes of box's text) into column of rs. The
// text of an amount box must read as an amount (readTypedAmount), else the
// write is refused as a text that is no amount is refused, and nothing is
// written.
void setColumnFromBox(db::Recordset &rs, int column, const QWidget *box, const QString &value);

// Keeps total showing the sum of the boxes (formatted as a whole amount) on
// every change of any of them; an overflowing sum empties it.
void useRowTotal(const std::vector<TextBox *> &boxes, QLineEdit *total);

// True when box is a row total whose sum left the currency range when last
// worked out.
bool rowTotalOverflows(const QWidget *box);

} // namespace ravo
