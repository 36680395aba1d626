/*
 * Converts a PropertyBag to and from a little-endian binary settings block. writeSettingsBlock
 * emits a 16-byte header (magic, a length, kBagMark, the same length again). Then it emits one
 * record per bag entry: a 12-byte header of type, name length, name hash and link, the lowercased
 * UTF-16 name, the value as writeValue encodes it, and zero padding to a multiple of 4.
 * readSettingsBlock walks the same layout through Reader, which never reads past its end. It keeps
 * only records whose value decodes, suits its key and whose name is new. The pixel/HIMETRIC
 * helpers convert the extents stored among the records.
 */
#include "button/stream/settings_stream.h"

#include "button/stream/text_codec.h"
#include "platform/ascii.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>
#include <stdexcept>
#include <unordered_set>

namespace glintel {

namespace {

constexpr std::array<std::uint8_t, 4> kMagic = {0x4C, 0x42, 0x09, 0x00};
constexpr std::uint32_t kBagMark = 0x0000B293;
constexpr std::uint32_t kPictureMark = 0x0000746C;   // "lt"
constexpr std::size_t kHeaderSize = 16;
constexpr std::size_t kRecordHeaderSize = 12;

// Type codes written before each record. Font and Picture share kTypeObject and are told apart by
// the class id that starts their value.
enum : std::uint16_t { kTypeInt16 = 2, kTypeInt32 = 3, kTypeString = 8, kTypeBool = 11, kTypeObject = 13 };

using ClassId = std::array<std::uint8_t, 16>;
// {0BE35203-8F91-11CE-9DE3-00AA004BB851} and {0BE35204-...} in their stored byte order.
constexpr ClassId kFontClass = {0x03, 0x52, 0xE3, 0x0B, 0x91, 0x8F, 0xCE, 0x11,
                                0x9D, 0xE3, 0x00, 0xAA, 0x00, 0x4B, 0xB8, 0x51};
constexpr ClassId kPictureClass = {0x04, 0x52, 0xE3, 0x0B, 0x91, 0x8F, 0xCE, 0x11,
                                   0x9D, 0xE3, 0x00, 0xAA, 0x00, 0x4B, 0xB8, 0x51};

constexpr std::uint8_t kFontVersion = 1;
constexpr std::uint8_t kItalic = 0x02, kUnderline = 0x04, kStrikethrough = 0x08;
constexpr std::size_t kMaxFontName = 255;

// Rounds half away from zero, then clamps to int32. With mul 2540 and div 96, 10 px gives (25400 +
// 48) / 96 = 265.
std::int32_t mulDivRound(std::int32_t v, std::int64_t mul, std::int64_t div)
{
    const std::int64_t p = std::int64_t(v) * mul;
    const std::int64_t q = (p >= 0 ? p + div / 2 : p - div / 2) / div;
    if (q > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (q < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(q);
}

// A key written as "BType" goes on disk as the UTF-16 units of "btype".
std::u16string lowerName(std::string_view name)
{
    return utf8ToUtf16(ravo::ascii::lower(name));
}

class Writer {
public:
    std::vector<std::uint8_t> out;

    void u8(std::uint8_t v) { out.push_back(v); }
    void u16(std::uint16_t v) { u8(v & 0xFF), u8(v >> 8); }
    void u32(std::uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); }
    void bytes(std::span<const std::uint8_t> b) { out.insert(out.end(), b.begin(), b.end()); }
    void text(std::u16string_view s)
    {
        for (char16_t c : s)
            u16(c);
    }
    // Overwrites 4 bytes already written, to back-fill lengths and record links once they are
    // known.
    void put32At(std::size_t at, std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
};

// Throws std::length_error rather than letting a count above the int32 maximum go into a 32-bit
// field.
std::uint32_t checkedCount(std::size_t n)
{
    if (n > std::numeric_limits<std::int32_t>::max())
        throw std::length_error("settings value too long");
    return static_cast<std::uint32_t>(n);
}

std::uint16_t typeOf(const Value &v)
{
    struct {
        std::uint16_t operator()(std::int16_t) const { return kTypeInt16; }
        std::uint16_t operator()(std::int32_t) const { return kTypeInt32; }
        std::uint16_t operator()(bool) const { return kTypeBool; }
        std::uint16_t operator()(const std::u16string &) const { return kTypeString; }
        std::uint16_t operator()(const Font &) const { return kTypeObject; }
        std::uint16_t operator()(const Picture &) const { return kTypeObject; }
    } visitor;
    return std::visit(visitor, v);
}

void writeValue(Writer &w, const Value &v)
{
    struct {
        Writer &w;
        void operator()(std::int16_t x) const { w.u16(static_cast<std::uint16_t>(x)); }
        void operator()(std::int32_t x) const { w.u32(static_cast<std::uint32_t>(x)); }
        // true is stored as 0xFFFF, the 16-bit -1 that asNumber also gives for true.
        void operator()(bool x) const { w.u16(x ? 0xFFFF : 0); }
        void operator()(const std::u16string &s) const
        {
            // A string is a 32-bit count of UTF-16 code units followed by the units, with no
            // terminator.
            w.u32(checkedCount(s.size()));
            w.text(s);
        }
        void operator()(const Font &f) const
        {
            // After the class id come a version byte, charset, attribute bits, weight, size, a
            // name-length byte and the name's Windows-1252 bytes. The name is cut to 255 bytes so
            // its length fits that byte.
            std::string name = utf8ToWindows1252(f.name);
            if (name.size() > kMaxFontName)
                name.resize(kMaxFontName);
            w.bytes(kFontClass);
            w.u8(kFontVersion);
            w.u16(static_cast<std::uint16_t>(f.charset));
            w.u8((f.italic ? kItalic : 0) | (f.underline ? kUnderline : 0)
                 | (f.strikethrough ? kStrikethrough : 0));
            w.u16(static_cast<std::uint16_t>(f.weight));
            w.u32(static_cast<std::uint32_t>(f.size));
            w.u8(static_cast<std::uint8_t>(name.size()));
            for (char c : name)
                w.u8(static_cast<std::uint8_t>(c));
        }
        void operator()(const Picture &p) const
        {
            // An empty picture still writes its class id, mark and a zero count.
            w.bytes(kPictureClass);
            w.u32(kPictureMark);
            w.u32(checkedCount(p.data.size()));
            w.bytes(p.data);
        }
    } visitor{w};
    std::visit(visitor, v);
}

// Bounds-checked little-endian reading inside [pos, end) of the block.
class Reader {
public:
    Reader(std::span<const std::uint8_t> data, std::size_t pos, std::size_t end)
        : data_(data), pos_(pos), end_(end) {}

    std::size_t left() const { return end_ - pos_; }
    // Each read checks has() first and returns nullopt without moving pos_ when the bytes are not
    // there.
    bool has(std::size_t n) const { return n <= left(); }
    std::optional<std::uint8_t> u8() { return has(1) ? std::optional(data_[pos_++]) : std::nullopt; }
    std::optional<std::uint16_t> u16()
    {
        if (!has(2))
            return std::nullopt;
        const auto v = static_cast<std::uint16_t>(data_[pos_] | data_[pos_ + 1] << 8);
        pos_ += 2;
        return v;
    }
    std::optional<std::uint32_t> u32()
    {
        if (!has(4))
            return std::nullopt;
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = v << 8 | data_[pos_ + i];
        pos_ += 4;
        return v;
    }
    std::optional<std::span<const std::uint8_t>> bytes(std::size_t n)
    {
        if (!has(n))
            return std::nullopt;
        auto s = data_.subspan(pos_, n);
        pos_ += n;
        return s;
    }
    std::optional<std::u16string> text(std::size_t chars)
    {
        // Checking the count against the bytes left comes before allocating, so a huge stored
        // count allocates nothing and the u16() reads below cannot fail.
        if (chars > left() / 2)
            return std::nullopt;
        std::u16string s(chars, u'\0');
        for (char16_t &c : s)
            c = *u16();
        return s;
    }

private:
    std::span<const std::uint8_t> data_;
    std::size_t pos_;
    std::size_t end_;
};

std::optional<Value> readFont(Reader &r)
{
    auto version = r.u8();
    auto charset = r.u16();
    auto attributes = r.u8();
    auto weight = r.u16();
    auto size = r.u32();
    auto length = r.u8();
    // The fields are read in order, so if length was read every earlier field was too, and one
    // check covers them all.
    if (!length || *version != kFontVersion)
        return std::nullopt;
    auto name = r.bytes(*length);
    if (!name)
        return std::nullopt;
    Font f;
    f.name = windows1252ToUtf8(std::string(name->begin(), name->end()));
    f.size = static_cast<std::int32_t>(*size);
    f.weight = static_cast<std::int16_t>(*weight);
    f.charset = static_cast<std::int16_t>(*charset);
    f.italic = *attributes & kItalic;
    f.underline = *attributes & kUnderline;
    f.strikethrough = *attributes & kStrikethrough;
    return f;
}

std::optional<Value> readPicture(Reader &r)
{
    auto mark = r.u32();
    auto count = r.u32();
    // If count was read, mark was read before it.
    if (!count || *mark != kPictureMark)
        return std::nullopt;
    auto data = r.bytes(*count);
    if (!data)
        return std::nullopt;
    return Picture{std::vector<std::uint8_t>(data->begin(), data->end())};
}

std::optional<Value> readValue(Reader &r, std::uint16_t type)
{
    switch (type) {
    case kTypeInt16:
        if (auto v = r.u16())
            return static_cast<std::int16_t>(*v);
        return std::nullopt;
    case kTypeInt32:
        if (auto v = r.u32())
            return static_cast<std::int32_t>(*v);
        return std::nullopt;
    case kTypeBool:
        if (auto v = r.u16())
            return *v != 0;
        return std::nullopt;
    case kTypeString:
        if (auto count = r.u32())
            if (auto s = r.text(*count))
                return std::move(*s);
        return std::nullopt;
    case kTypeObject: {
        // Any class id other than the font or picture one makes the record unreadable.
        auto cls = r.bytes(kFontClass.size());
        if (!cls)
            return std::nullopt;
        if (std::equal(cls->begin(), cls->end(), kFontClass.begin()))
            return readFont(r);
        if (std::equal(cls->begin(), cls->end(), kPictureClass.begin()))
            return readPicture(r);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// The three numeric kinds accept any numeric alternative, matching the conversions PropertyBag's
// readers make. The other kinds need their exact alternative.
bool suits(SettingKind kind, const Value &v)
{
    switch (kind) {
    case SettingKind::Int16:
    case SettingKind::Int32:
    case SettingKind::Bool:
        return std::holds_alternative<std::int16_t>(v) || std::holds_alternative<std::int32_t>(v)
            || std::holds_alternative<bool>(v);
    case SettingKind::String:
        return std::holds_alternative<std::u16string>(v);
    case SettingKind::Font:
        return std::holds_alternative<Font>(v);
    case SettingKind::Picture:
        return std::holds_alternative<Picture>(v);
    }
    return false;
}

// Keys the button and its host know must hold a value of their kind; other
// names keep whatever they hold.
bool suitsKey(std::string_view name, const Value &v)
{
    // The extent keys must hold a number. A name matching no known key is kept whatever it holds.
    if (sameName(name, kExtentX) || sameName(name, kExtentY))
        return suits(SettingKind::Int32, v);
    for (const SettingKey &k : kButtonSettingKeys)
        if (sameName(name, k.name))
            return suits(k.kind, v);
    return true;
}

} // namespace

std::int32_t pixelsToHimetric(std::int32_t px)
{
    // Uses 96 px and 2540 HIMETRIC per inch: 96 px gives 2540, and 1 px gives (2540 + 48) / 96 =
    // 26.
    return mulDivRound(px, 2540, 96);
}

std::int32_t himetricToPixels(std::int32_t himetric)
{
    // For example, 26 HIMETRIC gives (2496 + 1270) / 2540 = 1 px.
    return mulDivRound(himetric, 96, 2540);
}

void writeExtents(PropertyBag &bag, std::int32_t widthPx, std::int32_t heightPx)
{
    bag.writeInt32(kExtentX, pixelsToHimetric(widthPx));
    bag.writeInt32(kExtentY, pixelsToHimetric(heightPx));
}

std::uint32_t nameHash(std::u16string_view lowerName)
{
    // Rotates left 13 bits, then XORs in each UTF-16 unit. For "ab" this gives rotl(0x61, 13) ^
    // 0x62 = 0xC2000 ^ 0x62 = 0xC2062.
    std::uint32_t h = 0;
    for (char16_t c : lowerName)
        h = std::rotl(h, 13) ^ c;
    return h;
}

std::vector<std::uint8_t> writeSettingsBlock(const PropertyBag &bag)
{
    Writer w;
    w.bytes(kMagic);
    // Both header lengths start as 0 and are back-filled once the size is known.
    w.u32(0);
    w.u32(kBagMark);
    w.u32(0);
    const auto &records = bag.records();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::size_t start = w.out.size();
        const std::u16string name = lowerName(records[i].name);
        if (name.size() > std::numeric_limits<std::uint16_t>::max())
            throw std::length_error("settings name too long");
        w.u16(typeOf(records[i].value));
        w.u16(static_cast<std::uint16_t>(name.size()));
        w.u32(nameHash(name));
        // The link field, back-filled below at start + 8.
        w.u32(0);
        w.text(name);
        writeValue(w, records[i].value);
        // Pads each record to a multiple of 4 bytes measured from its own start.
        while ((w.out.size() - start) % 4 != 0)
            w.u8(0);
        const std::size_t size = w.out.size() - start;
        // The record's start counted from the end of the 16-byte header.
        const std::size_t offset = start - kHeaderSize;
        // Keeps the total within the int32 range, so the header lengths and any negated offset fit
        // the signed field the reader casts to.
        if (w.out.size() - kHeaderSize > std::numeric_limits<std::int32_t>::max() - 8)
            throw std::length_error("settings block too long");
        const bool last = i + 1 == records.size();
        // Each record's link is its padded size, which the reader adds to step to the next record.
        // The last record holds minus its offset instead, which the reader takes as the end. A
        // lone record has offset 0, and 0 also reads as last.
        w.put32At(start + 8, last ? static_cast<std::uint32_t>(-static_cast<std::int64_t>(offset))
                                  : static_cast<std::uint32_t>(size));
    }
    // Both lengths count the bytes after the first 8, so a bag with no records gives 8.
    const auto n = static_cast<std::uint32_t>(w.out.size() - 8);
    w.put32At(4, n);
    w.put32At(12, n);
    return w.out;
}

PropertyBag readSettingsBlock(std::span<const std::uint8_t> block)
{
    PropertyBag bag;
    Reader head(block, 0, block.size());
    auto magic = head.bytes(kMagic.size());
    auto n = head.u32();
    auto mark = head.u32();
    auto n2 = head.u32();
    // If n2 was read, the magic, n and mark were read too.
    if (!n2 || !std::equal(magic->begin(), magic->end(), kMagic.begin()) || *mark != kBagMark)
        return bag;
    // The two counts and the bytes at hand each bound the records; the smallest wins.
    std::size_t end = block.size();
    for (std::uint32_t count : {*n, *n2}) {
        // A length under 8 would end the records inside the header.
        if (count < 8)
            return bag;
        end = std::min<std::size_t>(end, std::size_t(count) + 8);
    }

    std::unordered_set<std::string> seen;
    std::size_t pos = kHeaderSize;
    // A whole record header must lie between pos and end. That is why the four unchecked reads
    // from r, which is bounded by end, cannot fail.
    while (end - pos >= kRecordHeaderSize) {
        Reader r(block, pos, end);
        const std::uint16_t type = *r.u16();
        const std::uint16_t nameLength = *r.u16();
        r.u32();   // the name hash: names are compared themselves
        const auto size = static_cast<std::int32_t>(*r.u32());
        const bool last = size <= 0;
        // A positive link must cover at least the record header and stay within the bound.
        // Otherwise reading stops, and the records already read are kept.
        if (!last && (static_cast<std::size_t>(size) < kRecordHeaderSize
                      || static_cast<std::size_t>(size) > end - pos))
            break;
        const std::size_t recordEnd = last ? end : pos + static_cast<std::size_t>(size);
        Reader body(block, pos + kRecordHeaderSize, recordEnd);
        // A name longer than its record drops the record. So does a value that fails to decode or
        // to suit its key, or a name repeating an earlier one ignoring case, which means the first
        // of a duplicate wins.
        if (auto name = body.text(nameLength)) {
            std::string key = utf16ToUtf8(*name);
            auto value = readValue(body, type);
            if (value && suitsKey(key, *value) && seen.insert(ravo::ascii::lower(key)).second)
                bag.records_.push_back(Record{std::move(key), std::move(*value)});
        }
        if (last)
            break;
        pos = recordEnd;
    }
    return bag;
}

} // namespace glintel
