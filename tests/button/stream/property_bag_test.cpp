/*
 * Checks the in-memory key/value store that settings are written to and read from. Records keep
 * the order of their first write, and names match in any case. A missing key or a value that
 * cannot be converted gives the caller's default. Font keeps its size as a whole count of
 * ten-thousandths of a point. Each test builds a fresh PropertyBag with write calls and checks
 * records() and the typed reads.
 */
#include "button/stream/property_bag.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using namespace glintel;

TEST(PropertyBag, KeepsWritingOrderAndFindsNamesInAnyCase)
{
    PropertyBag bag;
    bag.writeInt32("BTYPE", 5);
    bag.writeString("TX", u"&Simpan");
    bag.writeBool("ENAB", false);
    bag.writeInt32("btype", 7);   // the same key: keeps its place

    // Three records, not four: the "btype" write replaced the value of "BTYPE" but kept the name
    // as first written.
    ASSERT_EQ(bag.records().size(), 3u);
    EXPECT_EQ(bag.records()[0].name, "BTYPE");
    EXPECT_EQ(bag.records()[1].name, "TX");
    EXPECT_EQ(bag.records()[2].name, "ENAB");
    // The lookup ignores case and sees the later value 7, so neither 5 nor the default 2 comes
    // back.
    EXPECT_EQ(bag.readInt32("BtYpE", 2), 7);
    EXPECT_EQ(bag.readString("tx", u""), u"&Simpan");
    EXPECT_FALSE(bag.readBool("Enab", true));
}

TEST(PropertyBag, MissingKeysGiveTheDefault)
{
    const PropertyBag bag;
    Font def;
    def.name = "DejaVu Sans";
    EXPECT_EQ(bag.readInt16("MPTR", 3), 3);
    EXPECT_EQ(bag.readInt32("MCOL", 0xC0C0C0), 0xC0C0C0);
    EXPECT_TRUE(bag.readBool("ENAB", true));
    EXPECT_EQ(bag.readString("TX", u"x"), u"x");
    EXPECT_EQ(bag.readFont("FONT", def), def);
    // readPicture takes no default; a missing picture comes back as an empty optional.
    EXPECT_FALSE(bag.readPicture("PICN").has_value());
}

// A stored number is converted to the asked type; what cannot be converted
// gives the default. Each read is made with two defaults, so that a converted
// value can never be the default passed in.
TEST(PropertyBag, ConvertsNumbersOnReading)
{
    // Reading 70000 or INT32_MIN as int16 does not fit, so it gives the default. true reads as -1
    // in both widths, and any nonzero number reads as true. A string, even "5", or a picture gives
    // the default.
    struct Case {
        Value stored;
        std::optional<std::int16_t> asInt16; // nullopt: the default
        std::optional<std::int32_t> asInt32;
        std::optional<bool> asBool;
    };
    const Case cases[] = {
        {std::int16_t(11), 11, 11, true},
        {std::int16_t(0), 0, 0, false},
        {std::int32_t(-5), -5, -5, true},
        {std::int32_t(70000), std::nullopt, 70000, true},
        {std::int32_t(std::numeric_limits<std::int32_t>::min()), std::nullopt,
         std::numeric_limits<std::int32_t>::min(), true},
        {true, -1, -1, true},
        {false, 0, 0, false},
        {std::u16string(u"5"), std::nullopt, std::nullopt, std::nullopt},
        {Picture{}, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        PropertyBag bag;
        bag.write("K", c.stored);
        // The index of the stored alternative tells which row failed.
        SCOPED_TRACE(bag.records()[0].value.index());
        for (const std::int16_t def : {std::int16_t(99), std::int16_t(-7)})
            EXPECT_EQ(bag.readInt16("K", def), c.asInt16.value_or(def)) << def;
        for (const std::int32_t def : {99, -7})
            EXPECT_EQ(bag.readInt32("K", def), c.asInt32.value_or(def)) << def;
        for (const bool def : {true, false})
            EXPECT_EQ(bag.readBool("K", def), c.asBool.value_or(def)) << def;
    }
}

TEST(PropertyBag, PictureNoneLeavesNoRecordButAnEmptyPictureIsKept)
{
    PropertyBag bag;
    bag.writePicture("PICN", Picture{{1, 2, 3}});
    bag.writePicture("MICON", Picture{});
    EXPECT_EQ(bag.readPicture("PICN"), Picture({1, 2, 3}));

    bag.writePicture("PICN", std::nullopt);
    // Writing nullopt removes the earlier PICN record instead of storing an empty one, while
    // Picture{} is stored as a real value.
    EXPECT_FALSE(bag.contains("PICN"));
    ASSERT_TRUE(bag.readPicture("MICON").has_value());
    EXPECT_TRUE(bag.readPicture("MICON")->data.empty());
}

TEST(PropertyBag, FontSizeInTenThousandthsOfAPoint)
{
    // setPoints multiplies by 10000 and rounds to the nearest unit, a half going up: 0.00004 gives
    // 0.4 and so 0, and 0.00005 gives 0.5 and so 1. 1e12 is held at the int32 maximum.
    const struct {
        double points;
        std::int32_t units;
    } cases[] = {{8.25, 82500}, {9.75, 97500}, {8.0, 80000}, {0.00004, 0}, {0.00005, 1}, {1e12, 2147483647}};
    for (const auto &c : cases) {
        Font f;
        f.setPoints(c.points);
        EXPECT_EQ(f.size, c.units) << c.points;
    }
    // points() divides back, so 82500 gives 8.25.
    Font f;
    f.size = 82500;
    EXPECT_DOUBLE_EQ(f.points(), 8.25);
}
