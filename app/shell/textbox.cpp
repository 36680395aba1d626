#include "app/shell/textbox.h"

#include "app/shell/validasi.h"

#include <QEvent>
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
        if (box_->userEditing())
            input = keptEdit(box_->previousText(), input, pos, box_->limit(), box_->keyRule());
        return Acceptable;
    }

private:
    TextBox *box_;
};

bool passes(const std::function<void(std::int16_t &)> &rule, QChar c)
{
    if (!rule)
        return true;
    // A character beyond the classic event's 16-bit code is typed as '?'.
    std::int16_t code = c.isSurrogate() ? std::int16_t('?') : static_cast<std::int16_t>(c.unicode());
    rule(code);
    return code != 0;
}

} // namespace

QString keptEdit(const QString &previous, QString edited, int &cursor, int limit,
                 const std::function<void(std::int16_t &)> &rule)
{
    // The inserted part lies between the common beginning and the common end.
    const qsizetype maxPrefix = std::min(previous.size(), edited.size());
    qsizetype head = 0;
    while (head < maxPrefix && previous.at(head) == edited.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < maxPrefix - head && previous.at(previous.size() - 1 - tail) == edited.at(edited.size() - 1 - tail))
        ++tail;
    QString inserted = edited.mid(head, edited.size() - head - tail);
    QString kept;
    for (QChar c : std::as_const(inserted))
        if (passes(rule, c))
            kept += c;
    const qsizetype others = edited.size() - inserted.size();
    if (limit > 0 && others + kept.size() > limit)
        kept.truncate(std::max<qsizetype>(0, limit - others));
    if (kept.size() == inserted.size())
        return edited;
    QString result = edited.left(head) + kept + edited.right(tail);
    cursor = static_cast<int>(head + kept.size());
    return result;
}

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new EditRule(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { previous_ = text; });
}

void TextBox::setLimit(int characters)
{
    limit_ = characters;
}

void TextBox::setKeyRule(std::function<void(std::int16_t &)> rule)
{
    rule_ = rule;
    onKeyPress(this, std::move(rule));
}

void TextBox::setTextByCode(const QString &text)
{
    const bool was = byCode_;
    byCode_ = true;
    setText(text);
    byCode_ = was;
}

bool TextBox::event(QEvent *event)
{
    // Every change the user makes arrives inside one of the box's own events
    // (keys, input method, drop, middle click, the context menu's Paste).
    ++userDepth_;
    bool handled = false;
    try {
        handled = QLineEdit::event(event);
    } catch (...) {
        --userDepth_;
        throw;
    }
    --userDepth_;
    return handled;
}

MultiLineBox::MultiLineBox(QWidget *parent) : QPlainTextEdit(parent) {}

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
    setPlainText(t);
}

} // namespace ravo
