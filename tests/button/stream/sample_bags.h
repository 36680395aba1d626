#pragma once

#include "button/stream/property_bag.h"

#include <cstdint>
#include <string>

namespace glintel::testing {

// A button as the program's windows store it: style 5, Custom scheme, the 21
// keys (no pictures), Tahoma 8.25 pt, white caption on the given face colour.
PropertyBag programButtonBag(std::u16string caption, std::int32_t backColor, bool enabled);

// A launcher button: style 4, Use Windows scheme, Tahoma 9.75 pt bold, a
// picture above the caption (pictureBytes of stand-in picture data).
PropertyBag launcherButtonBag(std::u16string caption, std::size_t pictureBytes);

} // namespace glintel::testing
