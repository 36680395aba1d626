#pragma once
// The design's input boxes. A single-line box whose length limit and
// character rule hold for what the user types, pastes or drops, never for
// text set by code; and a multi-line box that hands out and takes its text
// with CR LF line breaks, as long texts are stored.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

#include <cstdint>
#include <functional>

namespace ravo {

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);

    // At most this many characters by typing or pasting; 0 for no limit.
    // Text set by code may be longer (the user can still shorten it).
    void setLimit(int characters);
    int limit() const { return limit_; }

    // The key-press filter of the box (HanyaAngka, for instance): typed
    // characters go through it, and pasted or dropped text keeps only the
    // characters it lets pass. Set once.
    void setKeyRule(std::function<void(std::int16_t &)> rule);

    // Sets the text as code does while the user is at work in the box (from
    // one of its own change handlers): neither limit nor rule applies.
    void setTextByCode(const QString &text);

    // Used by the box's validator.
    bool userEditing() const { return userDepth_ > 0 && !byCode_; }
    const QString &previousText() const { return previous_; }
    const std::function<void(std::int16_t &)> &keyRule() const { return rule_; }

protected:
    bool event(QEvent *event) override;

private:
    int limit_ = 0;
    int userDepth_ = 0;
    bool byCode_ = false;
    QString previous_;
    std::function<void(std::int16_t &)> rule_;
};

// The text a box keeps of an edit (typed, pasted or dropped): the characters
// that the rule swallows are taken out of the inserted part, and the inserted
// part is cut so that the box holds no more than limit characters (unless the
// text was already longer, when nothing more is inserted). previous is the
// text before the edit; cursor is where the edit ended and is moved with it.
QString keptEdit(const QString &previous, QString edited, int &cursor, int limit,
                 const std::function<void(std::int16_t &)> &rule);

// A multi-line box whose "text" is the plain text with CR LF line breaks.
class MultiLineBox : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit MultiLineBox(QWidget *parent = nullptr);
    QString text() const;
    void setText(const QString &crlfText);
};

} // namespace ravo
