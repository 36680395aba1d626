#include "app/shell/amountbox.h"

#include "app/shell/textbox.h"
#include "app/shell/validasi.h"
#include "platform/db/convert.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <limits>

namespace ravo {

namespace {

constexpr std::int64_t kScale = 10000;

QString fromUtf8(const std::string &s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// True when the settings write a group separator with count figures to its
// right (group sizes from the right, the last one repeating).
bool groupEndsAt(qsizetype count, const nls::NumberSettings &s)
{
    qsizetype at = 0;
    for (std::size_t i = 0; !s.grouping.empty() && s.grouping[std::min(i, s.grouping.size() - 1)] > 0 && at < count;
         ++i)
        at += s.grouping[std::min(i, s.grouping.size() - 1)];
    return count > 0 && at == count;
}

// Digits with the group separator inserted where the settings write one.
QString grouped(const QString &digits, const nls::NumberSettings &s)
{
    const QString separator = fromUtf8(s.groupSeparator);
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && groupEndsAt(digits.size() - i, s))
            out += separator;
        out += digits.at(i);
    }
    return out;
}

QString negativeForm(const QString &number, const nls::NumberSettings &s)
{
    const QString sign = fromUtf8(s.negativeSign);
    switch (s.negativeNumber) {
    case 0: return QLatin1Char('(') + number + QLatin1Char(')');
    case 2: return sign + QLatin1Char(' ') + number;
    case 3: return number + sign;
    case 4: return number + QLatin1Char(' ') + sign;
    default: return sign + number;
    }
}

} // namespace

std::optional<std::int64_t> readAmount(const QString &text)
{
    return readAmount(text, nls::userNumberSettings());
}

namespace {

// Takes the settings' negative form off the text (trimmed); true when it had one.
bool takeNegative(QString &t, const nls::NumberSettings &settings)
{
    t = t.trimmed();
    const QString sign = fromUtf8(settings.negativeSign);
    if (t.size() > 2 && t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        t = t.mid(1, t.size() - 2).trimmed();
        return true;
    }
    if (!sign.isEmpty() && t.size() > sign.size() && t.startsWith(sign)) {
        t = t.mid(sign.size()).trimmed();
        return true;
    }
    if (!sign.isEmpty() && t.size() > sign.size() && t.endsWith(sign)) {
        t.chop(sign.size());
        t = t.trimmed();
        return true;
    }
    return false;
}

} // namespace

std::optional<std::int64_t> readAmount(const QString &text, const nls::NumberSettings &settings)
{
    QString t = text;
    const bool negative = takeNegative(t, settings);
    if (negative && (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))))
        return std::nullopt;
    const db::NumberSeparators seps{settings.groupSeparator, settings.decimalSeparator};
    const auto value = db::parseCurrency(t.toStdString(), seps);
    if (!value)
        return std::nullopt;
    if (!negative)
        return value;
    if (*value == std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return -*value;
}

std::optional<WideAmount> readWideAmount(const QString &text, const nls::NumberSettings &settings)
{
    if (const auto value = readAmount(text, settings))
        return *value;
    // Beyond the currency range only a whole amount is read: sums of many
    // amounts, as a list's totals show them.
    QString t = text;
    const bool negative = takeNegative(t, settings);
    const QString group = fromUtf8(settings.groupSeparator);
    if (!group.isEmpty())
        t.remove(group);
    if (t.isEmpty() || t.size() > 24)
        return std::nullopt;
    WideAmount whole = 0;
    for (QChar c : std::as_const(t)) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        whole = whole * 10 + (c.unicode() - u'0');
    }
    return (negative ? -whole : whole) * kScale;
}

QString formatWholeAmount(std::int64_t scaled)
{
    return formatWholeAmount(scaled, nls::userNumberSettings());
}

QString formatWholeAmount(std::int64_t scaled, const nls::NumberSettings &settings)
{
    // Rounded away from zero, but never out of the currency range: the end of
    // the range shows its whole part, so that what is shown can be stored.
    constexpr std::int64_t kLargestWhole = std::numeric_limits<std::int64_t>::max() / kScale * kScale;
    if (scaled > kLargestWhole || scaled < -kLargestWhole)
        return formatWideAmount(scaled < 0 ? -kLargestWhole : kLargestWhole, settings);
    return formatWideAmount(scaled, settings);
}

QString formatWideAmount(WideAmount scaled)
{
    return formatWideAmount(scaled, nls::userNumberSettings());
}

QString formatWideAmount(WideAmount scaled, const nls::NumberSettings &settings)
{
    __extension__ typedef unsigned __int128 Magnitude;
    const bool negative = scaled < 0;
    // Magnitude without overflow for the most negative value.
    const Magnitude magnitude = negative ? 0 - static_cast<Magnitude>(scaled) : static_cast<Magnitude>(scaled);
    Magnitude whole = magnitude / kScale;
    if (magnitude % kScale >= kScale / 2)
        ++whole;
    QString digits;
    do {
        digits.prepend(QChar(u'0' + static_cast<int>(whole % 10)));
        whole /= 10;
    } while (whole != 0);
    const QString number = grouped(digits, settings);
    return negative && digits != QLatin1String("0") ? negativeForm(number, settings) : number;
}

QString decimalSeparator()
{
    return fromUtf8(nls::userNumberSettings().decimalSeparator);
}

namespace {

// Cents: the most decimal digits an amount of dollars has.
constexpr qsizetype kMostDecimals = 2;

// The digits after the decimal separator, up to the first that is none.
qsizetype decimalDigits(QStringView text, const QString &decimal)
{
    const qsizetype at = decimal.isEmpty() ? -1 : text.indexOf(decimal);
    if (at < 0)
        return 0;
    qsizetype n = 0;
    for (qsizetype i = at + decimal.size(); i < text.size() && isFigure(text.at(i)); ++i)
        ++n;
    return n;
}

bool isSpaceSeparator(QChar c)
{
    return c == u' ' || c == u'\u00A0' || c == u'\u202F';
}

std::optional<std::int64_t> readTypedAmount(const QString &text, const nls::NumberSettings &settings)
{
    if (decimalDigits(text, fromUtf8(settings.decimalSeparator)) > kMostDecimals)
        return std::nullopt;
    return readAmount(text, settings);
}

} // namespace

std::optional<std::int64_t> readTypedAmount(const QString &text)
{
    return readTypedAmount(text, nls::userNumberSettings());
}

namespace {

// As readFigures, under the given settings.
std::optional<std::int64_t> readFigures(const QString &text, const nls::NumberSettings &settings)
{
    const QString decimal = fromUtf8(settings.decimalSeparator);
    const QString group = fromUtf8(settings.groupSeparator);
    const QStringView view(text);
    int decimals = 0;
    for (qsizetype i = 0; i < view.size();) {
        if (isFigure(view.at(i))) {
            ++i;
        } else if (!decimal.isEmpty() && view.mid(i).startsWith(decimal)) {
            if (++decimals > 1)
                return std::nullopt;
            i += decimal.size();
        } else if (!group.isEmpty() && view.mid(i).startsWith(group)) {
            i += group.size();
        } else {
            return std::nullopt;
        }
    }
    return readTypedAmount(text, settings);
}

} // namespace

std::optional<std::int64_t> readFigures(const QString &text)
{
    return readFigures(text, nls::userNumberSettings());
}

QString groupSeparator()
{
    return fromUtf8(nls::userNumberSettings().groupSeparator);
}

namespace {

// The paste's group separators judged in the box's whole text: the box
// rewrites its own separators, so only those of the paste count, and they must
// stand where the box writes one, between figures; a paste that groups at all
// must group its own figures as the box does.
bool groupedAsTheBoxWrites(const QString &before, const QString &pasted, const QString &after,
                           const nls::NumberSettings &s)
{
    const QString group = fromUtf8(s.groupSeparator);
    const QString decimal = fromUtf8(s.decimalSeparator);
    if (group.isEmpty() || !pasted.contains(group))
        return true;
    // The whole text as figures and the paste's own separators.
    struct Piece {
        bool figure;
        bool pasted;
    };
    std::vector<Piece> pieces;
    bool inDecimals = false;
    qsizetype wholeFigures = 0;
    const auto walk = [&](const QString &part, bool fromPaste) {
        for (qsizetype i = 0; i < part.size();) {
            if (isFigure(part.at(i))) {
                if (!inDecimals) {
                    pieces.push_back({true, fromPaste});
                    ++wholeFigures;
                }
                ++i;
            } else if (!decimal.isEmpty() && QStringView(part).mid(i).startsWith(decimal)) {
                inDecimals = true;
                i += decimal.size();
            } else if (QStringView(part).mid(i).startsWith(group)) {
                if (fromPaste) {
                    if (inDecimals)
                        return false;
                    pieces.push_back({false, true});
                }
                i += group.size();
            } else {
                ++i;
            }
        }
        return true;
    };
    if (!walk(before, false) || !walk(pasted, true) || !walk(after, false))
        return false;
    qsizetype left = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece &p = pieces[i];
        if (p.figure) {
            ++left;
            // Between two figures of the paste where the box writes a
            // separator, the paste has one.
            const bool nextPasted = i + 1 < pieces.size() && pieces[i + 1].figure && pieces[i + 1].pasted;
            if (p.pasted && nextPasted && groupEndsAt(wholeFigures - left, s))
                return false;
            continue;
        }
        const bool afterFigure = i > 0 && pieces[i - 1].figure;
        if (!afterFigure || !groupEndsAt(wholeFigures - left, s))
            return false;
    }
    return true;
}

} // namespace

std::optional<QString> pastedFigures(const QString &before, const QString &pasted, const QString &after)
{
    const nls::NumberSettings settings = nls::userNumberSettings();
    const QString group = fromUtf8(settings.groupSeparator);
    QString text = pasted.trimmed();
    // Other programs write a space-grouped amount with whichever space they have.
    if (group.size() == 1 && isSpaceSeparator(group.at(0)))
        for (QChar &c : text)
            if (isSpaceSeparator(c))
                c = group.at(0);
    // A separator anywhere else may stand for a decimal separator of other
    // settings ("1,5" meant as one and a half): the text means no one amount.
    if (text.isEmpty() || !readFigures(before + text + after, settings) ||
        !groupedAsTheBoxWrites(before, text, after, settings))
        return std::nullopt;
    return text;
}

namespace {

// The figures of text to the right of position.
int figuresAfter(QStringView text, int position)
{
    const QStringView right = text.mid(std::clamp<qsizetype>(position, 0, text.size()));
    return static_cast<int>(std::count_if(right.begin(), right.end(), isFigure));
}

// The position in text with figures figures to its right, the first such
// from the left (next to the figure before it); the end for 0.
int positionBeforeFigures(QStringView text, int figures)
{
    int seen = 0;
    int at = static_cast<int>(text.size());
    for (int i = at - 1; i >= 0 && seen < figures; --i) {
        if (!isFigure(text.at(i)))
            continue;
        ++seen;
        at = i;
    }
    if (figures > 0)
        while (at > 0 && !isFigure(text.at(at - 1)))
            --at;
    return at;
}

// The group separators the box writes itself mean nothing once a figure
// beside them is gone: one with no figure before it ("1,500" without its 1),
// a second in a row, or one ending the whole part would make the text no
// amount, so they go before it is read.
QString withoutStraySeparators(const QString &text, const nls::NumberSettings &s)
{
    const QString group = fromUtf8(s.groupSeparator);
    const QString decimal = fromUtf8(s.decimalSeparator);
    if (group.isEmpty() || !text.contains(group))
        return text;
    QString out;
    bool figureBefore = false;
    for (qsizetype i = 0; i < text.size();) {
        const QStringView rest = QStringView(text).mid(i);
        if (!decimal.isEmpty() && rest.startsWith(decimal)) {
            out += text.mid(i);
            break;
        }
        if (rest.startsWith(group)) {
            qsizetype next = i + group.size();
            const bool figureAfter = next < text.size() && isFigure(text.at(next));
            if (figureBefore && figureAfter)
                out += group;
            figureBefore = false;
            i = next;
            continue;
        }
        if (!isFigure(text.at(i)))
            return text; // not a text of figures: read as it is
        out += text.at(i);
        figureBefore = true;
        ++i;
    }
    return out;
}

} // namespace

std::optional<QString> wholeAmountText(const QString &text)
{
    const nls::NumberSettings settings = nls::userNumberSettings();
    const auto value = readAmount(text, settings);
    if (!value)
        return std::nullopt;
    return formatWholeAmount(*value, settings);
}

std::optional<std::int64_t> amountSum(const QStringList &texts)
{
    const nls::NumberSettings settings = nls::userNumberSettings();
    std::int64_t sum = 0;
    for (const QString &t : texts) {
        const std::int64_t v = readTypedAmount(t, settings).value_or(0);
        if (__builtin_add_overflow(sum, v, &sum))
            return std::nullopt;
    }
    return sum;
}

WideAmount wideAmountSum(const QStringList &texts)
{
    const nls::NumberSettings settings = nls::userNumberSettings();
    WideAmount sum = 0;
    for (const QString &t : texts)
        sum += readWideAmount(t, settings).value_or(0);
    return sum;
}

std::optional<QString> wholeNumberText(const QString &text)
{
    const QString group = fromUtf8(nls::userNumberSettings().groupSeparator);
    QString digits = text.trimmed();
    if (!group.isEmpty())
        digits.remove(group);
    digits.remove(QLatin1Char(','));
    if (digits.isEmpty() || digits.size() > 18)
        return std::nullopt;
    for (QChar c : std::as_const(digits))
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return digits;
}

namespace {

constexpr char kAmountBoxProperty[] = "ravoAmountBox";

// The typed characters an amount box takes: the design's digits and comma,
// and the decimal separator of the settings, so that decimals can be typed
// where it is a point.
void amountKeyRule(std::int16_t &keyAscii)
{
    const QString decimal = decimalSeparator();
    if (decimal.size() == 1 && keyAscii == static_cast<std::int16_t>(decimal.at(0).unicode()))
        return;
    HanyaAngka(keyAscii);
}

// The text of figures a box shows while the user is at work in it: the whole
// part grouped as the box groups it, stray group separators gone and the
// zeros in front kept (a first figure deleted must not take the zeros after
// it, nor those the user is about to type a figure before); the decimals as
// typed. Nothing for a text that is no text of figures.
std::optional<QString> editingText(const QString &text, const nls::NumberSettings &s)
{
    const QString decimal = fromUtf8(s.decimalSeparator);
    const QString group = fromUtf8(s.groupSeparator);
    const qsizetype at = decimal.isEmpty() ? -1 : text.indexOf(decimal);
    const QStringView whole = at < 0 ? QStringView(text) : QStringView(text).left(at);
    QString digits;
    for (qsizetype i = 0; i < whole.size();) {
        if (isFigure(whole.at(i))) {
            digits += whole.at(i++);
        } else if (!group.isEmpty() && whole.mid(i).startsWith(group)) {
            i += group.size();
        } else {
            return std::nullopt;
        }
    }
    if (at < 0)
        return grouped(digits, s);
    const QStringView decimals = QStringView(text).mid(at + decimal.size());
    if (!std::all_of(decimals.begin(), decimals.end(), isFigure))
        return std::nullopt;
    return grouped(digits, s) + decimal + decimals.toString();
}

// The text a box settles to: the amount rounded to a whole one; a text of
// no amount as it is, and so, when the user typed it, one of more decimals
// than cents (for the save to refuse).
QString settledText(const QString &text, const nls::NumberSettings &s, bool typed)
{
    const QString figures = withoutStraySeparators(text, s);
    if (const auto amount = typed ? readTypedAmount(figures, s) : readAmount(figures, s))
        return formatWholeAmount(*amount, s);
    return text;
}

// An amount box: the rule applied on every change. While the user is at
// work in the box, it shows what editingText makes of the text: decimals
// wait as typed, and zeros a deletion brought to the front stay; both are
// settled once the focus leaves the box or a handler of the window runs
// (settleTypedAmount).
class AmountRule : public QObject {
public:
    explicit AmountRule(TextBox *box) : QObject(box), box_(box)
    {
        box->installEventFilter(this);
        QObject::connect(box, &QLineEdit::textChanged, this, [this] { changed(); });
        changed();
    }

    // The text settled (typed: by the user); the caret at the end.
    void settle(bool typed)
    {
        if (pending() == this)
            pending() = nullptr;
        const QString text = box_->text();
        const QString settled = settledText(text, nls::userNumberSettings(), typed);
        if (settled != text)
            setText(settled);
        box_->setCursorPosition(static_cast<int>(box_->text().size()));
    }

    // The rule of the one box whose text is still to settle; only the
    // focused box can have one.
    static QPointer<AmountRule> &pending()
    {
        static QPointer<AmountRule> rule;
        return rule;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Another window or a popup (the box's own menu) taking the focus is
        // no end of the typing.
        if (event->type() == QEvent::FocusOut && pending() == this) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                settle(true);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void setText(const QString &text)
    {
        formatting_ = true;
        box_->setTextByCode(text); // its own change finds the text formatted
        formatting_ = false;
    }

    void changed()
    {
        if (formatting_)
            return;
        if (!box_->editing()) {
            // Text set by code: settled at once.
            settle(false);
            return;
        }
        const nls::NumberSettings settings = nls::userNumberSettings();
        const QString text = box_->text();
        // An undone or redone edit brings back the text as it was, to settle
        // as it would have.
        if (!box_->restoring()) {
            const QString decimal = fromUtf8(settings.decimalSeparator);
            // Decimals pasted into a whole amount are read at once; typed, or
            // corrected in a box that holds them, they wait as typed.
            const bool waits = box_->typing() || pending() == this ||
                               (!decimal.isEmpty() && box_->textBeforeEdit().contains(decimal));
            const std::optional<QString> shown =
                !waits && !decimal.isEmpty() && text.contains(decimal)
                    ? std::optional<QString>(settledText(text, settings, true))
                    : editingText(text, settings);
            if (shown && *shown != text) {
                // The user's next key goes where the caret stood among the figures.
                const int figures = figuresAfter(text, box_->cursorPosition());
                setText(*shown);
                box_->setCursorPosition(positionBeforeFigures(*shown, figures));
            }
        }
        const QString now = box_->text();
        if (settledText(now, settings, true) == now) {
            if (pending() == this)
                pending() = nullptr;
            return;
        }
        if (pending() && pending() != this)
            settleTypedAmount();
        pending() = this;
    }

    TextBox *box_;
    bool formatting_ = false;
};

} // namespace

void useAmountRule(TextBox *box, int limit)
{
    box->setProperty(kAmountBoxProperty, true);
    box->setKeyRule(amountKeyRule);
    box->setLimit(limit);
    box->setAlignment(Qt::AlignRight);
    box->setShownAs(wholeAmountText);
    new AmountRule(box);
}

void settleTypedAmount()
{
    if (AmountRule *rule = AmountRule::pending())
        rule->settle(true);
}

void setColumnFromBox(db::Recordset &rs, int column, const QWidget *box, const QString &value)
{
    if (box && box->property(kAmountBoxProperty).toBool()) {
        const QString text = static_cast<const QLineEdit *>(box)->text();
        if (!readTypedAmount(text))
            throw db::notAnAmount(text.toStdString(), rs.fieldName(column));
    }
    rs.setValue(column, value.toStdString());
}

namespace {

constexpr char kOverflowProperty[] = "ravoSumOverflows";

} // namespace

void useRowTotal(const std::vector<TextBox *> &boxes, QLineEdit *total)
{
    auto update = [boxes, total] {
        QStringList texts;
        for (const TextBox *b : boxes)
            texts << b->text();
        const auto sum = amountSum(texts);
        total->setProperty(kOverflowProperty, !sum);
        total->setText(sum ? formatWholeAmount(*sum) : QString());
    };
    for (TextBox *b : boxes)
        QObject::connect(b, &QLineEdit::textChanged, total, update);
    update();
}

bool rowTotalOverflows(const QWidget *box)
{
    return box && box->property(kOverflowProperty).toBool();
}

} // namespace ravo
