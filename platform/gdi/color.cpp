#include "platform/gdi/color.h"

namespace gdi {

SystemColors::SystemColors()
    : table_{{
          0xC8D0D4, // 0 scroll bar
          0xA56E3A, // 1 desktop
          0x6A240A, // 2 active caption
          0x808080, // 3 inactive caption
          0xC8D0D4, // 4 menu
          0xFFFFFF, // 5 window
          0x000000, // 6 window frame
          0x000000, // 7 menu text
          0x000000, // 8 window text
          0xFFFFFF, // 9 caption text
          0xC8D0D4, // 10 active border
          0xC8D0D4, // 11 inactive border
          0x808080, // 12 application workspace
          0x6A240A, // 13 selection highlight
          0xFFFFFF, // 14 selection text
          0xC8D0D4, // 15 button face
          0x808080, // 16 button shadow
          0x808080, // 17 grey text
          0x000000, // 18 button text
          0xC8D0D4, // 19 inactive caption text
          0xFFFFFF, // 20 button highlight
          0x404040, // 21 3-D dark shadow
          0xC8D0D4, // 22 3-D light
          0x000000, // 23 tooltip text
          0xE1FFFF, // 24 tooltip background
          0xB5B5B5, // 25 (unused)
          0x800000, // 26 hot-tracked item
          0xF0CAA6, // 27 active caption gradient
          0xC0C0C0, // 28 inactive caption gradient
          0x6A240A, // 29 menu highlight
          0xC8D0D4, // 30 menu bar
      }}
{
}

SystemColors &SystemColors::current()
{
    static SystemColors table;
    return table;
}

bool translateOleColor(uint32_t ole, const SystemColors &system, uint32_t &out)
{
    switch (ole >> 24) {
    case 0x00: // plain RGB
    case 0x02: // palette-relative RGB: without a palette, the RGB itself
        out = ole & 0xFFFFFFu;
        return true;
    case 0x80: {
        const uint32_t index = ole & 0xFFFFFFu;
        if (index >= static_cast<uint32_t>(SystemColors::Count))
            return false;
        out = system.get(static_cast<int>(index));
        return true;
    }
    default: // palette indices need a palette; anything else is not a colour
        return false;
    }
}

} // namespace gdi
