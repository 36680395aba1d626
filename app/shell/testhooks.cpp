/*
 * Holds one process-wide test state in a function-local static, which the public calls and the
 * shell's detail hooks read and change. begin() and end() both replace it with a fresh State, so
 * no records or script survive between sessions. Only begin() sets active, which the shell checks
 * before taking any scripted path. During a session the shell takes answers and actions from the
 * front of the queues and appends records. After that, problems() compares what was recorded with
 * what the script left unused.
 */
#include "app/shell/testhooks.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace ravo::testhooks {

namespace {

struct State {
    bool active = false;
    std::deque<int> answers;
    std::vector<MsgBoxRecord> boxes;
    std::deque<std::pair<QString, ModalAction>> actions; // empty name: any window
    std::vector<ModalRecord> modals;
    std::vector<int> exits;
};

State &state()
{
    static State s;
    return s;
}

} // namespace

void begin()
{
    // Resetting before activating drops anything left by a session that was never ended.
    state() = State();
    state().active = true;
}

void end()
{
    state() = State();
}

bool active()
{
    return state().active;
}

void answerMsgBoxes(std::initializer_list<int> codes)
{
    // Answers are appended, so successive calls queue up in call order.
    state().answers.insert(state().answers.end(), codes.begin(), codes.end());
}

const std::vector<MsgBoxRecord> &msgBoxes()
{
    return state().boxes;
}

void onModal(const QString &objectName, ModalAction action)
{
    state().actions.emplace_back(objectName, std::move(action));
}

void onModal(ModalAction action)
{
    state().actions.emplace_back(QString(), std::move(action));
}

const std::vector<ModalRecord> &modals()
{
    return state().modals;
}

const std::vector<int> &exits()
{
    return state().exits;
}

QStringList problems()
{
    QStringList out;
    for (const MsgBoxRecord &b : state().boxes) {
        // An unanswered box was answered with its default button by the shell, but it still counts
        // as unforeseen.
        if (!b.answered)
            out << QStringLiteral("message box \"%1\" had no scripted answer").arg(b.prompt);
        else if (std::find(b.codes.begin(), b.codes.end(), b.answer) == b.codes.end())
            out << QStringLiteral("message box \"%1\" was answered %2, which none of its buttons returns").arg(b.prompt).arg(b.answer);
    }
    for (const ModalRecord &m : state().modals) {
        if (!m.driven)
            out << QStringLiteral("window %1 was shown with no action and closed").arg(m.objectName);
    }
    if (!state().answers.empty())
        out << QStringLiteral("%1 message box answer(s) left unused").arg(state().answers.size());
    for (const auto &a : state().actions)
        out << QStringLiteral("modal action for %1 left unused").arg(a.first.isEmpty() ? QStringLiteral("any window") : a.first);
    return out;
}

namespace detail {

bool nextMsgBoxAnswer(int *code)
{
    // On an empty queue *code is left untouched; the caller then falls back to the default button.
    if (state().answers.empty())
        return false;
    *code = state().answers.front();
    state().answers.pop_front();
    return true;
}

void recordMsgBox(const MsgBoxRecord &record)
{
    state().boxes.push_back(record);
}

bool takeModalAction(const QString &objectName, ModalAction *action)
{
    auto &actions = state().actions;
    // The action is moved out before its entry is erased, and the iterator is not used after the
    // erase.
    auto pick = [&](auto it) {
        *action = std::move(it->second);
        actions.erase(it);
        return true;
    };
    // A named match anywhere in the queue beats an earlier any-window entry: with [any A, "dlg"
    // B], a window named "dlg" gets B and A stays queued.
    for (auto it = actions.begin(); it != actions.end(); ++it)
        if (!it->first.isEmpty() && it->first == objectName)
            return pick(it);
    // Only when no name matches is the first any-window entry taken; otherwise false leaves
    // *action unchanged.
    for (auto it = actions.begin(); it != actions.end(); ++it)
        if (it->first.isEmpty())
            return pick(it);
    return false;
}

void recordModal(const ModalRecord &record)
{
    state().modals.push_back(record);
}

void recordExit(int code)
{
    state().exits.push_back(code);
}

} // namespace detail

} // namespace ravo::testhooks
