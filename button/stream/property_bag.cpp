/*
 * Implements the bag's typed reads and writes over a vector of name/value records, each found by a
 * linear, ASCII-case-insensitive scan. The numeric readers share asNumber and readInteger, so a
 * stored 16-bit, 32-bit or boolean value can serve any numeric read.
 */
#include "button/stream/property_bag.h"
#include "platform/ascii.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace glintel {

namespace {

// The numeric kinds convert into each other as the host converts on reading:
// a boolean is -1 or 0, a number is True when not zero.
std::optional<std::int64_t> asNumber(const Value &v)
{
    if (auto p = std::get_if<std::int16_t>(&v))
        return *p;
    if (auto p = std::get_if<std::int32_t>(&v))
        return *p;
    if (auto p = std::get_if<bool>(&v))
        return *p ? -1 : 0;
    return std::nullopt;
}

// Falls back to def when there is no record, the value is not numeric, or it does not fit Int. An
// int32 of 70000 read as int16 gives def, while a stored true read as int16 gives -1.
template <typename Int>
Int readInteger(const Value *v, Int def)
{
    if (!v)
        return def;
    auto n = asNumber(*v);
    if (!n || *n < std::numeric_limits<Int>::min() || *n > std::numeric_limits<Int>::max())
        return def;
    return static_cast<Int>(*n);
}

} // namespace

void Font::setPoints(double pt)
{
    // Rounds to whole 1/10000 point units and clamps to the int32 range, so 10.5 pt becomes
    // 105000. The negated comparison also sends NaN to the minimum.
    const double units = std::round(pt * 10000.0);
    if (!(units >= std::numeric_limits<std::int32_t>::min()))
        size = std::numeric_limits<std::int32_t>::min();
    else if (units > std::numeric_limits<std::int32_t>::max())
        size = std::numeric_limits<std::int32_t>::max();
    else
        size = static_cast<std::int32_t>(units);
}

bool sameName(std::string_view a, std::string_view b)
{
    return ravo::ascii::equalIgnoringCase(a, b);
}

const Value *PropertyBag::find(std::string_view name) const
{
    // The first matching record wins, and write() never adds a second record for a name it already
    // holds.
    for (const Record &r : records_)
        if (sameName(r.name, name))
            return &r.value;
    return nullptr;
}

std::int16_t PropertyBag::readInt16(std::string_view name, std::int16_t def) const
{
    return readInteger(find(name), def);
}

std::int32_t PropertyBag::readInt32(std::string_view name, std::int32_t def) const
{
    return readInteger(find(name), def);
}

bool PropertyBag::readBool(std::string_view name, bool def) const
{
    const Value *v = find(name);
    auto n = v ? asNumber(*v) : std::nullopt;
    // Any nonzero number reads as true, including a 16-bit 1 or a boolean's -1. A string, font or
    // picture gives def.
    return n ? *n != 0 : def;
}

std::u16string PropertyBag::readString(std::string_view name, std::u16string_view def) const
{
    const Value *v = find(name);
    auto s = v ? std::get_if<std::u16string>(v) : nullptr;
    return s ? *s : std::u16string(def);
}

Font PropertyBag::readFont(std::string_view name, const Font &def) const
{
    const Value *v = find(name);
    auto f = v ? std::get_if<Font>(v) : nullptr;
    return f ? *f : def;
}

std::optional<Picture> PropertyBag::readPicture(std::string_view name,
                                                const std::optional<Picture> &def) const
{
    const Value *v = find(name);
    auto p = v ? std::get_if<Picture>(v) : nullptr;
    return p ? std::optional<Picture>(*p) : def;
}

void PropertyBag::write(std::string_view name, Value value)
{
    for (Record &r : records_) {
        // The stored name keeps its first spelling, and only the value changes.
        if (sameName(r.name, name)) {
            r.value = std::move(value);
            return;
        }
    }
    records_.push_back(Record{std::string(name), std::move(value)});
}

void PropertyBag::writePicture(std::string_view name, const std::optional<Picture> &v)
{
    if (v)
        write(name, *v);
    else
        remove(name);
}

void PropertyBag::remove(std::string_view name)
{
    // Erases every record whose name matches, ignoring case.
    std::erase_if(records_, [&](const Record &r) { return sameName(r.name, name); });
}

bool PropertyBag::operator==(const PropertyBag &o) const
{
    // Order counts: the same records in another order compare unequal. Names that differ only in
    // ASCII case compare equal.
    return records_.size() == o.records_.size()
        && std::equal(records_.begin(), records_.end(), o.records_.begin(),
                      [](const Record &a, const Record &b) {
                          return sameName(a.name, b.name) && a.value == b.value;
                      });
}

} // namespace glintel
