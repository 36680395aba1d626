#pragma once

// Text conversions the settings block needs: names and captions are UTF-16 in
// the block, font names are in the Windows-1252 code page.

#include <string>
#include <string_view>

namespace glintel {

// Malformed input never fails: a bad UTF-8 byte or a lone surrogate becomes U+FFFD.
std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

// Characters outside Windows-1252 become '?'. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for U+0081 and so on, both ways,
// so every byte string survives a round trip.
std::string utf8ToWindows1252(std::string_view utf8);
std::string windows1252ToUtf8(std::string_view cp1252);

} // namespace glintel
