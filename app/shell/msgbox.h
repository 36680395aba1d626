#pragma once
// The message boxes of the program. style is the classic message-box style:
// buttons in the lowest four bits (0 OK, 1 OK/Cancel, 2 Abort/Retry/Ignore,
// 3 Yes/No/Cancel, 4 Yes/No, 5 Retry/Cancel), icon in the next four (16
// critical, 32 question, 48 exclamation, 64 information), default button above
// (0x100 second, 0x200 third). The result is the code of the button pressed:
// 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No.
//
// In a test session (testhooks.h) no box is shown: each is recorded and
// answered from the script.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QFont;
class QMessageBox;

namespace ravo {

enum MsgBoxResult { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// The box of nearly every check and confirmation, with Indonesian button
// captions ("&Ya", "&Tidak", "Batal", "&Gugur", "&Abaikan", "&Ulang"; OK
// stays "OK"). A non-zero icon handle asks for the information icon.
int XMsgBox(const QString &prompt, int style = 0, const QString &title = QString(), int icon = 0);

// The plain box, with the same Indonesian captions: no window of the
// program speaks English.
int MsgBox(const QString &prompt, int style = 0, const QString &title = QString());

// Held while Esc stands for a click on a window's "Tutup": a question asked
// meanwhile has "Tidak" as its default button, whatever its style says, so
// that Esc and then Enter or the space bar keep everything.
class RaisedByEscape {
public:
    RaisedByEscape();
    ~RaisedByEscape();
    RaisedByEscape(const RaisedByEscape &) = delete;
    RaisedByEscape &operator=(const RaisedByEscape &) = delete;
};

struct MsgBoxButton {
    int code;
    QString caption;
};

// The buttons of a style, in the order shown.
std::vector<MsgBoxButton> msgBoxButtons(int style);

// The position among them of the button that Enter presses.
int msgBoxDefaultButton(int style, const std::vector<MsgBoxButton> &buttons);

// Renames the system's English captions to the Indonesian ones, by caption.
QString indonesianCaption(const QString &systemCaption);

// The box that would be shown, not yet executed. Its buttons carry their
// result code in the property "ravoCode".
// It has only a close button in its title bar and opens over the window
// that asks.
std::unique_ptr<QMessageBox> makeMsgBox(const QString &prompt, int style, const QString &title);

// The least width of a box whose title bar shows the whole title.
int msgBoxTitleWidth(const QString &title, const QFont &font);

} // namespace ravo
