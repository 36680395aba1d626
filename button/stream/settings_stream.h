#pragma once

// The settings block a window definition keeps for each hosted Glintel button:
// the property bag as bytes.
//
//   4C 42 09 00, N, 0x0000B293, N, records   (N = byte count after the first N)
//
// Each record: type (2 bytes), name length (2), name hash (4), record size (4),
// the lower-case UTF-16 name, the value, zero padding to a multiple of 4. The
// last record stores minus its offset from the first record instead of its size.
// All numbers are little-endian.

#include "button/stream/property_bag.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace glintel {

enum class SettingKind { Int16, Int32, Bool, String, Font, Picture };

struct SettingKey {
    std::string_view name;
    SettingKind kind;
};

// The button's persisted settings in the order it writes and reads them.
inline constexpr std::array<SettingKey, 23> kButtonSettingKeys = {{
    {"BTYPE", SettingKind::Int32},   {"TX", SettingKind::String},
    {"ENAB", SettingKind::Bool},     {"FONT", SettingKind::Font},
    {"COLTYPE", SettingKind::Int32}, {"FOCUSR", SettingKind::Bool},
    {"BCOL", SettingKind::Int32},    {"BCOLO", SettingKind::Int32},
    {"FCOL", SettingKind::Int32},    {"FCOLO", SettingKind::Int32},
    {"MCOL", SettingKind::Int32},    {"MPTR", SettingKind::Int16},
    {"MICON", SettingKind::Picture}, {"PICN", SettingKind::Picture},
    {"PICH", SettingKind::Picture},  {"UMCOL", SettingKind::Bool},
    {"SOFT", SettingKind::Bool},     {"PICPOS", SettingKind::Int32},
    {"NGREY", SettingKind::Bool},    {"FX", SettingKind::Int32},
    {"HAND", SettingKind::Bool},     {"CHECK", SettingKind::Bool},
    {"VALUE", SettingKind::Bool},
}};

// The host's own records, written before the button's: its size in 0.01 mm.
inline constexpr std::string_view kExtentX = "_extentx";
inline constexpr std::string_view kExtentY = "_extenty";

// Pixels at 96 dpi to 0.01 mm and back, to the nearest unit, halves away from zero.
std::int32_t pixelsToHimetric(std::int32_t px);
std::int32_t himetricToPixels(std::int32_t himetric);

// Starts a bag the way the host does: the two extent records from a size in pixels.
void writeExtents(PropertyBag &bag, std::int32_t widthPx, std::int32_t heightPx);

// h = (h rotated left by 13) XOR c over the UTF-16 characters of the lower-case name.
std::uint32_t nameHash(std::u16string_view lowerName);

// Writes every record of the bag in order. Names are written in lower case
// (ASCII letters). Throws std::length_error for a record that cannot be framed
// (a name over 65535 characters, a record over 2 GB).
std::vector<std::uint8_t> writeSettingsBlock(const PropertyBag &bag);

// Reads a block, trusting nothing in it. A bad header gives an empty bag. The
// records end at the smaller of the two counts and the bytes at hand; a zero or
// negative size marks the last record, and a size smaller than a record header
// or running past the end stops reading before that record. A record of an
// unknown type, whose name or value does not fit inside it, or whose value does
// not suit its key is left out, so the key takes its default. A name met twice
// keeps its first record.
PropertyBag readSettingsBlock(std::span<const std::uint8_t> block);

} // namespace glintel
