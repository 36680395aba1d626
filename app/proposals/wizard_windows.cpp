#include "app/proposals/proposals.h"

namespace ravo {

void registerWizardWindows() {}

} // namespace ravo
