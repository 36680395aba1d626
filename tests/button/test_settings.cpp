/*
 * Reads and writes button settings through PropertyBag records and checks the side effects of the
 * setters. ReadProperties fills defaults for any key a bag lacks, and WriteProperties emits its
 * keys in a fixed order. Reading back what was written reproduces the bag except for the mouse
 * pointer, which reading HAND resets. The setter test switches between run time and design time
 * through host.user and follows the keys announced in host.announced.
 */
#include "fixture.h"
#include "button/stream/settings_stream.h"

#include <stdexcept>

using namespace glintel;
using namespace glintel::test;

namespace {

// Returns the record names in bag order, used to compare key order.
std::vector<std::string> names(const PropertyBag &bag)
{
    std::vector<std::string> out;
    for (const Record &r : bag.records())
        out.push_back(r.name);
    return out;
}

} // namespace

TEST(Settings, EmptyBagReadsTheDefaults)
{
    TestHost host;
    Glintel b(&host);
    // An empty bag yields the defaults below. They differ from InitNew's, whose style is 3 rather
    // than 2.
    b.ReadProperties(PropertyBag{});
    EXPECT_EQ(b.ButtonType(), 2);
    EXPECT_EQ(b.ColorScheme(), 1);
    EXPECT_EQ(b.MaskColor(), 0xC0C0C0u);
    EXPECT_EQ(b.BackColor(), 0xC8D0D4u);
    EXPECT_EQ(b.BackOver(), 0xC8D0D4u);
    EXPECT_EQ(b.ForeColor(), 0u);
    EXPECT_EQ(b.ForeOver(), 0u);
    EXPECT_TRUE(b.Enabled());
    EXPECT_TRUE(b.ShowFocusRect());
    EXPECT_TRUE(b.UseMaskColor());
    EXPECT_EQ(b.Caption(), "");
    EXPECT_FALSE(b.SoftBevel());
    EXPECT_FALSE(b.UseGreyscale());
    EXPECT_FALSE(b.HandPointer());
    EXPECT_FALSE(b.CheckBoxBehaviour());
    EXPECT_FALSE(b.Value());
    EXPECT_EQ(b.PicturePosition(), 0);
    EXPECT_EQ(b.SpecialEffect(), 0);
    EXPECT_FALSE(b.PictureNormal());
    EXPECT_FALSE(b.PictureOver());
    EXPECT_EQ(b.MousePointer(), 1); // the hand step sets the arrow
    EXPECT_EQ(Glintel::Version(), "2.0.6");
}

TEST(Settings, NewInstanceStartsAsWindowsXpAndAnnouncesNothing)
{
    TestHost host;
    // InitNew takes the caption from the host name.
    host.name = "Glintel7";
    Glintel b(&host);
    b.InitNew();
    EXPECT_EQ(b.ButtonType(), 3);
    EXPECT_EQ(b.ColorScheme(), 1);
    EXPECT_EQ(b.Caption(), "Glintel7");
    EXPECT_EQ(b.BackColor(), 0xC8D0D4u);
    EXPECT_EQ(b.BackOver(), 0xC8D0D4u);
    EXPECT_EQ(b.ForeColor(), 0u);
    EXPECT_EQ(b.MaskColor(), 0xC0C0C0u);
    EXPECT_TRUE(b.Enabled());
    EXPECT_TRUE(b.ShowFocusRect());
    EXPECT_TRUE(b.UseMaskColor());
    EXPECT_EQ(b.FontName(), "Tahoma");
    EXPECT_TRUE(host.announced.empty());
}

TEST(Settings, MissingOverColoursFollowTheirBaseAndHandReplacesPointer)
{
    TestHost host;
    Glintel b(&host);
    PropertyBag bag;
    bag.writeInt32("BCOL", 0x98593B);
    bag.writeInt32("FCOL", 0xFFFFFF);
    // MPTR 11 does not survive reading. With HAND absent the pointer ends at 1, and with HAND true
    // it ends at 99.
    bag.writeInt16("MPTR", 11);
    b.ReadProperties(bag);
    EXPECT_EQ(b.BackOver(), 0x98593Bu);
    EXPECT_EQ(b.ForeOver(), 0xFFFFFFu);
    EXPECT_EQ(b.MousePointer(), 1);

    bag.writeBool("HAND", true);
    b.ReadProperties(bag);
    EXPECT_EQ(b.MousePointer(), 99);
}

TEST(Settings, WritesAllKeysInOrderAndReadsThemBack)
{
    TestHost host;
    auto b = newButton(host, 80, 25);
    PropertyBag bag;
    b->WriteProperties(bag);
    // There are 21 keys in this order. PICN appears only once a normal picture is set, inserted at
    // index 13 between MICON and UMCOL.
    const std::vector<std::string> plain = {"BTYPE", "TX",   "ENAB",  "FONT",  "COLTYPE", "FOCUSR", "BCOL",
                                            "BCOLO", "FCOL", "FCOLO", "MCOL",  "MPTR",    "MICON",  "UMCOL",
                                            "SOFT",  "PICPOS", "NGREY", "FX",  "HAND",    "CHECK",  "VALUE"};
    EXPECT_EQ(names(bag), plain);

    b->setPictureNormal(bmpPicture(8, 6, 0xFF0000));
    b->setCaption(QStringLiteral("&Simpan"));
    b->setSpecialEffect(cbShadowed);
    PropertyBag withPicture;
    b->WriteProperties(withPicture);
    std::vector<std::string> expected = plain;
    expected.insert(expected.begin() + 13, "PICN");
    EXPECT_EQ(names(withPicture), expected);

    TestHost other;
    Glintel copy(&other);
    copy.ReadProperties(withPicture);
    EXPECT_EQ(copy.Caption(), "&Simpan");
    // The access key is the character after '&', lowercased: 's' from "&Simpan".
    EXPECT_EQ(copy.AccessKey(), QChar(u's'));
    EXPECT_EQ(copy.PictureWidth(), 8);
    EXPECT_EQ(copy.PictureHeight(), 6);
    PropertyBag again;
    copy.WriteProperties(again);
    // Reading applies "HAND", which sets the arrow pointer over the stored 0.
    EXPECT_EQ(again.readInt16("MPTR", -5), 1);
    // Setting the stored MPTR to the 1 that reading produced makes the two bags equal record for
    // record.
    withPicture.writeInt16("MPTR", 1);
    EXPECT_TRUE(again == withPicture);
}

TEST(Settings, ProgramButtonsRoundTrip)
{
    for (auto [face, enabled] : {std::pair{0x98593Bu, true}, {0x4BA567u, true}, {0x103CDDu, false}}) {
        TestHost host;
        Glintel b(&host);
        const PropertyBag stored = programButtonBag(face, enabled, u"&Simpan");
        b.ReadProperties(stored);
        EXPECT_EQ(b.ButtonType(), 5);
        EXPECT_EQ(b.ColorScheme(), 2);
        EXPECT_EQ(b.Enabled(), enabled);
        EXPECT_EQ(b.MousePointer(), 1);
        PropertyBag written;
        // The stored bag begins with the host's extent records, so they are written first for the
        // comparison to match.
        writeExtents(written, 81, 25); // the host's own records come first
        b.WriteProperties(written);
        EXPECT_TRUE(written == stored) << std::hex << face;
    }
}

TEST(Settings, SettersStoreAnnounceAndFollowDesignTime)
{
    TestHost host;
    auto b = newButton(host, 80, 25);
    b->setBackColor(0x123456);
    // While host.user is set, changing BackColor or ForeColor leaves the over colours alone. After
    // host.user is cleared, both over colours follow.
    EXPECT_EQ(b->BackOver(), 0xC8D0D4u); // run time: the hover face stays
    b->setForeColor(0x654321);
    EXPECT_EQ(b->ForeOver(), 0u);
    host.user = false;
    b->setBackColor(0x111111);
    EXPECT_EQ(b->BackOver(), 0x111111u);
    b->setForeColor(0x222222);
    EXPECT_EQ(b->ForeOver(), 0x222222u);
    b->setPictureOver(bmpPicture(4, 4, 0));
    b->setPicturePosition(cbTop);
    // Each of the six setter calls announced its key, in both modes.
    EXPECT_EQ(host.announced, (std::vector<std::string>{"BCOL", "FCOL", "BCOL", "FCOL", "PICO", "PICPOS"}));

    // Only at design time does JavaMetal set FontBold. At run time it leaves bold off once bold
    // has been cleared.
    b->setButtonType(JavaMetal); // design time: the font turns bold
    EXPECT_TRUE(b->FontBold());
    host.user = true;
    b->setFontBold(false);
    b->setButtonType(JavaMetal);
    EXPECT_FALSE(b->FontBold());

    host.announced.clear();
    // 40000 exceeds the 16-bit range that MPTR is stored in, so the setter throws before storing
    // or announcing anything. Negative values fit and are kept.
    EXPECT_THROW(b->setMousePointer(40000), std::overflow_error);
    EXPECT_EQ(b->MousePointer(), 0);
    EXPECT_TRUE(host.announced.empty());
    b->setMousePointer(-2);
    EXPECT_EQ(b->MousePointer(), -2);
    // The hand flag replaces the pointer with 99. Clearing it restores the arrow 1, not the
    // earlier -2.
    b->setHandPointer(true);
    EXPECT_EQ(b->MousePointer(), 99);
    b->setHandPointer(false);
    EXPECT_EQ(b->MousePointer(), 1);

    // Sizes round to whole points with halves going to the even value: 8.5 gives 8 and 9.5 gives
    // 10.
    for (auto [points, rounded] : {std::pair{8.25f, 8}, {8.5f, 8}, {9.5f, 10}, {9.75f, 10}}) {
        b->setFontSize(points);
        EXPECT_EQ(b->FontSize(), rounded) << points;
    }
    b->setFontName("Verdana");
    EXPECT_EQ(b->FontName(), "Verdana");
}
