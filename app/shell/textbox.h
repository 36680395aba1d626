#pragma once
// The design's input boxes. A single-line box whose length limit and
// character rule hold for what the user types, pastes or drops, never for
// text set by code, every paste taking one path; and a multi-line box that hands out and takes its text
// with CR LF line breaks, as long texts are stored.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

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
    // For a box of figures: the text it will show for a text of figures (an
    // amount box formats it), or nothing when it takes no such text. Without
    // it the box shows the text as it is and takes whole numbers only.
    std::function<std::optional<QString>(const QString &)> shownAs;
};

// The text a box keeps of a typed edit. previous is the text before the edit;
// cursor is where the edit ended and is moved with it. The typed characters go
// through the key rule and the limit; in a box of figures that holds only "0"
// the first figure takes its place.
QString keptEdit(const QString &previous, QString edited, int &cursor, const EditRules &rules);

// A paste: text replaces the characters from..to of the box.
struct Paste {
    int from = 0;
    int to = 0;
    QString text;
};

// What a paste of pasted does to a box holding text with the selection (or
// the caret, when empty) from selectionStart to selectionEnd; nothing when it
// is refused whole.
// - A box of figures takes the pasted text, blanks at its two ends aside,
//   only when it holds nothing but digits 0-9, the regional settings' group
//   separator and at most one decimal separator, and reads as an amount; it
//   replaces a box that holds only "0", else the selection; the box's whole
//   text must then still read so, and as the box will show it fit the limit.
// - Any other box takes what fits the limit, never cutting a character.
std::optional<Paste> pasteInto(const QString &text, int selectionStart, int selectionEnd, const QString &pasted,
                               const EditRules &rules);

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);

    // At most this many characters by typing or pasting; 0 for no limit.
    // Text set by code may be longer (the user can still shorten it).
    void setLimit(int characters);
    int limit() const { return rules_.limit; }

    // The key-press filter of the box (HanyaAngka, for instance): typed
    // characters go through it, in a box that shows amounts (setShownAs) the
    // number pad's decimal key typing the regional settings' decimal
    // separator whatever the keyboard layout sends; what a paste or drop
    // takes is told at pasteInto. Set once.
    void setKeyRule(std::function<void(std::int16_t &)> rule);
    void setShownAs(std::function<std::optional<QString>(const QString &)> shownAs);

    // Every way the user pastes (the paste keys, the context menu's Paste,
    // a drop, a middle click) ends here: the text goes in at the caret or
    // selection as pasteInto says, or the box keeps its text and caret and
    // beeps. False when refused.
    bool pasteText(const QString &text);

    // Sets the text as code does while the user is at work in the box (from
    // one of its own change handlers): neither limit nor rule applies.
    void setTextByCode(const QString &text);

    // True while the change under way is a character the user typed (not a
    // paste, a drop or text set by code).
    bool typing() const { return userEditing() && typing_; }

    // Used by the box's validator.
    bool userEditing() const { return userDepth_ > 0 && !byCode_; }
    // True while the text changes by the user's own hand: typing, a paste, a
    // cut or delete from the context menu, an undo or a redo.
    bool editing() const { return userEditing() || inStep_ || restoring_; }
    // True while an undo or a redo puts back a text the box showed.
    bool restoring() const { return restoring_; }

    // A box of figures keeps its own history of the user's edits, each with
    // the re-format that followed it (Qt's own forgets everything once the
    // box rewrites its text): Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z and the context
    // menu step through it. Text set by code starts it afresh.
    void undoEdit();
    void redoEdit();
    const QString &previousText() const { return previous_; }
    // The text as the user's edit under way found it.
    const QString &textBeforeEdit() const { return settled_.text; }
    const EditRules &rules() const { return rules_; }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The caret and selection from before a drag or a middle click moved the
    // caret, given back when their paste is refused.
    struct Caret {
        int position = 0;
        int selectionStart = -1;
        int selectionLength = 0;
    };
    Caret caret() const;
    void restore(const Caret &caret);
    // The selection, or the caret where nothing is selected: from, to.
    std::pair<int, int> selectionRange() const;

    struct State {
        QString text;
        Caret caret;
    };
    State state() const { return {text(), caret()}; }
    bool keepsHistory() const { return static_cast<bool>(rules_.keyRule); }
    // The user's edit under way is over: what the box shows now is where the
    // next one starts.
    void endStep();
    void restoreState(const State &state);
    // Backspace or Delete beside a group separator (or on one selected alone)
    // selects the figure beyond it for the key to take; Ctrl+Backspace and
    // Ctrl+Delete the figures up to the next separator. True when it did.
    bool selectAcrossGroupSeparator(const QKeyEvent *event);
    // True when the typed key would leave the box as it is (refused by the
    // rule or the limit): it must not take the selection with it either.
    // caret: where the edit would have left the caret (a 0 typed before the
    // lone 0 of a box steps over it).
    bool refusesKey(const QKeyEvent *event, int &caret) const;

    EditRules rules_;
    Caret beforeDrop_;
    int userDepth_ = 0;
    bool byCode_ = false;
    bool typing_ = false;
    QString previous_;
    std::vector<State> undo_;
    std::vector<State> redo_;
    State settled_;
    bool inStep_ = false;
    bool restoring_ = false;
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
