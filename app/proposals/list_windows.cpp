#include "app/proposals/proposals.h"

namespace ravo {

void registerListWindows() {}

} // namespace ravo
