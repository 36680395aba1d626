/*
 * Checks the binary settings block that writeSettingsBlock makes from a PropertyBag and
 * readSettingsBlock turns back into one. The tests pin exact bytes for small bags and walk written
 * blocks with walkRecords to check names, offsets and lengths. They edit valid blocks to check
 * that the reader keeps sound records and drops the rest, and round-trip the sample bags. A block
 * is a 16-byte header and then records. Each record has a 12-byte header: a 16-bit type, a 16-bit
 * name length in characters, the 32-bit name hash and a 32-bit size field. After it come the
 * lower-case UTF-16 name and the value.
 */
#include "button/stream/settings_stream.h"

#include "block_walk.h"
#include "sample_bags.h"

#include <gtest/gtest.h>

#include <functional>

using namespace glintel;
using namespace glintel::testing;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Spells an ASCII name as UTF-16LE bytes: each character followed by a zero byte, with no
// terminator.
Bytes name16(std::string_view ascii)
{
    Bytes b;
    for (char c : ascii)
        b.push_back(static_cast<std::uint8_t>(c)), b.push_back(0);
    return b;
}

Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes &p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The bytes of one walked record, from its offset for its length.
Bytes slice(const Bytes &b, const RecordView &r)
{
    return Bytes(b.begin() + static_cast<std::ptrdiff_t>(r.offset),
                 b.begin() + static_cast<std::ptrdiff_t>(r.offset + r.length));
}

} // namespace

// Hashes are of lower-case names. _extentx and _extenty differ only in their last character, and
// their hashes differ only in the lowest bit.
TEST(SettingsStream, NameHash)
{
    const struct {
        std::u16string_view name;
        std::uint32_t hash;
    } cases[] = {
        {u"tx", 0x000E8078}, {u"fx", 0x000CC078}, {u"enab", 0xB80C12E3},
        {u"_extentx", 0x4757F20B}, {u"_extenty", 0x4757F20A}, {u"btype", 0xE22E3A64}, {u"", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(nameHash(c.name), c.hash);
}

TEST(SettingsStream, BlockOfOnlyTheExtentsReadsAsAllDefaults)
{
    // Each record header holds type 3, name length 8 and the name's hash in little-endian order.
    // The first record's size field is 32. The last record's is -32, since it starts 32 bytes
    // after the first. 2143 and 661 are 81 and 25 pixels in hundredths of a millimetre.
    const Bytes block = cat({
        {0x4C, 0x42, 0x09, 0x00, 0x48, 0, 0, 0, 0x93, 0xB2, 0, 0, 0x48, 0, 0, 0},
        {0x03, 0x00, 0x08, 0x00, 0x0B, 0xF2, 0x57, 0x47, 0x20, 0, 0, 0}, name16("_extentx"),
        {0x5F, 0x08, 0, 0},   // 2143
        {0x03, 0x00, 0x08, 0x00, 0x0A, 0xF2, 0x57, 0x47, 0xE0, 0xFF, 0xFF, 0xFF}, name16("_extenty"),
        {0x95, 0x02, 0, 0},   // 661
    });
    PropertyBag host;
    writeExtents(host, 81, 25);
    EXPECT_EQ(writeSettingsBlock(host), block);

    const PropertyBag bag = readSettingsBlock(block);
    EXPECT_EQ(bag, host);
    EXPECT_EQ(bag.readInt32("_ExtentX", 0), 2143);
    EXPECT_EQ(bag.readInt32("_extenty", 0), 661);
    // No button key is stored, so each typed read falls back to its default.
    for (const SettingKey &k : kButtonSettingKeys)
        EXPECT_FALSE(bag.contains(k.name)) << k.name;
    EXPECT_EQ(bag.readInt32("BTYPE", 2), 2);
    EXPECT_TRUE(bag.readBool("ENAB", true));
}

TEST(SettingsStream, BooleanAndStringRecordsByteForByte)
{
    PropertyBag bag;
    bag.writeBool("ENAB", true);
    bag.writeString("TX", u"&Simpan");
    const Bytes block = writeSettingsBlock(bag);
    const auto records = walkRecords(block);
    ASSERT_EQ(records.size(), 2u);

    // A boolean has type 11, and true is stored as 0xFFFF. A string has type 8, and its value is a
    // 32-bit character count, the UTF-16 characters and two zero bytes. enab's size field 24 is
    // its length. tx, the last record, carries -24, minus its distance from the first record.
    const Bytes enab = cat({{0x0B, 0x00, 0x04, 0x00, 0xE3, 0x12, 0x0C, 0xB8, 24, 0, 0, 0},
                            name16("enab"), {0xFF, 0xFF, 0, 0}});
    const Bytes tx = cat({{0x08, 0x00, 0x02, 0x00, 0x78, 0x80, 0x0E, 0x00, 0xE8, 0xFF, 0xFF, 0xFF},
                          name16("tx"), {7, 0, 0, 0}, name16("&Simpan"), {0, 0}});
    EXPECT_EQ(slice(block, records[0]), enab);
    EXPECT_EQ(slice(block, records[1]), tx);
    EXPECT_EQ(enab.size(), 24u);
    EXPECT_EQ(tx.size(), 36u);
    // Header bytes 4 and 12 both hold the block length less 8: 16 + 24 + 36 = 76, less 8 is 68.
    EXPECT_EQ(get32(block, 4), 8 + 24 + 36);
    EXPECT_EQ(get32(block, 12), 8 + 24 + 36);
}

TEST(SettingsStream, FontAndPictureObjects)
{
    Font font;
    font.name = "Tahoma";
    font.setPoints(8.25);
    font.weight = 700;
    font.charset = 1;
    font.underline = true;
    PropertyBag bag;
    bag.writeFont("FONT", font);
    bag.writePicture("MICON", Picture{});
    bag.writePicture("PICN", Picture{{0xFF, 0xD8, 0xFF}});
    const Bytes block = writeSettingsBlock(bag);
    const auto records = walkRecords(block);
    ASSERT_EQ(records.size(), 3u);

    // The value after 20 bytes of record header and name holds a 16-byte class id and version byte
    // 1. Next come charset 1 in two bytes, a flag byte with underline's 0x04, and weight 700 and
    // size 82500, little-endian. Last are the name length 6, the name and three zero bytes that
    // bring the record to 56.
    const Bytes fontValue = cat({{0x03, 0x52, 0xE3, 0x0B, 0x91, 0x8F, 0xCE, 0x11,
                                  0x9D, 0xE3, 0x00, 0xAA, 0x00, 0x4B, 0xB8, 0x51},
                                 {1, 1, 0, 0x04, 0xBC, 0x02, 0x44, 0x42, 0x01, 0x00, 6},
                                 {'T', 'a', 'h', 'o', 'm', 'a'}, {0, 0, 0}});
    // A picture value starts with a class id that differs from the font's in its first byte only,
    // then a four-byte mark.
    const Bytes pictureHead = {0x04, 0x52, 0xE3, 0x0B, 0x91, 0x8F, 0xCE, 0x11,
                               0x9D, 0xE3, 0x00, 0xAA, 0x00, 0x4B, 0xB8, 0x51, 0x6C, 0x74, 0, 0};
    EXPECT_EQ(records[0].type, 13);
    EXPECT_EQ(Bytes(block.begin() + records[0].offset + 20, block.begin() + records[0].offset + records[0].length),
              fontValue);
    // An empty picture: 12 header, 10 for "micon", 20 for class id and mark, and a zero count make
    // 46, and 2 bytes round it to 48.
    EXPECT_EQ(records[1].length, 12u + 10 + 20 + 4 + 2);
    EXPECT_EQ(Bytes(block.begin() + records[1].offset + 22, block.begin() + records[1].offset + 42), pictureHead);
    // Three data bytes give 47, rounded up to 48.
    EXPECT_EQ(records[2].length, 12u + 8 + 20 + 4 + 3 + 1);

    const PropertyBag back = readSettingsBlock(block);
    EXPECT_EQ(back.readFont("font", Font{}), font);
    EXPECT_EQ(back.readPicture("MICON"), Picture{});
    EXPECT_EQ(back.readPicture("PICN"), Picture({0xFF, 0xD8, 0xFF}));

    // Each flag alone sets one bit of the flag byte, the fourth byte after the class id of the
    // only record.
    for (auto [flag, bit] : {std::pair{&Font::italic, 0x02}, {&Font::underline, 0x04}, {&Font::strikethrough, 0x08}}) {
        Font f;
        f.*flag = true;
        PropertyBag one;
        one.writeFont("FONT", f);
        const Bytes b = writeSettingsBlock(one);
        EXPECT_EQ(b[16 + 12 + 8 + 16 + 3], bit);
        EXPECT_EQ(readSettingsBlock(b).readFont("FONT", Font{}), f);
    }
}

TEST(SettingsStream, ProgramButtonWritesItsRecordsInTheButtonsOrder)
{
    const Bytes block = writeSettingsBlock(programButtonBag(u"&Simpan", 0x98593B, true));
    const auto records = walkRecords(block);

    // The host's extents, then the button's keys in the order the button
    // writes them, in lower case; no pictures were set.
    const std::vector<std::string> expected = {
        "_extentx", "_extenty", "btype", "tx",    "enab",  "font",   "coltype", "focusr",
        "bcol",     "bcolo",    "fcol",  "fcolo", "mcol",  "mptr",   "micon",   "umcol",
        "soft",     "picpos",   "ngrey", "fx",    "hand",  "check",  "value"};
    std::vector<std::string> names;
    for (const RecordView &r : records)
        names.push_back(r.name);
    EXPECT_EQ(names, expected);

    // Every length is a multiple of four: the font record is 56 and micon is 48, as in the layouts
    // above, and mptr's 22 bytes of header, name and int16 round up to 24.
    const std::size_t lengths[] = {32, 32, 28, 36, 24, 56, 32, 28, 24, 28, 24, 28, 24,
                                   24, 48, 24, 24, 28, 24, 20, 24, 24, 24};
    ASSERT_EQ(records.size(), std::size(lengths));
    // Records follow the header with no gaps, so each offset is 16 plus the lengths before it.
    std::size_t total = 16;
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].length, lengths[i]) << records[i].name;
        EXPECT_EQ(records[i].offset, total);
        total += lengths[i];
    }
    EXPECT_EQ(block.size(), total);
    // The last record's size field is minus its distance from the first record at offset 16.
    EXPECT_EQ(records.back().sizeField, -static_cast<std::int32_t>(records.back().offset - 16));
    EXPECT_EQ(get32(block, 4), total - 8);
}

TEST(SettingsStream, WriteReadWriteGivesTheSameBytes)
{
    PropertyBag odd;
    odd.writeString("TX", u"Ke&luar \u00e9\u20ac \U0001F600");
    Font font;
    font.name = "S\xc3\xa9goe \xe2\x82\xac";   // "Ségoe €", all inside Windows-1252
    font.italic = font.strikethrough = true;
    odd.writeFont("FONT", font);
    odd.writeInt16("MPTR", -1);
    odd.writeInt32("MCOL", std::int32_t(0x8000000F));

    // A block written from what was read must match the first bytes, so reading keeps order, names
    // and each value exactly. The odd bag adds a surrogate pair, a non-ASCII font name, a negative
    // int16 and an int32 with the top bit set.
    const std::pair<const char *, PropertyBag> cases[] = {
        {"program button", programButtonBag(u"&Simpan", 0x98593B, true)},
        {"disabled dots button", programButtonBag(u"...", 0x4BA567, false)},
        {"launcher", launcherButtonBag(u"&Usulan", 14945)},
        {"empty", PropertyBag{}},
        {"odd values", odd},
    };
    for (const auto &[what, bag] : cases) {
        SCOPED_TRACE(what);
        const Bytes first = writeSettingsBlock(bag);
        const PropertyBag read = readSettingsBlock(first);
        EXPECT_EQ(read, bag);
        EXPECT_EQ(writeSettingsBlock(read), first);
    }
}

TEST(SettingsStream, LauncherButtonStoresItsPicture)
{
    const PropertyBag bag = launcherButtonBag(u"&Usulan", 17183);
    const Bytes block = writeSettingsBlock(bag);
    const auto records = walkRecords(block);
    // 2 extents and 22 button keys, PICN now among them.
    EXPECT_EQ(records.size(), 2u + 22u);
    // 12 header, 8 name, 16 class id, 8 for mark and count, then the data, and 1 byte rounding
    // 17227 up to 17228.
    EXPECT_EQ(recordNamed(records, "picn").length, 12u + 8 + 16 + 8 + 17183 + 1);
    EXPECT_EQ(readSettingsBlock(block).readPicture("PICN")->data.size(), 17183u);
}

// Each case edits a valid block; the reader must keep what is sound and leave
// out the rest, so the left-out keys take their defaults.
TEST(SettingsStream, ReaderTrustsNothingInTheBlock)
{
    const Bytes valid = writeSettingsBlock(programButtonBag(u"&Simpan", 0x98593B, true));
    const auto records = walkRecords(valid);
    // Offsets come from the unedited block. Edits use +0 for type, +2 for name length, +8 for size
    // field and +20 for a font's class id; for tx, whose name takes 4 bytes, +16 is the string
    // count.
    auto at = [&](const char *name) { return recordNamed(records, name).offset; };
    const std::size_t all = records.size();

    struct Case {
        const char *what;
        std::function<void(Bytes &)> edit;
        std::size_t kept;
        std::vector<const char *> absent;
    };
    // A bad header loses every record. A count, a block end or a size that stops the walk keeps
    // only the records before it. ENAB with size 0 is still read and ends the walk at 5, while a
    // size below 12 or past the end drops ENAB too and leaves 4. A fault inside one record's name
    // or value drops only that record.
    const Case cases[] = {
        {"nothing changed", [](Bytes &) {}, all, {}},
        {"wrong leading bytes", [](Bytes &b) { b[2] = 0x0A; }, 0, {"_extentx"}},
        {"wrong bag mark", [](Bytes &b) { b[8] = 0x94; }, 0, {"_extentx"}},
        {"count below 8", [](Bytes &b) { put32(b, 4, 7); }, 0, {"_extentx"}},
        {"empty block", [](Bytes &b) { b.clear(); }, 0, {}},
        {"header cut short", [](Bytes &b) { b.resize(15); }, 0, {}},
        {"count ends inside TX", [&](Bytes &b) { put32(b, 12, std::uint32_t(at("tx") + 20 - 8)); }, 3, {"TX", "ENAB"}},
        {"bytes end inside FONT", [&](Bytes &b) { b.resize(at("font") + 30); }, 5, {"FONT", "COLTYPE"}},
        {"zero size makes ENAB the last", [&](Bytes &b) { put32(b, at("enab") + 8, 0); }, 5, {"FONT"}},
        {"size smaller than a header", [&](Bytes &b) { put32(b, at("enab") + 8, 11); }, 4, {"ENAB", "VALUE"}},
        {"size past the block", [&](Bytes &b) { put32(b, at("enab") + 8, 100000); }, 4, {"ENAB"}},
        {"size at maximum", [&](Bytes &b) { put32(b, at("btype") + 8, 0x7FFFFFFF); }, 2, {"BTYPE"}},
        {"unknown type", [&](Bytes &b) { put16(b, at("btype"), 5); }, all - 1, {"BTYPE"}},
        {"string type on a number key", [&](Bytes &b) { put16(b, at("fx"), 8); }, all - 1, {"FX"}},
        {"number type on the caption", [&](Bytes &b) { put16(b, at("tx"), 3); }, all - 1, {"TX"}},
        {"string count past the record", [&](Bytes &b) { put32(b, at("tx") + 16, 9); }, all - 1, {"TX"}},
        {"string count huge", [&](Bytes &b) { put32(b, at("tx") + 16, 0xFFFFFFFF); }, all - 1, {"TX"}},
        {"name longer than the record", [&](Bytes &b) { put16(b, at("bcol") + 2, 9); }, all - 1, {"BCOL"}},
        {"name length huge", [&](Bytes &b) { put16(b, at("value") + 2, 0xFFFF); }, all - 1, {"VALUE"}},
        {"unknown object class", [&](Bytes &b) { b[at("font") + 20] ^= 1; }, all - 1, {"FONT"}},
        {"font version 2", [&](Bytes &b) { b[at("font") + 36] = 2; }, all - 1, {"FONT"}},
        {"font name past the record", [&](Bytes &b) { b[at("font") + 46] = 10; }, all - 1, {"FONT"}},
        {"picture count past the record", [&](Bytes &b) { put32(b, at("micon") + 42, 3); }, all - 1, {"MICON"}},
        {"picture without its mark", [&](Bytes &b) { b[at("micon") + 38] = 0; }, all - 1, {"MICON"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Bytes b = valid;
        c.edit(b);
        const PropertyBag bag = readSettingsBlock(b);
        EXPECT_EQ(bag.records().size(), c.kept);
        for (const char *name : c.absent)
            EXPECT_FALSE(bag.contains(name)) << name;
    }
}

TEST(SettingsStream, RepeatedNameKeepsItsFirstValue)
{
    Bytes block = writeSettingsBlock(programButtonBag(u"x", 0x98593B, true));
    const auto records = walkRecords(block);
    // "bcol" renamed "fcol": the later, real "fcol" record is the repeat.
    const std::size_t bcol = recordNamed(records, "bcol").offset;
    // Byte 12 is the name's first character. The hash bytes are left unchanged, yet the record is
    // still read, as fcol.
    block[bcol + 12] = 'f';
    const PropertyBag bag = readSettingsBlock(block);
    // The renamed record comes first, so FCOL holds the back colour rather than the white fore
    // colour, and the real fcol record is dropped as a repeat.
    EXPECT_EQ(bag.readInt32("FCOL", 0), 0x98593B);
    EXPECT_FALSE(bag.contains("BCOL"));
    EXPECT_EQ(bag.records().size(), records.size() - 1);
}

TEST(SettingsStream, ValuesThatDoNotSuitTheirKeyAreLeftOut)
{
    PropertyBag bag;
    bag.writeString("BTYPE", u"5");
    bag.writeInt32("TX", 5);
    bag.writeFont("PICN", Font{});
    bag.writePicture("FONT", Picture{});
    bag.writeString("_extentx", u"1");
    bag.writeInt16("ENAB", 0);          // any number suits a boolean key
    bag.writeBool("MCOL", true);        // and any number a numeric one
    bag.writeString("Extra", u"kept");  // names the button does not know keep their value
    const PropertyBag read = readSettingsBlock(writeSettingsBlock(bag));

    // Only ENAB, MCOL and Extra survive, because known keys drop values of a kind they do not
    // take. Numbers of any width pass to numeric and boolean keys, and true reads as -1.
    ASSERT_EQ(read.records().size(), 3u);
    EXPECT_FALSE(read.readBool("ENAB", true));
    EXPECT_EQ(read.readInt32("MCOL", 0), -1);
    EXPECT_EQ(read.readString("extra", u""), u"kept");
}

TEST(SettingsStream, PixelsAndHundredthsOfAMillimetre)
{
    // The numbers fit 96 pixels to 2540 hundredths: 48 px is 1270, and 81 px is 2143.1, so 2143.
    // 12 px is 317.5, which goes to 318, and -12 goes to -318. The int32 maximum stays there, and
    // reading it back gives 81164736.
    const struct {
        std::int32_t px, himetric, backPx;
    } cases[] = {
        {0, 0, 0}, {1, 26, 1}, {-1, -26, -1}, {12, 318, 12}, {-12, -318, -12},
        {25, 661, 25}, {32, 847, 32}, {48, 1270, 48}, {81, 2143, 81},
        {2147483647, 2147483647, 81164736},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(pixelsToHimetric(c.px), c.himetric) << c.px;
        EXPECT_EQ(himetricToPixels(c.himetric), c.backPx) << c.px;
    }
}
