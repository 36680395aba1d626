#pragma once
// The keyboard's lock lights as the windowing system tells them.

#include <optional>

namespace ravo::keyboard {

enum class Lock { Caps, Num };

// Whether the lock is on; nothing where the platform does not tell (no X
// server, an offscreen session, a keyboard without that light).
std::optional<bool> lockState(Lock lock);

} // namespace ravo::keyboard
