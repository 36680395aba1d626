#include "app/details/details.h"

namespace ravo {

void registerDetailWindows() {}

} // namespace ravo
