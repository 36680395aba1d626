#pragma once

// The in-memory property bag a host hands to a Glintel button when it asks the
// button to read or write its persisted settings.
//
// Records keep the order in which they were written and the names as given;
// names are looked up ignoring ASCII case ("BTYPE" finds "btype").
//
// Text values are UTF-16 (std::u16string): the settings block stores UTF-16 code
// units, so a caption survives a round trip unchanged and converts to QString
// without loss (QString::fromStdU16String / toStdU16String). Names are UTF-8.
//
// Writing always stores the value, also when it equals the setting's default;
// only a picture that is none leaves no record. Reading converts between the
// three numeric kinds (16-bit, 32-bit, boolean) and falls back to the given
// default when the key is absent, holds another kind of value, or its number
// does not fit the asked type.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace glintel {

// The standard font object as it is persisted.
struct Font {
    std::string name;            // UTF-8; stored in Windows-1252, at most 255 characters
    std::int32_t size = 0;       // 1/10000 point: 8.25 pt is 82500
    std::int16_t weight = 400;   // 400 regular, 700 bold
    std::int16_t charset = 0;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    double points() const { return size / 10000.0; }
    void setPoints(double pt);   // to the nearest 1/10000 point

    bool operator==(const Font &) const = default;
};

// The standard picture object as it is persisted: the picture file's bytes.
// An empty `data` is an empty picture object (what a window's icon holds when
// it has none) and is still stored; a picture that is none is std::nullopt.
struct Picture {
    std::vector<std::uint8_t> data;

    bool operator==(const Picture &) const = default;
};

using Value = std::variant<std::int16_t, std::int32_t, bool, std::u16string, Font, Picture>;

struct Record {
    std::string name;
    Value value;
};

class PropertyBag {
public:
    std::int16_t readInt16(std::string_view name, std::int16_t def) const;
    std::int32_t readInt32(std::string_view name, std::int32_t def) const;
    bool readBool(std::string_view name, bool def) const;
    std::u16string readString(std::string_view name, std::u16string_view def) const;
    Font readFont(std::string_view name, const Font &def) const;
    std::optional<Picture> readPicture(std::string_view name,
                                       const std::optional<Picture> &def = std::nullopt) const;

    // A key written again keeps its place and takes the new value.
    void write(std::string_view name, Value value);
    void writeInt16(std::string_view name, std::int16_t v) { write(name, v); }
    void writeInt32(std::string_view name, std::int32_t v) { write(name, v); }
    void writeBool(std::string_view name, bool v) { write(name, v); }
    void writeString(std::string_view name, std::u16string_view v) { write(name, std::u16string(v)); }
    void writeFont(std::string_view name, const Font &v) { write(name, v); }
    // None removes the key: an object that is none is not stored at all.
    void writePicture(std::string_view name, const std::optional<Picture> &v);

    const Value *find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    void remove(std::string_view name);
    void clear() { records_.clear(); }
    const std::vector<Record> &records() const { return records_; }

    bool operator==(const PropertyBag &) const;

private:
    // Appends without the look-up of write(); it keeps the first of a repeated name itself.
    friend PropertyBag readSettingsBlock(std::span<const std::uint8_t> block);

    std::vector<Record> records_;
};

// ASCII-case-insensitive name comparison, as the bag looks keys up.
bool sameName(std::string_view a, std::string_view b);

} // namespace glintel
