/*
 * Paints buttons into their image and checks chosen pixels, clipping regions, when a paint is
 * skipped, and the transparent style's back buffer. Most tests set state through setters, call
 * PaintButton with a state (0 up and 2 pressed, as used here) and a force flag, then read pixel();
 * expectPixels compares lists of (x, y, colour). The program buttons are read from
 * programButtonBag, so their colours arrive through ReadProperties as a stored button's would. The
 * last test sweeps every style, size, picture position and look only for its size checks and for
 * painting to complete inside the buffers.
 */
#include "fixture.h"
#include "platform/gdi/region.h"

using namespace glintel;
using namespace glintel::test;

namespace {

// One of the program's command buttons, 80 x 25, caption "OK" (laid out at
// (34, 6)-(46, 19) with 6 x 13 cells).
std::unique_ptr<Glintel> programButton(TestHost &host, uint32_t face, bool enabled)
{
    // The steps run in this order. The face factory is set before reading, so measuring uses the
    // fixed cells. Resize gives the 80 x 25 size the pixel lists assume, and Show draws the up
    // look that the first checks read without a PaintButton call.
    auto b = std::make_unique<Glintel>(&host);
    b->setFaceFactory(fixedFace());
    b->ReadProperties(programButtonBag(face, enabled, u"OK"));
    b->Resize(80, 25);
    b->Show();
    return b;
}

// Holds the expected colours for one program face. Each derived field is a shift of the face (FC)
// or of its Custom shadow (SH, face - 64). For example, 0x98593B has SH 0x581900, and its frame is
// 0x58 - 26 = 0x3E, giving 0x3E0000.
struct ProgramFace {
    uint32_t face, raised, highlight, frame, notch, pressed, shadow;
};

// raised s(FC, +12), frame s(SH, -26), notch s(SH, +26), pressed s(SH, +16).
const ProgramFace programFaces[] = {
    {0x98593B, 0xA46547, 0xC7886A, 0x3E0000, 0x72331A, 0x682910, 0x581900},
    {0x4BA567, 0x57B173, 0x7AD496, 0x004B0D, 0x257F41, 0x1B7537, 0x0B6527},
    {0x103CDD, 0x1C48E9, 0x3F6BFF, 0x000083, 0x1A1AB7, 0x1010AD, 0x00009D},
};

// The caption pixels' colour in the up and pressed looks below.
constexpr uint32_t White = 0xFFFFFF;

} // namespace

TEST(ProgramButtons, JavaMetalOnCustomFacesUpDownDisabled)
{
    // Each face gets a fresh host and button, so no state carries from one face to the next.
    for (const ProgramFace &f : programFaces) {
        TestHost host;
        auto b = programButton(host, f.face, true);
        // Every caption probe assumes this placement, so the test stops here if it differs.
        ASSERT_EQ(b->CaptionRect(), (gdi::Rect{34, 6, 46, 19}));
        expectPixels(*b,
                     {{0, 0, f.frame}, {78, 0, f.frame}, {0, 23, f.frame}, {78, 23, f.frame},
                      {79, 0, f.face}, {0, 24, f.face}, {1, 1, f.highlight}, {10, 1, f.highlight},
                      {1, 10, f.highlight}, {79, 10, f.highlight}, {40, 24, f.highlight},
                      {79, 24, f.highlight}, {1, 23, f.notch}, {78, 1, f.notch}, {10, 10, f.raised},
                      {34, 6, White}, {38, 17, White}, {39, 6, f.raised}, {34, 18, f.raised},
                      {33, 6, f.raised}, {40, 6, White}},
                     "up");

        // A forced pressed paint. The inside turns to the pressed colour, and the highlight edge
        // moves to the right and bottom sides while the frame stays.
        b->PaintButton(2, true);
        expectPixels(*b,
                     {{0, 0, f.frame}, {78, 10, f.frame}, {0, 23, f.frame}, {79, 0, f.face},
                      {0, 24, f.face}, {79, 1, f.highlight}, {79, 24, f.highlight},
                      {1, 24, f.highlight}, {78, 24, f.highlight}, {10, 10, f.pressed},
                      {34, 6, White}, {39, 6, f.pressed}, {35, 19, f.pressed}},
                     "down");

        // Disabling repaints on its own. Frame and caption turn to the shadow colour, and the
        // inside turns to the plain face.
        b->setEnabled(false);
        expectPixels(*b,
                     {{0, 0, f.shadow}, {79, 24, f.shadow}, {79, 0, f.shadow}, {10, 10, f.face},
                      {1, 1, f.face}, {34, 6, f.shadow}, {39, 6, f.face}},
                     "disabled");
    }
}

TEST(ProgramButtons, JavaMetalFocusFrameAndHoverFace)
{
    TestHost host;
    auto b = programButton(host, 0x98593B, true);
    b->setFocus(true);
    // Focus shows as a one-pixel frame in 0xCC9999 on the caption rectangle grown by 2 at the
    // sides and 1 at top and bottom. (33, 6) just inside it and (48, 5) just outside it stay the
    // raised face.
    b->PaintButton(0, true);
    // Around the caption (34, 6)-(46, 19): (32, 5)-(48, 20).
    expectPixels(*b, {{32, 5, 0xCC9999}, {47, 5, 0xCC9999}, {32, 19, 0xCC9999}, {47, 12, 0xCC9999},
                      {33, 6, 0xA46547}, {48, 5, 0xA46547}},
                 "focused");

    // Hovering under Custom: the whole palette comes from BackOver for that paint.
    b->setFocus(false);
    b->setBackOver(0x4BA567);
    b->setHovering(true);
    b->PaintButton(0, true);
    // The expected colours are the 0x4BA567 row of programFaces. The checks that follow show the
    // swap is undone after the paint, so the stored BackColor and the resolved face are untouched.
    expectPixels(*b, {{10, 10, 0x57B173}, {0, 0, 0x004B0D}, {1, 1, 0x7AD496}}, "hover");
    EXPECT_EQ(b->BackColor(), 0x98593Bu);
    EXPECT_EQ(b->colors().face, 0x98593Bu);
    b->setHovering(false);
    b->PaintButton(0, true);
    // Once hovering ends, the raised face is derived from BackColor again.
    EXPECT_EQ(b->pixel(10, 10), 0xA46547u);
}

TEST(ProgramButtons, MacLauncherWithPictureOnTop)
{
    TestHost host;
    Glintel b(&host);
    b.setFaceFactory(fixedFace(7));
    PropertyBag bag;
    Font font;
    font.name = "Tahoma";
    font.size = 97500;
    font.weight = 700;
    bag.writeInt32("BTYPE", 4);
    bag.writeString("TX", u"ABCDEFGHIJ");
    bag.writeFont("FONT", font);
    bag.writeInt32("COLTYPE", 1);
    bag.writeInt32("BCOL", 0xC8D0D4);
    bag.writeInt32("FCOL", 0);
    // A solid picture in the colour named Blue below, placed above the caption by PICPOS.
    bag.writePicture("PICN", bmpPicture(64, 63, 0xFF0000));
    bag.writeInt32("PICPOS", cbTop);
    b.ReadProperties(bag);
    b.Resize(105, 97);
    b.Show();
    // Start (1, 64, 103, 95), measured (1, 64, 71, 77), moved by (17, 10).
    EXPECT_EQ(b.CaptionRect(), (gdi::Rect{18, 74, 88, 87}));
    EXPECT_EQ(b.PictureLeft(), 20);
    EXPECT_EQ(b.PictureTop(), 9);

    // These are the Use Windows palette values. Face and light coincide under this scheme, so FC
    // and LT probes expect the same colour.
    const uint32_t FC = 0xC8D0D4, LT = 0xC8D0D4, HL = 0xFFFFFF, SH = 0x808080, DK = 0x404040,
                   Blue = 0xFF0000;
    expectPixels(b,
                 {{0, 0, DK}, {1, 1, DK}, {103, 95, DK}, {1, 95, DK}, {2, 1, FC}, {1, 2, FC},
                  {3, 2, HL}, {2, 2, HL}, {2, 93, HL}, {3, 3, HL}, {2, 94, FC}, {102, 1, FC},
                  {101, 93, FC}, {103, 2, SH}, {102, 94, SH}, {102, 95, SH}, {50, 95, SH},
                  {103, 50, SH}, {10, 50, LT}, {20, 9, LT}, {51, 9, LT}, {52, 9, Blue},
                  {83, 71, Blue}, {84, 71, LT}, {52, 8, LT}, {52, 72, LT}, {18, 74, 0},
                  {24, 74, LT}},
                 "up");

    // Pressing darkens from the shadow colour in steps: sh16, sh32 and sh64 are SH less 16, 32 and
    // 64, for example 0x80 - 16 = 0x70. It also moves the picture by (1, 1), so blue now spans
    // (53, 10) to (84, 72), and the caption is drawn in LT.
    b.PaintButton(2, true);
    const uint32_t sh16 = 0x707070, sh32 = 0x606060, sh64 = 0x404040;
    expectPixels(b,
                 {{0, 0, DK}, {1, 1, DK}, {2, 2, sh64}, {3, 3, sh32}, {5, 2, sh32}, {5, 1, sh64},
                  {102, 1, SH}, {50, 94, SH}, {101, 93, SH}, {103, 50, sh16}, {50, 95, sh16},
                  {103, 94, sh32}, {102, 95, sh32}, {2, 95, sh32}, {103, 2, sh32},
                  {10, 50, sh16}, {21, 10, sh16}, {53, 10, Blue}, {84, 72, Blue}, {85, 72, sh16},
                  {18, 74, sh16}, {19, 75, LT}},
                 "down");
    // Here 0xC8 + 48 = 0xF8, and the other two bytes clamp at 0xFF.
    EXPECT_EQ(b.colors().xpBase, 0xF8FFFFu); // s(FC, +48) again after the pressed caption

    // Disabled, picture and caption are drawn embossed: the shadow colour with a highlight copy
    // one pixel down and right, for example SH at (83, 71) and HL at (84, 72).
    b.setEnabled(false);
    expectPixels(b,
                 {{0, 0, DK}, {3, 2, HL}, {10, 50, LT}, {20, 9, LT}, {52, 9, SH}, {83, 71, SH},
                  {84, 72, HL}, {84, 10, HL}, {18, 74, SH}, {24, 75, HL}},
                 "disabled");
}

TEST(Regions, ByStyle)
{
    // Each row lists the pixels of an 80 x 25 button that the style's region leaves out. The loop
    // also counts the inside pixels, so no other pixel may be missing. Styles 1 and 14 cut one
    // pixel per corner, style 5 cuts only top-right and bottom-left, styles 3 and 4 cut three per
    // corner, and 2, 10 and the unknown 99 keep the full rectangle.
    struct Case {
        int style;
        std::vector<QPoint> missing;
    } cases[] = {
        {1, {{0, 0}, {79, 0}, {0, 24}, {79, 24}}},
        {14, {{0, 0}, {79, 0}, {0, 24}, {79, 24}}},
        {5, {{79, 0}, {0, 24}}},
        {3, {{0, 0}, {1, 0}, {0, 1}, {78, 0}, {79, 0}, {79, 1}, {0, 24}, {1, 24}, {0, 23}, {78, 24}, {79, 24}, {79, 23}}},
        {4, {{0, 0}, {1, 0}, {0, 1}, {78, 0}, {79, 0}, {79, 1}, {0, 24}, {1, 24}, {0, 23}, {78, 24}, {79, 24}, {79, 23}}},
        {2, {}},
        {10, {}},
        {99, {}},
    };
    TestHost host;
    auto b = newButton(host, 80, 25);
    for (const Case &c : cases) {
        // The same button is reused, so each setButtonType has to replace the previous region for
        // the exact counts to hold.
        b->setButtonType(c.style);
        const QRegion &r = b->region();
        int inside = 0;
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 80; ++x)
                inside += r.contains(QPoint(x, y));
        EXPECT_EQ(inside, 80 * 25 - static_cast<int>(c.missing.size())) << c.style;
        for (const QPoint &p : c.missing)
            EXPECT_FALSE(r.contains(p)) << c.style << " " << p.x() << "," << p.y();
    }
    b->setButtonType(OvalFlat);
    // OvalFlat's region is compared as a whole against the ellipse region of the same size.
    EXPECT_EQ(b->region(), gdi::ellipseRegion(80, 25));
    EXPECT_FALSE(b->region().contains(QPoint(0, 0)));
    EXPECT_TRUE(b->region().contains(QPoint(40, 12)));
}

TEST(Painting, SkipsUnforcedRepeatsHeightZeroAndDisabledRefresh)
{
    TestHost host;
    auto b = newButton(host, 80, 25);
    b->setButtonType(Windows16Bit);
    // Windows16Bit paints a dark corner at (0, 0), which shows the button was painted before
    // refresh is disabled.
    EXPECT_EQ(b->pixel(0, 0), 0x404040u);
    // While refresh is disabled, the colour and scheme changes are stored but not painted. Pixel
    // (10, 10) keeps the system face until Refresh.
    b->DisableRefresh();
    b->setBackColor(0x0000FF);
    b->setColorScheme(Custom);
    EXPECT_EQ(b->pixel(10, 10), 0xC8D0D4u); // nothing drawn
    b->Refresh();
    EXPECT_EQ(b->pixel(10, 10), 0x0000FFu);

    // An unforced paint in the same state and caption draws nothing; another
    // state draws.
    struct CountingWindow : GlintelWindow {
        int paints = 0;
        // Counts image changes, one for each paint that actually drew.
        void imageChanged() override { ++paints; }
    } window;
    b->setWindow(&window);
    b->PaintButton(0, true);
    ASSERT_EQ(window.paints, 1);
    // An unforced paint in the unchanged state 0 is skipped. A change to state 2 draws once and
    // updates LastState, and repeating it draws nothing.
    b->PaintButton(0, false);
    EXPECT_EQ(b->LastState(), 0);
    EXPECT_EQ(window.paints, 1);
    b->PaintButton(2, false);
    EXPECT_EQ(b->LastState(), 2);
    EXPECT_EQ(window.paints, 2);
    b->PaintButton(2, false);
    EXPECT_EQ(window.paints, 2);

    // A checked check-box button paints down.
    b->setCheckBoxBehaviour(true);
    // Setting Value on a check-box button repaints it in the pressed state, recorded as LastState
    // 2.
    b->setValue(true);
    EXPECT_EQ(b->LastState(), 2);

    // At height 0 the image is empty, and even a forced paint does not notify the window.
    b->Resize(80, 0);
    const int before = window.paints;
    b->PaintButton(0, true);
    EXPECT_EQ(b->image().height(), 0);
    EXPECT_EQ(window.paints, before); // nothing painted at height 0
    // window was declared after b and is destroyed first, so b must not keep a pointer to it.
    b->setWindow(nullptr);
}

TEST(Painting, CustomHoverColourIsRestoredOnEveryStyle)
{
    TestHost host;
    auto b = newButton(host, 40, 20);
    b->setColorScheme(Custom);
    b->setBackColor(0x98593B);
    b->setBackOver(0x103CDD);
    b->setHovering(true);
    // For styles 0 through 15, both up and pressed: painting while hovering under Custom must
    // leave BackColor and the resolved face at 0x98593B, not at BackOver.
    for (int style = 0; style <= 15; ++style) {
        b->setButtonType(style);
        for (int state : {0, 2}) {
            b->PaintButton(state, true);
            EXPECT_EQ(b->BackColor(), 0x98593Bu) << style;
            EXPECT_EQ(b->colors().face, 0x98593Bu) << style;
        }
    }
}

namespace {

// A window whose background capture counts its calls and returns a green image half the requested
// size.
struct BackgroundWindow : GlintelWindow {
    int grabs = 0;
    bool grabBackground(QImage &into, int width, int height) override
    {
        ++grabs;
        // A short, narrow image: the copy must stay inside it.
        into = QImage(width / 2, height / 2, QImage::Format_RGB32);
        into.fill(gdi::toQRgb(0x00FF00));
        return true;
    }
};

} // namespace

TEST(Transparent, BackBufferFollowsTheSizeAtEachCapture)
{
    TestHost host;
    BackgroundWindow window;
    Glintel b(&host);
    b.setWindow(&window);
    b.setFaceFactory(fixedFace());
    b.InitNew();
    b.setCaption("");
    b.Resize(20, 10);
    b.setButtonType(Transparent);
    EXPECT_FALSE(b.hasBackBuffer()); // made only at Show
    // Show captures the background. Green covers only 10 x 5 of the 20 x 10 buffer, so (9, 4) is
    // the last green pixel.
    b.Show();
    ASSERT_TRUE(b.hasBackBuffer());
    EXPECT_EQ(b.backBuffer().size(), QSize(20, 10));
    EXPECT_EQ(b.pixel(0, 0), 0x00FF00u);
    EXPECT_EQ(b.pixel(9, 4), 0x00FF00u);
    EXPECT_EQ(b.pixel(10, 5), 0u); // beyond the parent's pixels: the new bitmap's black

    // After the resize, Refresh captures again and the buffer takes the new size. Show and Refresh
    // each captured once, giving 2 grabs, and Terminate releases the buffer.
    b.Resize(60, 30);
    b.Refresh();
    EXPECT_EQ(b.backBuffer().size(), QSize(60, 30));
    EXPECT_EQ(b.pixel(29, 14), 0x00FF00u);
    EXPECT_EQ(window.grabs, 2);
    b.Terminate();
    EXPECT_FALSE(b.hasBackBuffer());
}

TEST(Painting, EveryStyleSizeAndLookStaysInsideItsBuffers)
{
    TestHost host;
    auto b = newButton(host, 5, 5);
    b->setCaption("&Go on");
    // The normal picture (120 x 90) is far larger than any size tried, so drawing it has to clip
    // to buffers of at most 5 x 5.
    b->setPictureNormal(bmpPicture(120, 90, 0x0000FF));
    b->setPictureOver(bmpPicture(3, 2, 0x00FF00));
    for (int style = 0; style <= 15; ++style) {
        b->setButtonType(style);
        for (int w = 0; w <= 5; ++w)
            for (int h = 0; h <= 5; ++h) {
                b->Resize(w, h);
                // Positions -1 to 5 are tried for every size. Each look sets its flags and then
                // forces a paint.
                for (int position = -1; position <= 5; ++position) {
                    b->setPicturePosition(position);
                    // Look 0 is up, 1 pressed, 2 disabled, 3 hovering, 4 focused, and 5 hovering
                    // and pressed; the special effect cycles 0 to 3.
                    for (int look = 0; look < 6; ++look) {
                        b->setEnabled(look != 2);
                        b->setHovering(look == 3 || look == 5);
                        b->setFocus(look == 4);
                        b->setSpecialEffect(look % 4);
                        b->PaintButton(look == 1 || look == 5 ? 2 : 0, true);
                    }
                }
                EXPECT_EQ(b->ButtonWidth(), w);
                EXPECT_EQ(b->ButtonHeight(), h);
                // The button keeps the size it was given, but its image has no pixels when either
                // side is 0. For example, 5 x 0 gives width 0.
                EXPECT_EQ(b->image().width(), w && h ? w : 0);
            }
    }
}
