#pragma once
// The one guard at an event handler: a failure the handler does not catch
// itself is shown (style 16, title "Kesalahan") and the program goes on.

#include <exception>
#include <utility>

namespace ravo {

// Shows the failure's reason in a message box.
void reportFailure(const std::exception &failure);

// From amountbox.h: an amount still being typed with decimals is read as its
// box will show it.
void settleTypedAmount();

// Runs a handler's body; returns false when it failed (and was reported).
// The body finds every amount box as the rule shows it, also when it was
// reached without the focus leaving the box (an access key, a toolbar).
template <class F>
bool guarded(F &&body)
{
    settleTypedAmount();
    try {
        std::forward<F>(body)();
        return true;
    } catch (const std::exception &e) {
        reportFailure(e);
        return false;
    }
}

} // namespace ravo
