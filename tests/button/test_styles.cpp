// Pixels of every style in its looks, under the Use Windows scheme and under
// the Custom scheme (face 0x98593B, text white, hover and pressed text
// yellow). The button is 80 x 25 with the caption "OK": its 6 x 13 cells put
// the "O" at (34, 6)-(39, 18) up and (35, 7)-(40, 19) pressed, so (34, 6) is
// caption only in the up position and (39, 18) only in the pressed one.

#include "fixture.h"

using namespace glintel;
using namespace glintel::test;

namespace {

// These are the looks a case can request. lookName indexes by this order, so new looks must keep
// the two aligned.
enum Look { Up, Hover, Down, Disabled, Focus, DefaultUp, DefaultDown };

// One pixel to check, with its expected colour under Use Windows and under Custom.
struct Probe {
    int x, y;
    uint32_t windows, custom;
};

// One style in one look, with the pixels that look must produce.
struct StyleCase {
    int style;
    Look look;
    std::vector<Probe> probes;
};

// Scheme colours, Use Windows | Custom.
constexpr uint32_t FCw = 0xC8D0D4, FCc = 0x98593B;
// Each pair equals a colors() field from the scheme tests. 0x808080 and 0x581900 are the shadows,
// and 0x000000 is the Custom dark shadow because 0x98593B less 192 clamps to 0 in every byte.
constexpr uint32_t SHw = 0x808080, SHc = 0x581900;
constexpr uint32_t LTw = 0xC8D0D4, LTc = 0xB7785A;
constexpr uint32_t HLw = 0xFFFFFF, HLc = 0xC7886A;
constexpr uint32_t DKw = 0x404040, DKc = 0x000000;
constexpr uint32_t HRw = 0x6A240A, HRc = 0x180000;
// The highlight fill differs in kind between the schemes. Under Use Windows it is the blend
// 0xD0BBB3, and under Custom it is the face itself.
constexpr uint32_t HFw = 0xD0BBB3, HFc = 0x98593B;
constexpr uint32_t TXw = 0x000000, TXc = 0xFFFFFF;
// The Custom hover text is the ForeOver the test sets. The Windows column has black for both text
// colours.
constexpr uint32_t TOw = 0x000000, TOc = 0x00FFFF;
// The face with the dotted focus rectangle's even pixel on it (XOR white).
constexpr uint32_t FIw = FCw ^ 0xFFFFFF, FIc = FCc ^ 0xFFFFFF;

// Several expected colours can be traced to the scheme values. Java metal's 0xD4DCE0 is FC + 12
// and 0x666666 is SH - 26. The oval's pressed fill 0xA8B0B4 is FC - 32, and Mac's pressed fill
// 0x707070 is SH - 16. Windows XP hover and focus colours are the same in both columns, so they do
// not follow the scheme, while its up, down and disabled colours do. The transparent style's focus
// pixel is white because XOR with white turns the black buffer white.
const StyleCase cases[] = {
    // 1 Windows 16-bit: 3D(HL, SH, HL, SH, 1) inside a dark frame.
    {1, Up, {{0, 10, DKw, DKc}, {1, 10, HLw, HLc}, {10, 1, HLw, HLc}, {78, 10, SHw, SHc},
             {10, 23, SHw, SHc}, {1, 23, SHw, SHc}, {2, 10, HLw, HLc}, {77, 10, SHw, SHc},
             {10, 22, SHw, SHc}, {10, 10, FCw, FCc}, {34, 6, TXw, TXc}, {4, 4, FCw, FCc}}},
    {1, Hover, {{1, 10, HLw, HLc}, {34, 6, TOw, TOc}}},
    {1, Focus, {{4, 4, FIw, FIc}, {5, 4, FCw, FIc}, {75, 19, FIw, FIc}, {5, 5, FCw, FCc}}},
    {1, Down, {{0, 10, DKw, DKc}, {1, 10, SHw, SHc}, {78, 10, HLw, HLc}, {10, 23, HLw, HLc},
               {2, 10, SHw, SHc}, {77, 10, HLw, HLc}, {39, 18, TOw, TOc}, {34, 6, FCw, FCc}}},
    {1, Disabled, {{0, 10, DKw, DKc}, {1, 10, HLw, HLc}, {78, 10, SHw, SHc}, {34, 6, SHw, SHc},
                   {39, 18, HLw, HLc}}},

    // 2 Windows 32-bit: 3D(HL, DK, LT, SH, 0); the default button's look only with focus shown.
    {2, Up, {{0, 10, HLw, HLc}, {10, 0, HLw, HLc}, {79, 10, DKw, DKc}, {0, 24, DKw, DKc},
             {1, 10, LTw, LTc}, {78, 10, SHw, SHc}, {10, 23, SHw, SHc}, {34, 6, TXw, TXc}}},
    {2, Hover, {{0, 10, HLw, HLc}, {79, 10, DKw, DKc}, {34, 6, TOw, TOc}}},
    {2, Focus, {{4, 4, FCw, FCc}, {0, 10, HLw, HLc}}},
    {2, DefaultUp, {{0, 0, DKw, DKc}, {0, 10, DKw, DKc}, {1, 10, HLw, HLc}, {78, 10, DKw, DKc},
                    {2, 10, LTw, LTc}, {77, 10, SHw, SHc}, {4, 4, FIw, FIc}}},
    {2, Down, {{0, 10, DKw, DKc}, {79, 10, HLw, HLc}, {1, 10, SHw, SHc}, {78, 10, LTw, LTc},
               {39, 18, TOw, TOc}}},
    {2, DefaultDown, {{0, 10, DKw, DKc}, {1, 10, SHw, SHc}, {78, 10, SHw, SHc}, {2, 10, FCw, FCc},
                      {4, 4, FIw, FIc}}},
    {2, Disabled, {{0, 10, HLw, HLc}, {79, 10, DKw, DKc}, {1, 10, LTw, LTc}, {34, 6, SHw, SHc}}},

    // 3 Windows XP: gradient from p(FC, +48) (0xFAFFFF | 0xBE896B), frame, corners, bevel.
    {3, Up, {{0, 10, 0x733C00, 0x733C00}, {1, 1, 0x7B4D10, 0x7B4D10}, {78, 23, 0x7B4D10, 0x7B4D10},
             {10, 12, 0xEBF3F3, 0xB37D5F}, {10, 23, 0xBCCFCF, 0x8F593B}, {10, 1, 0xFFFFFF, 0xCD997B},
             {1, 10, 0xF4FAFA, 0xBA8466}, {78, 10, 0xCCDBDB, 0x9B6547}, {34, 6, TXw, TXc}}},
    {3, Hover, {{1, 10, 0x31B2FF, 0x31B2FF}, {78, 10, 0x31B2FF, 0x31B2FF}, {10, 23, 0x0096E7, 0x0096E7},
                {10, 1, 0xCEF3FF, 0xCEF3FF}, {10, 2, 0x8CDBFF, 0x8CDBFF}, {2, 10, 0x6BCBFF, 0x6BCBFF},
                {77, 10, 0x6BCBFF, 0x6BCBFF}, {34, 6, TOw, TOc}}},
    {3, Focus, {{1, 10, 0xE7AE8C, 0xE7AE8C}, {10, 23, 0xEF826B, 0xEF826B}, {10, 1, 0xFFE7CE, 0xFFE7CE},
                {10, 2, 0xF7D7BD, 0xF7D7BD}, {2, 10, 0xF0D1B5, 0xF0D1B5}}},
    {3, DefaultUp, {{1, 10, 0xE7AE8C, 0xE7AE8C}}},
    {3, Down, {{0, 10, 0x733C00, 0x733C00}, {1, 23, 0x7B4D10, 0x7B4D10}, {10, 12, 0xC3D2D2, 0x955C3E},
               {10, 23, 0xE2EFEF, 0xAC795B}, {10, 1, 0xAFBFBF, 0x85492B}, {1, 10, 0xAFBFBF, 0x85492B},
               {77, 10, 0xFAFFFF, 0xBE896B}, {39, 18, TOw, TOc}}},
    {3, Disabled, {{10, 12, 0xDBE7E7, 0xA77153}, {0, 10, 0x8DABAB, 0x6B3517}, {1, 1, 0x9DB7B7, 0x774123},
                   {34, 6, 0x739797, 0x582103}}},

    // 4 Mac.
    {4, Up, {{0, 0, DKw, DKc}, {1, 1, DKw, DKc}, {2, 1, FCw, FCc}, {1, 2, FCw, FCc}, {3, 2, HLw, HLc},
             {3, 3, HLw, HLc}, {77, 1, FCw, FCc}, {78, 10, SHw, SHc}, {10, 23, SHw, SHc},
             {10, 10, LTw, LTc}, {34, 6, TXw, TXc}}},
    {4, Hover, {{10, 10, LTw, LTc}, {1, 1, DKw, DKc}, {34, 6, TOw, TOc}}},
    {4, Down, {{0, 0, DKw, DKc}, {10, 10, 0x707070, 0x480900}, {5, 1, 0x404040, 0x180000},
               {77, 10, SHw, SHc}, {39, 18, LTw, LTc}, {34, 6, 0x707070, 0x480900}}},
    {4, Disabled, {{3, 2, HLw, HLc}, {10, 10, LTw, LTc}, {34, 6, SHw, SHc}, {39, 18, HLw, HLc}}},

    // 5 Java metal.
    {5, Up, {{0, 0, 0x666666, 0x3E0000}, {1, 1, HLw, HLc}, {10, 10, 0xD4DCE0, 0xA46547},
             {1, 23, 0x9A9A9A, 0x72331A}, {79, 0, FCw, FCc}, {34, 6, TXw, TXc}, {32, 5, 0xD4DCE0, 0xA46547}}},
    {5, Hover, {{10, 10, 0xD4DCE0, 0xA46547}, {34, 6, TOw, TOc}}},
    {5, Focus, {{32, 5, 0xCC9999, 0xCC9999}, {47, 19, 0xCC9999, 0xCC9999}, {4, 4, 0xD4DCE0, 0xA46547}}},
    {5, Down, {{0, 0, 0x666666, 0x3E0000}, {10, 10, 0x909090, 0x682910}, {79, 10, HLw, HLc},
               {34, 6, TOw, TOc}, {39, 18, 0x909090, 0x682910}}},
    {5, Disabled, {{0, 0, SHw, SHc}, {79, 24, SHw, SHc}, {10, 10, FCw, FCc}, {34, 6, SHw, SHc}}},

    // 6 Netscape 6: light edges s(LT, +8) (0xD0D8DC | 0xBF8062).
    {6, Up, {{0, 10, 0xD0D8DC, 0xBF8062}, {79, 10, SHw, SHc}, {1, 10, 0xD0D8DC, 0xBF8062},
             {78, 10, SHw, SHc}, {10, 23, SHw, SHc}, {34, 6, TXw, TXc}}},
    {6, Hover, {{0, 10, 0xD0D8DC, 0xBF8062}, {34, 6, TOw, TOc}}},
    {6, Focus, {{4, 4, FIw, FIc}}},
    {6, Down, {{0, 10, SHw, SHc}, {79, 10, 0xD0D8DC, 0xBF8062}, {1, 10, SHw, SHc}, {39, 18, TOw, TOc}}},
    {6, Disabled, {{0, 10, 0xD0D8DC, 0xBF8062}, {34, 6, SHw, SHc}, {39, 18, FCw, FCc}}},

    // 7 Simple flat: the outer ring only.
    {7, Up, {{0, 10, HLw, HLc}, {79, 10, SHw, SHc}, {1, 10, FCw, FCc}, {34, 6, TXw, TXc}}},
    {7, Hover, {{0, 10, HLw, HLc}, {34, 6, TOw, TOc}}},
    {7, Focus, {{3, 3, FIw, FIc}, {4, 4, FCw, FCc}}},
    {7, Down, {{0, 10, SHw, SHc}, {79, 10, HLw, HLc}, {39, 18, TOw, TOc}}},
    {7, Disabled, {{0, 10, HLw, HLc}, {34, 6, SHw, SHc}, {39, 18, HLw, HLc}}},

    // 8 Flat highlight: the ring only while hovering or pressed.
    {8, Up, {{0, 10, FCw, FCc}, {79, 10, FCw, FCc}}},
    {8, Hover, {{0, 10, HLw, HLc}, {79, 10, SHw, SHc}}},
    {8, Down, {{0, 10, SHw, SHc}, {79, 10, HLw, HLc}}},
    {8, Disabled, {{0, 10, FCw, FCc}, {34, 6, SHw, SHc}}},

    // 9 Office XP.
    {9, Up, {{0, 0, FCw, FCc}, {10, 10, FCw, FCc}, {34, 6, TXw, TXc}}},
    {9, Hover, {{0, 0, HRw, HRc}, {79, 24, HRw, HRc}, {10, 10, HFw, HFc}, {34, 6, TOw, TOc}}},
    {9, Focus, {{3, 3, FIw, FIc}}},
    {9, Down, {{0, 0, HRw, HRc}, {10, 10, FCw, FCc}, {39, 18, TOw, TOc}}},
    {9, Disabled, {{0, 0, FCw, FCc}, {34, 6, SHw, SHc}, {39, 18, FCw, FCc}}},

    // 11 Transparent without a window: the new back buffer is black.
    {11, Up, {{10, 10, 0, 0}, {0, 0, 0, 0}, {34, 6, TXw, TXc}}},
    {11, Hover, {{10, 10, 0, 0}, {34, 6, TOw, TOc}}},
    {11, Focus, {{3, 3, 0xFFFFFF, 0xFFFFFF}}},
    {11, Down, {{10, 10, 0, 0}, {39, 18, TOw, TOc}}},
    {11, Disabled, {{10, 10, 0, 0}, {34, 6, SHw, SHc}}},

    // 12 3D hover.
    {12, Up, {{0, 10, FCw, FCc}, {79, 10, FCw, FCc}}},
    {12, Hover, {{0, 10, HLw, HLc}, {79, 10, DKw, DKc}, {1, 10, LTw, LTc}, {78, 10, SHw, SHc}}},
    {12, Focus, {{3, 3, FIw, FIc}}},
    {12, Down, {{0, 10, DKw, DKc}, {79, 10, HLw, HLc}, {1, 10, SHw, SHc}, {78, 10, LTw, LTc}}},
    {12, Disabled, {{0, 10, FCw, FCc}, {34, 6, SHw, SHc}}},

    // 13 Oval flat: a 2-pixel pen centred on the ellipse's edge.
    {13, Up, {{0, 12, FCw, FCc}, {20, 12, FCw, FCc}, {34, 6, TXw, TXc}}},
    {13, Hover, {{0, 12, SHw, SHc}, {79, 12, SHw, SHc}, {1, 12, FCw, FCc}}},
    {13, Down, {{0, 12, DKw, DKc}, {20, 12, 0xA8B0B4, 0x78391B}, {39, 18, TOw, TOc}}},
    {13, Disabled, {{0, 12, FCw, FCc}, {34, 6, SHw, SHc}}},

    // 14 KDE 2: gradient s(HL, -2.32 i), row 10 at -23.
    {14, Up, {{0, 10, 0x4E4E4E, 0x260000}, {1, 10, 0xBFC7CB, 0x8F5032}, {10, 2, HLw, HLc},
              {3, 10, HLw, HLc}, {10, 10, 0xE8E8E8, 0xB07153}, {34, 6, TXw, TXc}}},
    {14, Hover, {{10, 10, LTw, LTc}, {0, 10, 0x4E4E4E, 0x260000}}},
    {14, Focus, {{6, 6, 0x0E0E0E, 0x4685A3}}},
    {14, Down, {{0, 10, 0x505050, 0x280000}, {10, 10, 0xBFC7CB, 0x8F5032}, {10, 23, HLw, HLc},
                {78, 10, HLw, HLc}, {39, 18, 0x4E4E4E, 0x260000}, {34, 6, HLw, HLc}}},
    {14, Disabled, {{0, 10, 0x4E4E4E, 0x260000}, {10, 10, 0xE8E8E8, 0xB07153}, {34, 6, FCw, FCc},
                    {39, 18, HLw, HLc}}},

    // 10 and unknown values: the face only, in every look.
    {10, Up, {{0, 0, FCw, FCc}, {34, 6, FCw, FCc}}},
    {10, Hover, {{0, 0, FCw, FCc}, {34, 6, FCw, FCc}}},
    {10, Disabled, {{0, 0, FCw, FCc}, {34, 6, FCw, FCc}}},
    {10, Down, {{0, 0, FCw, FCc}, {39, 18, FCw, FCc}}},
    {99, Disabled, {{0, 0, FCw, FCc}, {34, 6, FCw, FCc}}},
};

// Indexes by the enum value, so the array must list the looks in Look's order.
const char *lookName(Look look)
{
    static const char *names[] = {"up", "hover", "down", "disabled", "focus", "default up", "default down"};
    return names[look];
}

} // namespace

TEST(Styles, PixelsByLookUnderTwoSchemes)
{
    // Runs every case twice: first with InitNew's Use Windows palette, then with the Custom
    // colours set before the style, so one list of probes serves both schemes.
    for (bool custom : {false, true}) {
        for (const StyleCase &c : cases) {
            TestHost host;
            // asDefault marks the button as the host's default. Together with focus this gives the
            // two default looks.
            host.asDefault = c.look == DefaultUp || c.look == DefaultDown;
            Glintel b(&host);
            b.setFaceFactory(fixedFace());
            b.InitNew();
            b.setCaption("OK");
            if (custom) {
                b.setColorScheme(Custom);
                b.setBackColor(0x98593B);
                b.setBackOver(0x98593B);
                b.setForeColor(0xFFFFFF);
                b.setForeOver(0x00FFFF);
            }
            // Colours are set before style, size and Show, so even the first paint uses the chosen
            // palette. The forced PaintButton afterwards draws the final image whatever the look
            // setters drew before it.
            b.setButtonType(c.style);
            b.Resize(80, 25);
            b.Show();
            b.setHovering(c.look == Hover);
            b.setFocus(c.look == Focus || c.look == DefaultUp || c.look == DefaultDown);
            if (c.look == Disabled)
                b.setEnabled(false);
            b.PaintButton(c.look == Down || c.look == DefaultDown ? 2 : 0, true);
            // Checked for each case, because the probe coordinates assume this caption placement
            // under every style.
            ASSERT_EQ(b.CaptionRect(), (gdi::Rect{34, 6, 46, 19}));
            for (const Probe &p : c.probes) {
                const uint32_t want = custom ? p.custom : p.windows;
                // A failure names the style, the look, the scheme and the two colours in hex.
                EXPECT_EQ(b.pixel(p.x, p.y), want)
                    << "style " << c.style << " " << lookName(c.look) << (custom ? " custom" : " windows")
                    << " at (" << p.x << ", " << p.y << ") got 0x" << std::hex << b.pixel(p.x, p.y)
                    << " want 0x" << want;
            }
        }
    }
}

// Under the Custom scheme a hovered button takes every colour from BackOver
// (0x103CDD here), not from BackColor (0x98593B): the Office XP fill is BackOver,
// darker by 32 when also pressed (0x001CBD); its frame is BackOver less 128
// (0x00005D); a flat highlight ring is BackOver plus 47 (0x3F6BFF) and less
// 64 (0x00009D).
TEST(Styles, CustomHoverColoursComeFromBackOver)
{
    struct Pixel {
        int x, y;
        uint32_t colour;
    };
    const struct {
        int style;
        bool hovering, pressed;
        std::vector<Pixel> pixels;
    } cases[] = {
        {OfficeXP, true, false, {{10, 10, 0x103CDD}, {0, 0, 0x00005D}, {79, 24, 0x00005D}}},
        {OfficeXP, true, true, {{10, 10, 0x001CBD}, {0, 0, 0x00005D}, {79, 24, 0x00005D}}},
        {OfficeXP, false, false, {{10, 10, 0x98593B}, {0, 0, 0x98593B}}},
        {FlatHighlight, true, false, {{0, 10, 0x3F6BFF}, {79, 10, 0x00009D}}},
    };
    // Each case builds a fresh button, so hover state and palette do not carry over.
    for (const auto &c : cases) {
        TestHost host;
        Glintel b(&host);
        b.setFaceFactory(fixedFace());
        b.InitNew();
        b.setCaption("OK");
        b.setColorScheme(Custom);
        b.setBackColor(0x98593B);
        // BackOver differs from BackColor, so any pixel taken from the wrong one fails.
        b.setBackOver(0x103CDD);
        b.setButtonType(c.style);
        b.Resize(80, 25);
        b.Show();
        b.setHovering(c.hovering);
        // State 2 covers the pressed Office XP fill.
        b.PaintButton(c.pressed ? 2 : 0, true);
        for (const Pixel &p : c.pixels)
            EXPECT_EQ(b.pixel(p.x, p.y), p.colour) << "style " << c.style << (c.hovering ? " hovering" : "")
                                                   << (c.pressed ? " pressed" : "") << " at (" << p.x << ", "
                                                   << p.y << ") got 0x" << std::hex << b.pixel(p.x, p.y);
        // After painting, BackColor still reports the stored face, not BackOver.
        EXPECT_EQ(b.BackColor(), 0x98593Bu);
    }
}
