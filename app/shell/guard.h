#pragma once
// The one guard at an event handler: a failure the handler does not catch
// itself is shown (style 16, title "Kesalahan") and the program goes on.

#include <exception>
#include <utility>

namespace ravo {

// Shows the failure's reason in a message box.
void reportFailure(const std::exception &failure);

// Runs a handler's body; returns false when it failed (and was reported).
template <class F>
bool guarded(F &&body)
{
    try {
        std::forward<F>(body)();
        return true;
    } catch (const std::exception &e) {
        reportFailure(e);
        return false;
    }
}

} // namespace ravo
