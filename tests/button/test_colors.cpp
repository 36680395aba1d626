/*
 * Checks the colour arithmetic and the scheme palettes a button derives from it. ShiftColor and
 * BlendColor are tested directly on fixed inputs. The scheme tests set a scheme and colours on a
 * button from newButton and read the resolved palette back through colors(), so each expectation
 * there is one of those shifts applied to the face. The last test changes the shared system button
 * face and restores the saved value at its end so the tests that follow see the usual face.
 */
#include "fixture.h"

using namespace glintel;
using namespace glintel::test;

TEST(ColourArithmetic, ShiftAndBlend)
{
    // Each row is one ShiftColor call, and the expected values show the rules. A plain shift adds
    // the amount to every byte and clamps to 0..255, so 0xF0 + 47 gives 0xFF and 0xDD - 192 gives
    // 0x1D. Proportional scales only the top byte's amount by that byte / 192, truncating toward
    // zero. Soft halves the amount, also truncating.
    struct Case {
        uint32_t colour;
        int amount;
        bool proportional, soft;
        uint32_t expected;
    } cases[] = {
        {0xC0C0C0, 48, true, false, 0xF0F0F0},   // blue 192: both rules agree
        {0x98593B, 48, false, false, 0xC8896B},
        {0x98593B, 48, true, false, 0xBE896B},   // 152 + 7296 \ 192 = 190
        {0x98593B, -64, false, true, 0x78391B},  // soft: -32
        {0x98593B, -25, false, true, 0x8C4D2F},  // soft: -25 \ 2 = -12
        {0x4BA567, -192, false, false, 0x000000},
        {0xF0F0F0, 47, false, false, 0xFFFFFF},
        {0x103CDD, -192, false, false, 0x00001D},
        {0x123456, 0, false, false, 0x123456},
        {0x800000, -32, true, false, 0x6B0000},  // 128 + (-4096 \ 192 = -21)
    };
    for (const Case &c : cases)
        EXPECT_EQ(ShiftColor(c.colour, c.amount, c.proportional, c.soft), c.expected)
            << std::hex << c.colour << " " << std::dec << c.amount;
    // Every expected byte equals c + (255 - c) * amount / 255, truncated. For 0x80 with 176 that
    // is 128 + 22352 / 255 = 215 = 0xD7, and 0 becomes 176 = 0xB0. The last input is the Windows
    // highlight frame, and its result is the highlight fill the scheme tests expect.
    EXPECT_EQ(BlendColor(0x800000, 176), 0xD7B0B0u);
    EXPECT_EQ(BlendColor(0x800000, 128), 0xBF8080u);
    EXPECT_EQ(BlendColor(0xFFFFFF, 176), 0xFFFFFFu);
    EXPECT_EQ(BlendColor(0x6A240A, 176), 0xD0BBB3u);
}

TEST(ColourSchemes, CustomDerivesEverythingFromTheFace)
{
    // The expected palette for each face matches plain shifts of the face: shadow -64, light +31,
    // highlight +47, dark shadow -192, highlight frame -128, and xpBase the proportional +48. For
    // example, 0x98593B gives 0x98 - 128 = 0x18 for the frame, so the frame is 0x180000.
    struct Case {
        uint32_t face, shadow, light, highlight, dark, frame, xpBase;
    } cases[] = {
        {0xC0C0C0, 0x808080, 0xDFDFDF, 0xEFEFEF, 0x000000, 0x404040, 0xF0F0F0},
        {0x98593B, 0x581900, 0xB7785A, 0xC7886A, 0x000000, 0x180000, 0xBE896B},
        {0x4BA567, 0x0B6527, 0x6AC486, 0x7AD496, 0x000000, 0x002500, 0x5DD597},
        {0x103CDD, 0x00009D, 0x2F5BFC, 0x3F6BFF, 0x00001D, 0x00005D, 0x146CFF},
    };
    TestHost host;
    auto b = newButton(host, 80, 25);
    // The fore colours are set once. The loop shows that changing BackColor leaves the text
    // colours and the fixed mask colour as they were.
    b->setColorScheme(Custom);
    b->setForeColor(0x00FF00);
    b->setForeOver(0x0000FF);
    for (const Case &c : cases) {
        b->setBackColor(c.face);
        const SchemeColors &k = b->colors();
        EXPECT_EQ(k.face, c.face);
        EXPECT_EQ(k.shadow, c.shadow);
        EXPECT_EQ(k.light, c.light);
        EXPECT_EQ(k.highlight, c.highlight);
        EXPECT_EQ(k.darkShadow, c.dark);
        EXPECT_EQ(k.hiliteFrame, c.frame);
        EXPECT_EQ(k.hiliteFill, c.face);
        EXPECT_EQ(k.xpBase, c.xpBase) << std::hex << c.face; // style 3, proportional
        EXPECT_EQ(k.text, 0x00FF00u);
        EXPECT_EQ(k.textOver, 0x0000FFu);
        EXPECT_EQ(k.maskRgb, 0xC0C0C0u);
    }
    // Another style: the plain shift.
    b->setButtonType(JavaMetal);
    // Outside style 3, xpBase is the plain +48, so the top byte of 0x98593B becomes 0xC8 rather
    // than the proportional 0xBE.
    b->setBackColor(0x98593B);
    EXPECT_EQ(b->colors().xpBase, 0xC8896Bu);
}

TEST(ColourSchemes, WindowsStandardAndContainer)
{
    TestHost host;
    auto b = newButton(host, 80, 25);
    // Schemes 0, 1 and 5 all resolve to the same system palette, whatever BackColor or ForeColor
    // hold.
    for (int scheme : {0, 1, 5}) {
        b->setColorScheme(scheme);
        const SchemeColors &k = b->colors();
        EXPECT_EQ(k.face, 0xC8D0D4u) << scheme;
        EXPECT_EQ(k.shadow, 0x808080u);
        EXPECT_EQ(k.light, 0xC8D0D4u);
        EXPECT_EQ(k.highlight, 0xFFFFFFu);
        EXPECT_EQ(k.darkShadow, 0x404040u);
        EXPECT_EQ(k.text, 0u);
        EXPECT_EQ(k.textOver, 0u);
        EXPECT_EQ(k.hiliteFrame, 0x6A240Au);
        EXPECT_EQ(k.hiliteFill, 0xD0BBB3u);
    }
    // BackColor and ForeColor are set before switching to ForceStandard to show that this scheme
    // ignores them and uses its own fixed palette.
    b->setBackColor(0x123456);
    b->setForeColor(0x654321);
    b->setColorScheme(ForceStandard);
    const SchemeColors &k = b->colors();
    EXPECT_EQ(k.face, 0xC0C0C0u);
    EXPECT_EQ(k.text, 0u);
    EXPECT_EQ(k.shadow, 0x808080u);
    EXPECT_EQ(k.light, 0xDFDFDFu);
    EXPECT_EQ(k.highlight, 0xFFFFFFu);
    EXPECT_EQ(k.darkShadow, 0u);
    EXPECT_EQ(k.hiliteFrame, 0x800000u);
    EXPECT_EQ(k.hiliteFill, 0xD1ADADu);
    EXPECT_EQ(k.xpBase, 0xF0F0F0u);

    // This host's container colours differ from the system ones, so UseContainer's face and text
    // can only come from these overrides. The highlight frame and fill stay the system ones.
    struct Container : TestHost {
        uint32_t containerBackColor() const override { return 0x98593B; }
        uint32_t containerTextColor() const override { return 0x00FFFF; }
    } container;
    auto c = newButton(container, 80, 25);
    c->setColorScheme(UseContainer);
    EXPECT_EQ(c->colors().face, 0x98593Bu);
    EXPECT_EQ(c->colors().shadow, 0x581900u);
    EXPECT_EQ(c->colors().text, 0x00FFFFu);
    EXPECT_EQ(c->colors().textOver, 0x00FFFFu);
    EXPECT_EQ(c->colors().hiliteFrame, 0x6A240Au);
    EXPECT_EQ(c->colors().hiliteFill, 0xD0BBB3u);
}

TEST(ColourSchemes, SystemColoursAndUntranslatableColours)
{
    TestHost host;
    auto b = newButton(host, 80, 25);
    b->setColorScheme(Custom);
    // A value with the top bit set is resolved as a system colour reference. An index with no
    // system colour resolves to black instead of failing.
    b->setBackColor(0x8000000F); // button face by reference
    EXPECT_EQ(b->colors().face, 0xC8D0D4u);
    b->setBackColor(0x80000099); // no such system colour: black
    EXPECT_EQ(b->colors().face, 0u);
    // With soft bevel the offsets are halved: -64 becomes -32 (0x98 - 32 = 0x78) and +47 becomes
    // +23.
    b->setSoftBevel(true);
    b->setBackColor(0x98593B);
    EXPECT_EQ(b->colors().shadow, 0x78391Bu);
    EXPECT_EQ(b->colors().highlight, 0xAF7052u); // +23
}

TEST(ColourSchemes, AmbientChangeReloadsAllButCustom)
{
    // The shared system colour table is changed below, and saved puts it back at the end.
    gdi::SystemColors &sys = gdi::SystemColors::current();
    const uint32_t saved = sys.get(gdi::ColorButtonFace);
    TestHost host;
    auto windows = newButton(host, 20, 10);
    windows->setButtonType(10); // the face alone
    auto custom = newButton(host, 20, 10);
    custom->setColorScheme(Custom);
    // Under Custom the reference is resolved when it is set, so the later change of the system
    // face does not reach this button even after AmbientChanged.
    custom->setBackColor(0x8000000F); // the system face, by reference
    sys.set(gdi::ColorButtonFace, 0x336699);
    // AmbientChanged reloads the scheme colours and repaints: the Windows-scheme button both
    // reports the new face and paints it at (10, 0).
    windows->AmbientChanged();
    custom->AmbientChanged();
    EXPECT_EQ(windows->colors().face, 0x336699u);
    EXPECT_EQ(windows->pixel(10, 0), 0x336699u);
    EXPECT_EQ(custom->colors().face, saved); // Custom does not follow the host
    sys.set(gdi::ColorButtonFace, saved);
}
