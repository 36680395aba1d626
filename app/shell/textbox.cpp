#include "app/shell/textbox.h"

#include "app/shell/amountbox.h"
#include "app/shell/validasi.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <QValidator>

#include <algorithm>
#include <utility>

namespace ravo {

namespace {

class EditRule : public QValidator {
public:
    explicit EditRule(TextBox *box) : QValidator(box), box_(box) {}

    State validate(QString &input, int &pos) const override
    {
        // Pastes and drops are judged before they reach the text (pasteText);
        // undo and redo bring back a text the box held.
        if (box_->typing())
            input = keptEdit(box_->previousText(), input, pos, box_->rules());
        return Acceptable;
    }

private:
    TextBox *box_;
};

bool passes(const std::function<void(std::int16_t &)> &rule, QChar c)
{
    // A character beyond the classic event's 16-bit code is typed as '?'.
    std::int16_t code = c.isSurrogate() ? std::int16_t('?') : static_cast<std::int16_t>(c.unicode());
    rule(code);
    return code != 0;
}

// The first n characters of text (characterCount), never half a pair.
QString firstCharacters(QStringView text, qsizetype n)
{
    qsizetype at = 0;
    for (qsizetype count = 0; count < n && at < text.size(); ++count)
        at += text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate() ? 2 : 1;
    return text.left(at).toString();
}

// The inserted text without halves of pairs, which are no characters.
QString wholeCharacters(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (!c.isSurrogate()) {
            out += c;
        }
    }
    return out;
}

bool hasFigure(QStringView text)
{
    return std::any_of(text.begin(), text.end(), isFigure);
}

// A decimal separator put before figures of the box would turn them into
// decimals, and rounding would drop them.
bool makesFiguresDecimals(QStringView inserted, QStringView after, const QString &decimal)
{
    return !decimal.isEmpty() && inserted.contains(decimal) && hasFigure(after);
}

// What a box holding only "0" keeps of a typed start of an amount: from its
// first figure, or from a decimal separator put after the zero; nothing for
// group separators alone. At most one decimal separator.
QString startOfAmount(const QString &kept, const QString &decimal)
{
    QString k = kept;
    if (!decimal.isEmpty()) {
        const qsizetype first = k.indexOf(decimal);
        if (first >= 0)
            k = k.left(first + decimal.size()) + QString(k.mid(first + decimal.size())).remove(decimal);
    }
    qsizetype start = 0;
    while (start < k.size() && !isFigure(k.at(start)) &&
           (decimal.isEmpty() || !QStringView(k).mid(start).startsWith(decimal)))
        ++start;
    k = k.mid(start);
    if (!decimal.isEmpty() && k.startsWith(decimal))
        k.prepend(QLatin1Char('0'));
    return k;
}

// The figures of the whole part of text (before its decimal separator).
QString wholeFigures(QStringView text, const QString &decimal)
{
    const qsizetype at = decimal.isEmpty() ? -1 : text.indexOf(decimal);
    QString out;
    for (QChar c : at < 0 ? text : text.left(at))
        if (isFigure(c))
            out += c;
    return out;
}

// The zeros in front of the other figures; a figure that is all zeros keeps
// its last one.
qsizetype leadingZeros(QStringView figures)
{
    qsizetype n = 0;
    while (n + 1 < figures.size() && figures.at(n) == u'0')
        ++n;
    return n;
}

qsizetype groupSeparators(QStringView text)
{
    const QString group = groupSeparator();
    return group.isEmpty() ? 0 : text.count(group);
}

// Zeros typed or pasted in front of the figures of an amount add nothing to
// it; only a deletion leaves zeros in front (of the figures the user is about
// to type before them).
QString withoutAddedLeadingZeros(const QString &before, const QString &inserted, const QString &after,
                                 const QString &decimal)
{
    if (!decimal.isEmpty() && before.contains(decimal))
        return inserted;
    const QString b = wholeFigures(before, decimal);
    const QString a = wholeFigures(after, decimal);
    const QString k = wholeFigures(inserted, decimal);
    qsizetype excess = leadingZeros(QString(b + k + a)) - leadingZeros(QString(b + a));
    QString out = inserted;
    for (qsizetype i = 0; excess > 0 && i < out.size();) {
        if (out.at(i) == u'0') {
            out.remove(i, 1);
            --excess;
        } else if (isFigure(out.at(i)) || (!decimal.isEmpty() && QStringView(out).mid(i).startsWith(decimal))) {
            break;
        } else {
            ++i;
        }
    }
    return out;
}

// A box of figures without a rule of its own (a count of months, a year)
// shows what it is given, and holds whole numbers only.
std::optional<QString> shownAsWholeNumber(const QString &text)
{
    const QString decimal = decimalSeparator();
    if (!decimal.isEmpty() && text.contains(decimal))
        return std::nullopt;
    return text;
}

} // namespace

qsizetype characterCount(QStringView text)
{
    qsizetype pairs = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate()) {
            ++pairs;
            ++i;
        }
    return text.size() - pairs;
}

QString keptEdit(const QString &previous, QString edited, int &cursor, const EditRules &rules)
{
    // The inserted part lies between the common beginning and the common end.
    const qsizetype maxPrefix = std::min(previous.size(), edited.size());
    qsizetype head = 0;
    while (head < maxPrefix && previous.at(head) == edited.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < maxPrefix - head && previous.at(previous.size() - 1 - tail) == edited.at(edited.size() - 1 - tail))
        ++tail;
    // Never split a pair at either end of the inserted part.
    if (head > 0 && edited.at(head - 1).isHighSurrogate())
        --head;
    if (tail > 0 && edited.at(edited.size() - tail).isLowSurrogate())
        --tail;
    const QStringView inserted = QStringView(edited).mid(head, edited.size() - head - tail);
    if (inserted.isEmpty())
        return edited;
    const QString before = edited.left(head);
    const QString after = edited.right(tail);
    const QStringView replaced = QStringView(previous).mid(head, previous.size() - head - tail);
    const qsizetype others = characterCount(before) + characterCount(after);
    const bool figures = static_cast<bool>(rules.keyRule);

    QString kept;
    if (!figures) {
        kept = wholeCharacters(inserted);
    } else {
        for (QChar c : inserted)
            if (passes(rules.keyRule, c))
                kept += c;
    }

    const QString decimal = figures ? decimalSeparator() : QString();
    // To the user a box holding only "0" is empty: a figure takes the zero's
    // place, a decimal separator goes after it, wherever the caret stood.
    const bool zeroBox = figures && previous == QLatin1String("0") && !kept.isEmpty();
    if (zeroBox) {
        kept = startOfAmount(kept, decimal);
        if (kept.isEmpty())
            return previous;
    } else if (!decimal.isEmpty()) {
        // Nor does one go before figures of the box, nor a second one.
        if (makesFiguresDecimals(kept, after, decimal) || before.contains(decimal) || after.contains(decimal))
            kept.remove(decimal);
        // Decimals have no groups.
        if (before.contains(decimal))
            kept.remove(groupSeparator());
    }
    // Zeros typed in front of the figures of an amount add nothing to it.
    if (rules.shownAs && !zeroBox && replaced.isEmpty())
        kept = withoutAddedLeadingZeros(before, kept, after, decimal);
    const auto compose = [&](const QString &k) { return zeroBox ? k : before + k + after; };
    // A group separator that figures take the place of is no room for them:
    // the box writes it again. While decimals wait, the separators the box
    // wrote are no figures typed; the amount they settle to counts below.
    qsizetype room = rules.limit;
    if (rules.shownAs && hasFigure(kept))
        room -= groupSeparators(replaced);
    if (rules.shownAs && !decimal.isEmpty() && compose(kept).contains(decimal))
        room += groupSeparators(QString(before + after));
    if (rules.limit > 0 && characterCount(compose(kept)) > room)
        kept = firstCharacters(kept, std::max<qsizetype>(0, room - (zeroBox ? 0 : others)));
    // While decimals are typed the box shows the amount they will settle to:
    // that must fit the limit too.
    const auto shownTooLong = [&](const QString &k) {
        const QString whole = compose(k);
        if (!rules.shownAs || rules.limit <= 0 || decimal.isEmpty() || !whole.contains(decimal))
            return false;
        const std::optional<QString> shown = rules.shownAs(whole);
        return shown && characterCount(*shown) > rules.limit;
    };
    while (!kept.isEmpty() && shownTooLong(kept))
        kept.chop(1); // figures: no pair to split
    const QString result = compose(kept);
    if (result == edited)
        return edited;
    cursor = static_cast<int>(zeroBox ? kept.size() : head + kept.size());
    return result;
}

std::optional<Paste> pasteInto(const QString &text, int selectionStart, int selectionEnd, const QString &pasted,
                               const EditRules &rules)
{
    const int from = std::clamp(std::min(selectionStart, selectionEnd), 0, static_cast<int>(text.size()));
    const int to = std::clamp(std::max(selectionStart, selectionEnd), from, static_cast<int>(text.size()));
    if (!rules.keyRule) {
        QString kept = wholeCharacters(pasted);
        if (rules.limit > 0) {
            const qsizetype others = characterCount(text) - characterCount(QStringView(text).mid(from, to - from));
            kept = firstCharacters(kept, std::max<qsizetype>(0, rules.limit - others));
        }
        return Paste{from, to, kept};
    }
    // Read whole or refused whole: a character dropped from a paste may change
    // the amount it gives (a sign, a letter standing for a power of ten).
    const bool zero = text == QLatin1String("0");
    const int start = zero ? 0 : from;
    const int end = zero ? 1 : to;
    const QString before = text.left(start);
    const QString after = text.mid(end);
    std::optional<QString> figures = pastedFigures(before, pasted, after);
    if (!figures)
        return std::nullopt;
    if (!zero && makesFiguresDecimals(*figures, after, decimalSeparator()))
        return std::nullopt;
    if (rules.shownAs && (zero || from == to)) {
        figures = withoutAddedLeadingZeros(before, *figures, after, decimalSeparator());
        if (figures->isEmpty())
            return std::nullopt;
    }
    const QString whole = before + *figures + after;
    const std::optional<QString> shown = rules.shownAs ? rules.shownAs(whole) : shownAsWholeNumber(whole);
    if (!shown || (rules.limit > 0 && characterCount(*shown) > rules.limit))
        return std::nullopt;
    return Paste{start, end, *figures};
}

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new EditRule(this));
    // Qt says an edit is the user's before it says the text changed.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!keepsHistory() || restoring_ || inStep_)
            return;
        undo_.push_back(settled_);
        inStep_ = true;
    });
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        previous_ = text;
        if (!keepsHistory() || inStep_ || restoring_ || userDepth_ > 0)
            return;
        // Text set by the window is no edit to undo; a re-format of typed
        // decimals belongs to the edit before it.
        if (!byCode_) {
            undo_.clear();
            redo_.clear();
        }
        settled_ = state();
    });
}

void TextBox::endStep()
{
    // An edit the re-format took back is none: no step to undo, and what
    // could be redone still can.
    if (inStep_ && !undo_.empty()) {
        if (undo_.back().text == text())
            undo_.pop_back();
        else
            redo_.clear();
    }
    settled_ = state();
    inStep_ = false;
}

void TextBox::restoreState(const State &state)
{
    restoring_ = true;
    setTextByCode(state.text);
    restore(state.caret);
    restoring_ = false;
    endStep();
}

void TextBox::undoEdit()
{
    if (undo_.empty())
        return;
    redo_.push_back(this->state());
    const State back = undo_.back();
    undo_.pop_back();
    restoreState(back);
}

void TextBox::redoEdit()
{
    if (redo_.empty())
        return;
    undo_.push_back(state());
    const State again = redo_.back();
    redo_.pop_back();
    restoreState(again);
}

void TextBox::setLimit(int characters)
{
    rules_.limit = characters;
}

void TextBox::setKeyRule(std::function<void(std::int16_t &)> rule)
{
    // Applied by the box itself (refusesKey), after the number pad's decimal
    // key has become the regional one.
    rules_.keyRule = std::move(rule);
    settled_ = state();
}

void TextBox::setShownAs(std::function<std::optional<QString>(const QString &)> shownAs)
{
    rules_.shownAs = std::move(shownAs);
}

void TextBox::setTextByCode(const QString &text)
{
    const bool was = byCode_;
    byCode_ = true;
    setText(text);
    byCode_ = was;
}

bool TextBox::pasteText(const QString &text)
{
    if (isReadOnly() || text.isEmpty())
        return false;
    const auto [start, end] = selectionRange();
    const std::optional<Paste> paste = pasteInto(this->text(), start, end, text, rules_);
    if (!paste) {
        QApplication::beep();
        return false;
    }
    // The user's edit, whichever route it came by (the context menu's action
    // runs outside the box's own events).
    ++userDepth_;
    const bool wasTyping = std::exchange(typing_, false);
    if (paste->from != start || paste->to != end)
        setSelection(paste->from, paste->to - paste->from);
    insert(paste->text);
    typing_ = wasTyping;
    if (--userDepth_ == 0 && keepsHistory())
        endStep();
    return true;
}

std::pair<int, int> TextBox::selectionRange() const
{
    if (!hasSelectedText())
        return {cursorPosition(), cursorPosition()};
    return {selectionStart(), selectionEnd()};
}

TextBox::Caret TextBox::caret() const
{
    return {cursorPosition(), hasSelectedText() ? selectionStart() : -1, selectionLength()};
}

void TextBox::restore(const Caret &caret)
{
    if (caret.selectionStart < 0)
        setCursorPosition(caret.position);
    else if (caret.position == caret.selectionStart) // selected backwards
        setSelection(caret.selectionStart + caret.selectionLength, -caret.selectionLength);
    else
        setSelection(caret.selectionStart, caret.selectionLength);
}

void TextBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste is the action that calls QLineEdit::paste, its Undo
    // and Redo those that call QLineEdit's own; they are given the names
    // later versions of Qt give them.
    for (QAction *action : menu->actions()) {
        // Qt connects them by name or by member, as its version has it.
        const bool paste = disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) ||
                           disconnect(action, &QAction::triggered, this, &QLineEdit::paste);
        if (paste) {
            action->setObjectName(QStringLiteral("edit-paste"));
            connect(action, &QAction::triggered, this, [this] { pasteText(QGuiApplication::clipboard()->text()); });
            continue;
        }
        if (!keepsHistory())
            continue;
        const bool undo = disconnect(action, SIGNAL(triggered()), this, SLOT(undo())) ||
                          disconnect(action, &QAction::triggered, this, &QLineEdit::undo);
        const bool redo = !undo && (disconnect(action, SIGNAL(triggered()), this, SLOT(redo())) ||
                                    disconnect(action, &QAction::triggered, this, &QLineEdit::redo));
        if (undo || redo) {
            action->setObjectName(undo ? QStringLiteral("edit-undo") : QStringLiteral("edit-redo"));
            action->setEnabled(!isReadOnly() && !(undo ? undo_ : redo_).empty());
            connect(action, &QAction::triggered, this, undo ? &TextBox::undoEdit : &TextBox::redoEdit);
        }
    }
    // Cut and Delete edit the box from the menu, outside its own events: the
    // step they make ends with them.
    connect(menu, &QMenu::triggered, this, [this] { endStep(); });
    menu->popup(event->globalPos());
}

void TextBox::dragEnterEvent(QDragEnterEvent *event)
{
    beforeDrop_ = caret();
    QLineEdit::dragEnterEvent(event);
}

void TextBox::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    // Moving text within the box (a box that lets text be dragged out) adds
    // nothing: Qt's own drop.
    if (isReadOnly() || !data || !data->hasText() || event->source() == this) {
        QLineEdit::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    // Ends the drag's caret as Qt's own drop does.
    QDragLeaveEvent leave;
    QLineEdit::dragLeaveEvent(&leave);
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    if (!pasteText(data->text()))
        restore(beforeDrop_);
}

namespace {

bool middlePaste(const QMouseEvent *event, const QLineEdit *box)
{
    return event->button() == Qt::MiddleButton && !box->isReadOnly() &&
           QGuiApplication::clipboard()->supportsSelection();
}

} // namespace

void TextBox::mousePressEvent(QMouseEvent *event)
{
    if (middlePaste(event, this))
        beforeDrop_ = caret();
    QLineEdit::mousePressEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (!middlePaste(event, this)) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    deselect();
    if (!pasteText(QGuiApplication::clipboard()->text(QClipboard::Selection)))
        restore(beforeDrop_);
    event->accept();
}

namespace {

// Alt with a key is an access key, never text (AltGr comes as Ctrl+Alt or as
// the group switch, and still types).
bool isAccessKeyChord(const QKeyEvent *event)
{
    const auto mods = event->modifiers();
    return (mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !event->text().isEmpty();
}

// Ctrl+Y as well as the platform's own redo keys, as other programs take it.
bool isRedoKey(const QKeyEvent *event)
{
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    return event->matches(QKeySequence::Redo) || (event->key() == Qt::Key_Y && mods == Qt::ControlModifier) ||
           (event->key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier));
}

// The regional decimal separator for the number pad's decimal key, which
// types what the keyboard layout gives it (a point on most); nothing for any
// other key.
std::optional<QString> padDecimal(const QKeyEvent *event)
{
    if (!(event->modifiers() & Qt::KeypadModifier) ||
        (event->text() != QLatin1String(".") && event->text() != QLatin1String(",")))
        return std::nullopt;
    const QString decimal = decimalSeparator();
    if (decimal.isEmpty() || decimal == event->text())
        return std::nullopt;
    return decimal;
}

} // namespace

bool TextBox::refusesKey(const QKeyEvent *event, int &caret) const
{
    std::int16_t code = typedCharacterCode(event);
    if (code == 0 || code == 8)
        return false;
    rules_.keyRule(code);
    const auto [from, to] = selectionRange();
    caret = from;
    if (code == 0)
        return true;
    const QString typed = event->text();
    const QString t = text();
    caret = from + static_cast<int>(typed.size());
    const QString kept = keptEdit(t, t.left(from) + typed + t.mid(to), caret, rules_);
    return kept == t.left(from) + t.mid(to);
}

bool TextBox::selectAcrossGroupSeparator(const QKeyEvent *event)
{
    const bool back = event->key() == Qt::Key_Backspace;
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool word = mods == Qt::ControlModifier;
    if ((!back && event->key() != Qt::Key_Delete) || (mods != Qt::NoModifier && !word))
        return false;
    const QString group = groupSeparator();
    const QString t = text();
    const int size = static_cast<int>(group.size());
    if (group.isEmpty())
        return false;
    // A group separator selected alone (a double-click beside a figure
    // selects it) is no more than the caret beside it.
    int at = cursorPosition();
    if (hasSelectedText()) {
        if (selectedText() != group)
            return false;
        at = back ? selectionEnd() : selectionStart();
    }
    const int separator = back ? at - size : at;
    const int figure = back ? separator - 1 : separator + size;
    if (separator < 0 || figure < 0 || figure >= t.size() || QStringView(t).mid(separator, size) != group ||
        !isFigure(t.at(figure)))
        return false;
    // The re-format would write the separator back and leave the key dead:
    // the figure beyond it goes too, or with Ctrl the figures up to the next
    // separator.
    int end = figure;
    const int step = back ? -1 : 1;
    while (word && end + step >= 0 && end + step < t.size() && isFigure(t.at(end + step)))
        end += step;
    if (back)
        setSelection(at, end - at);
    else
        setSelection(at, end + 1 - at);
    return true;
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (isAccessKeyChord(event)) {
        event->ignore();
        return;
    }
    if (event == QKeySequence::Paste && !isReadOnly()) {
        pasteText(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    if (keepsHistory()) {
        if (event == QKeySequence::Undo || isRedoKey(event)) {
            if (!isReadOnly())
                event == QKeySequence::Undo ? undoEdit() : redoEdit();
            event->accept();
            return;
        }
        // A key the box refuses changes nothing, the selection included; a 0
        // typed before the lone 0 of a box steps over it, as if typed.
        int caret = 0;
        if (refusesKey(event, caret)) {
            if (!hasSelectedText() && text() == QLatin1String("0"))
                setCursorPosition(caret);
            event->accept();
            return;
        }
        // Qt's own word keys would reach past the selection made for them.
        if (rules_.shownAs && !isReadOnly() && selectAcrossGroupSeparator(event) &&
            (event->modifiers() & Qt::ControlModifier)) {
            del();
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

bool TextBox::event(QEvent *event)
{
    // Only an amount has decimals to type.
    if (event->type() == QEvent::KeyPress && rules_.keyRule && rules_.shownAs) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (const std::optional<QString> decimal = padDecimal(key)) {
            QKeyEvent typed(QEvent::KeyPress, key->key(), key->modifiers(), *decimal, key->isAutoRepeat(),
                            key->count());
            const bool handled = TextBox::event(&typed);
            key->setAccepted(typed.isAccepted());
            return handled;
        }
    }
    // Redo keys that the platform does not count as editing keys stay the
    // box's, not a window's shortcut.
    if (event->type() == QEvent::ShortcutOverride && keepsHistory() && isRedoKey(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    // Every change the user makes arrives inside one of the box's own events
    // (keys, input method, drop, middle click, the context menu's Paste).
    // What the box shows as an event starts is where an edit in it starts
    // (code may have moved the caret since the last one).
    const bool step = userDepth_ == 0 && keepsHistory();
    if (step)
        endStep();
    ++userDepth_;
    const bool wasTyping = typing_;
    if (event->type() == QEvent::KeyPress) {
        const std::int16_t code = typedCharacterCode(static_cast<QKeyEvent *>(event));
        typing_ = code != 0 && code != 8;
    } else {
        typing_ = event->type() == QEvent::InputMethod;
    }
    bool handled = false;
    try {
        handled = QLineEdit::event(event);
    } catch (...) {
        --userDepth_;
        typing_ = wasTyping;
        throw;
    }
    --userDepth_;
    typing_ = wasTyping;
    if (step)
        endStep();
    return handled;
}

namespace {

// Longer than any word: Qt would look for a word boundary through the whole
// run for every line it wraps.
constexpr qsizetype kLongRun = 1000;

bool holdsLongRun(QStringView text)
{
    qsizetype run = 0;
    for (QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongRun)
            return true;
    }
    return false;
}

} // namespace

MultiLineBox::MultiLineBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    // Each block keeps its shaped text once laid out: without, every look at
    // the caret (its blink included) shapes a long paragraph afresh.
    connect(document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        const QTextBlock last = document()->findBlock(position + added);
        for (QTextBlock b = document()->findBlock(position); b.isValid(); b = b.next()) {
            b.layout()->setCacheEnabled(true);
            if (b == last)
                break;
        }
    });
    // Typing lengthens a run at the caret; any change may end the last one.
    // While the caret's paragraph still holds one, the rest of the text need
    // not be looked through on every keystroke.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        const QString paragraph = textCursor().block().text();
        if (wordWrapMode() != QTextOption::WrapAnywhere)
            chooseWrapping(paragraph, false);
        else if (!holdsLongRun(paragraph))
            chooseWrapping(toPlainText(), true);
    });
}

void MultiLineBox::chooseWrapping(QStringView text, bool whole)
{
    // Only the whole text can show that no long run is left.
    const bool anywhere = holdsLongRun(text);
    const auto mode = anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    // Setting the mode lays the whole text out again, even the same mode.
    if ((anywhere || whole) && wordWrapMode() != mode)
        setWordWrapMode(mode);
}

QString MultiLineBox::text() const
{
    QString t = toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

void MultiLineBox::setText(const QString &crlfText)
{
    QString t = crlfText;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The wrapping is chosen before the text is laid out; the old text goes
    // first, so that it is not laid out again in the new mode.
    const auto mode = holdsLongRun(t) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode) {
        clear();
        setWordWrapMode(mode);
    }
    setPlainText(t);
}

void MultiLineBox::keyPressEvent(QKeyEvent *event)
{
    if (isAccessKeyChord(event)) {
        event->ignore();
        return;
    }
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && (event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineBox::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText() || isReadOnly()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const QString text = source->text();
    chooseWrapping(text, false);
    // One edit of plain text: laid out once, when the paste is done, not also
    // for the caret in the middle of it nor as a document of its own first.
    QTextCursor edit = textCursor();
    edit.beginEditBlock();
    edit.insertText(text);
    edit.endEditBlock();
    setTextCursor(edit);
    ensureCursorVisible();
}

} // namespace ravo
