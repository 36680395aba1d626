#pragma once
// The detail dialogs and the long-text editor, opened by name
// (showWindowModal). Registered by an explicit call: a self-registering object
// in a static library would be dropped by the linker.

namespace ravo {

void registerDetailWindows();

} // namespace ravo
