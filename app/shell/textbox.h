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

// The number of characters of a text as the database counts them: code
// points, a pair of surrogates being one.
qsizetype characterCount(QStringView text);

// What a box lets an edit keep.
struct EditRules {
    // At most this many characters (characterCount); 0 for no limit.
    int limit = 0;
    // The key-press filter of the box (HanyaAngka, for instance); a box with
    // one is a box of figures.
    std::function<void(std::int16_t &)> keyRule;
    // A box of figures takes a pasted sign or decimal separator only when
    // this check takes the text the paste would leave; without it never.
    std::function<bool(const QString &)> pasteCheck;
};

// The text a box keeps of an edit. previous is the text before the edit;
// cursor is where the edit ended and is moved with it; typed tells a typed
// character from a paste or drop.
// - A typed character goes through the key rule and the limit.
// - A box of figures keeps of a paste its figures, its sign and its separators
//   (letters, blanks and currency signs go); a paste that would not fit the
//   limit, or that the paste check refuses, is refused whole.
// - Any other box keeps what fits the limit, never cutting a character.
// - A box of figures that holds only "0" takes the first figure in its place.
QString keptEdit(const QString &previous, QString edited, int &cursor, const EditRules &rules, bool typed);

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);

    // At most this many characters by typing or pasting; 0 for no limit.
    // Text set by code may be longer (the user can still shorten it).
    void setLimit(int characters);
    int limit() const { return rules_.limit; }

    // The key-press filter of the box (HanyaAngka, for instance): typed
    // characters go through it; what a paste or drop keeps is told at
    // keptEdit. Set once.
    void setKeyRule(std::function<void(std::int16_t &)> rule);
    void setPasteCheck(std::function<bool(const QString &)> check);

    // Sets the text as code does while the user is at work in the box (from
    // one of its own change handlers): neither limit nor rule applies.
    void setTextByCode(const QString &text);

    // True while the change under way is a character the user typed (not a
    // paste, a drop or text set by code).
    bool typing() const { return userEditing() && typing_; }

    // Used by the box's validator.
    bool userEditing() const { return userDepth_ > 0 && !byCode_; }
    const QString &previousText() const { return previous_; }
    const EditRules &rules() const { return rules_; }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    EditRules rules_;
    int userDepth_ = 0;
    bool byCode_ = false;
    bool typing_ = false;
    QString previous_;
};

// A multi-line box whose "text" is the plain text with CR LF line breaks.
// Tab and Shift+Tab move the focus on and back, as in every other box;
// Ctrl+Tab and Ctrl+Shift+Tab type nothing and are left to the window (a
// wizard step turns its pages with them).
class MultiLineBox : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit MultiLineBox(QWidget *parent = nullptr);
    QString text() const;
    void setText(const QString &crlfText);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // Wraps anywhere while the text holds a run too long to wrap at word
    // boundaries (which costs Qt a pass over the run for every line).
    void chooseWrapping(QStringView text, bool whole);
};

} // namespace ravo
