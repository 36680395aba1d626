#pragma once
// Test mode of the shell: message boxes answered from a script, modal windows
// driven by queued actions, the end of the program recorded instead of done.
// Outside a test session everything behaves for real.

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <vector>

class QWidget;

namespace ravo::testhooks {

struct MsgBoxRecord {
    QString prompt;
    int style = 0;
    QString title;
    QStringList buttons; // captions, in the order shown
    std::vector<int> codes; // what each button returns
    int defaultButton = 0;  // position of the button Enter presses
    bool plain = false;  // the plain box (MsgBox), not XMsgBox
    int answer = 0;
    bool answered = false; // false: no scripted answer was left
};

struct ModalRecord {
    QString objectName;
    bool driven = false; // false: no action was queued and the window was closed
};

using ModalAction = std::function<void(QWidget *)>;

// A session starts with empty records and script; every hook is live only
// inside one.
void begin();
void end();
bool active();

class Session {
public:
    Session() { begin(); }
    ~Session() { end(); }
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;
};

// Answers for the next message boxes, in order (1 OK ... 7 No).
void answerMsgBoxes(std::initializer_list<int> codes);
const std::vector<MsgBoxRecord> &msgBoxes();

// An action run once a window is shown modally: the first queued for its
// objectName, else the first queued for any window.
void onModal(const QString &objectName, ModalAction action);
void onModal(ModalAction action);
const std::vector<ModalRecord> &modals();

// Exit codes of every end of the program.
const std::vector<int> &exits();

// Everything a test did not foresee: unanswered boxes, answers that are no
// button of their box, undriven windows, script entries left over.
QStringList problems();

// Used by the shell itself.
namespace detail {
bool nextMsgBoxAnswer(int *code);
void recordMsgBox(const MsgBoxRecord &record);
bool takeModalAction(const QString &objectName, ModalAction *action);
void recordModal(const ModalRecord &record);
void recordExit(int code);
} // namespace detail

} // namespace ravo::testhooks
