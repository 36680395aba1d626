#pragma once
// The windows of the proposal register and of the entry wizard, opened by
// name (showWindowModal). Registered by an explicit call: a self-registering
// object in a static library would be dropped by the linker.

namespace ravo {

void registerProposalWindows();

// Each part of the register adds its own windows.
void registerListWindows();
void registerWizardWindows();
void registerEditWindows();

} // namespace ravo
