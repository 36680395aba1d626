#include "fixture.h"

using namespace glintel;
using namespace glintel::test;

TEST(AccessKey, FromCaption)
{
    struct Case {
        const char *caption;
        char16_t key; // 0: none
    } cases[] = {
        {"&Simpan", u's'},     {"&", 0},         {"a&", 0},        {"Save && &Exit", u'e'},
        {"Save && Exit", 0},   {"&&&x", u'x'},   {"&&&&x", 0},     {"", 0},
        {"No key", 0},         {"Ba&tal", u't'}, {"&&", 0},        {"x&&&", 0},
    };
    TestHost host;
    auto b = newButton(host, 80, 25);
    for (const Case &c : cases) {
        b->setCaption(QString::fromUtf8(c.caption));
        EXPECT_EQ(b->AccessKey(), c.key ? QChar(c.key) : QChar()) << c.caption;
    }
}

TEST(CaptionLayout, ByPicturePosition)
{
    // 105 x 97, picture 64 x 63, caption 10 cells of 7 x 13 = 70 x 13.
    struct Case {
        int position;
        gdi::Rect caption;
        int picLeft, picTop;
    } cases[] = {
        // start (65, 1, 103, 95) -> measured (65, 1, 135, 14); moved (-15, 41)
        {cbLeft, {50, 42, 120, 55}, -18, 17},
        // start (1, 1, 39, 95) -> (1, 1, 71, 14); dx = (105 - 71 - 64 - 4) \ 2 = -17
        {cbRight, {-16, 42, 54, 55}, 58, 17},
        {cbTop, {18, 74, 88, 87}, 20, 9},
        // start (1, 1, 103, 32) -> (1, 1, 71, 14); dy = (97 - 14 - 63 - 4) \ 2 = 8
        {cbBottom, {18, 9, 88, 22}, 20, 24},
        {cbBackground, {18, 42, 88, 55}, 20, 17},
    };
    TestHost host;
    auto b = newButton(host, 105, 97, 7);
    b->setCaption("ABCDEFGHIJ");
    b->setPictureNormal(bmpPicture(64, 63, 0xFF0000));
    for (const Case &c : cases) {
        b->setPicturePosition(c.position);
        EXPECT_EQ(b->CaptionRect(), c.caption) << c.position;
        EXPECT_EQ(b->CaptionDownRect(), c.caption.moved(1, 1)) << c.position;
        EXPECT_EQ(b->PictureLeft(), c.picLeft) << c.position;
        EXPECT_EQ(b->PictureTop(), c.picTop) << c.position;
    }
    // A blank caption centres the picture whatever the position says.
    b->setPicturePosition(cbTop);
    b->setCaption("   ");
    EXPECT_EQ(b->PictureLeft(), 20);
    EXPECT_EQ(b->PictureTop(), 17);
}

TEST(CaptionLayout, UnknownPositionKeepsTheCaptionWhereItIs)
{
    TestHost host;
    auto b = newButton(host, 80, 25);
    b->setCaption("OK");
    const gdi::Rect laidOut = b->CaptionRect();
    b->setPicturePosition(7);
    for (int i = 0; i < 5; ++i)
        b->Refresh();
    EXPECT_EQ(b->CaptionRect(), laidOut);
    EXPECT_EQ(b->CaptionDownRect(), laidOut.moved(1, 1));
}

TEST(CaptionStates, ColoursAndPlaces)
{
    // The face 0xC8D0D4 shifted by 40 on each channel: 0xA0A8AC darker, 0xF0F8FC lighter.
    // Windows 16-bit, Use Windows: TextColor 0, highlight white, shadow grey.
    // "OK" at (34, 6)-(46, 19); the pressed copy at (35, 7).
    TestHost host;
    auto b = newButton(host, 80, 25);
    b->setCaption("OK");
    b->setButtonType(Windows16Bit);
    EXPECT_EQ(b->pixel(34, 6), 0u);
    EXPECT_EQ(b->LastCaptionState(), 0);
    b->PaintButton(2, true);
    EXPECT_EQ(b->LastCaptionState(), 2);
    EXPECT_EQ(b->pixel(34, 6), 0xC8D0D4u);
    EXPECT_EQ(b->pixel(35, 7), 0u);
    b->setEnabled(false);
    EXPECT_EQ(b->LastCaptionState(), 3);
    EXPECT_EQ(b->pixel(34, 6), 0x808080u);  // shadow on top
    EXPECT_EQ(b->pixel(39, 18), 0xFFFFFFu); // highlight copy below-right
    b->setEnabled(true);

    // Effects: embossed puts a darker copy below-right and a lighter one above-left.
    b->setSpecialEffect(cbEmbossed);
    b->PaintButton(0, true);
    EXPECT_EQ(b->pixel(39, 18), 0xA0A8ACu);
    EXPECT_EQ(b->pixel(33, 5), 0xF0F8FCu);
    EXPECT_EQ(b->pixel(34, 6), 0u);
    b->setSpecialEffect(cbEngraved);
    EXPECT_EQ(b->pixel(39, 18), 0xF0F8FCu);
    EXPECT_EQ(b->pixel(33, 5), 0xA0A8ACu);
    b->setSpecialEffect(cbShadowed);
    EXPECT_EQ(b->pixel(39, 18), 0xA0A8ACu);
    EXPECT_EQ(b->pixel(33, 5), 0xC8D0D4u);

    // Style 10 shows the face and the picture only.
    b->setSpecialEffect(cbNone);
    b->setButtonType(10);
    EXPECT_EQ(b->pixel(34, 6), 0xC8D0D4u);
    EXPECT_EQ(b->pixel(0, 0), 0xC8D0D4u);
}

namespace {

// A button with an 8 x 6 picture (mask left half, the colour right half) on
// a blank caption: centred at ((40 - 8) \ 2, (20 - 6) \ 2) = (16, 7).
std::unique_ptr<Glintel> pictureButton(TestHost &host, int style, uint32_t colour)
{
    auto b = newButton(host, 40, 20);
    b->setCaption("");
    b->setButtonType(style);
    b->setPictureNormal(bmpPicture(8, 6, colour));
    return b;
}

} // namespace

TEST(Pictures, MaskGreyscaleBlendAndSilhouettes)
{
    TestHost host;
    const uint32_t FC = 0xC8D0D4, SH = 0x808080, HL = 0xFFFFFF;
    {
        auto b = pictureButton(host, SimpleFlat, 0x3366CC);
        ASSERT_EQ(b->PictureLeft(), 16);
        ASSERT_EQ(b->PictureTop(), 7);
        expectPixels(*b, {{16, 7, FC}, {19, 12, FC}, {20, 7, 0x3366CC}, {23, 12, 0x3366CC}, {24, 7, FC}},
                     "own colours, mask transparent");
        b->setUseMaskColor(false);
        EXPECT_EQ(b->pixel(16, 7), 0xC0C0C0u);
        b->setUseMaskColor(true);
        b->setUseGreyscale(true);
        // r 0xCC: t = 61.2 -> 61; g = 0x66 * 0.59 + 61 + 0x33 * 0.11 = 60.18 + 61 + 5.61 = 126.79 -> 127
        EXPECT_EQ(b->pixel(20, 7), 0x7F7F7Fu);
        b->PaintButton(2, true); // pressed: own colours, moved by one
        EXPECT_EQ(b->pixel(21, 8), 0x3366CCu);
        EXPECT_EQ(b->pixel(20, 7), FC);
        b->setEnabled(false); // dark pixels: highlight copy below-right, shadow on top
        expectPixels(*b, {{20, 7, SH}, {23, 12, SH}, {24, 13, HL}, {24, 8, HL}, {16, 7, FC}}, "disabled");
    }
    {
        // Office XP washes the picture out: (2 * source + face) \ 3.
        auto b = pictureButton(host, OfficeXP, 0x3366CC);
        EXPECT_EQ(b->pixel(20, 7), 0x6489CEu);
        b->setHovering(true);
        b->PaintButton(0, true); // silhouette below-right, own colours above-left
        EXPECT_EQ(b->pixel(19, 6), 0x3366CCu);
        EXPECT_EQ(b->pixel(23, 12), SH);
        b->setHovering(false);
        b->setEnabled(false); // one silhouette in s(SH, +13)
        EXPECT_EQ(b->pixel(20, 7), 0x8D8D8Du);
        EXPECT_EQ(b->pixel(24, 13), FC);
    }
    {
        // Light pixels stay out of the threshold silhouettes.
        auto b = pictureButton(host, Netscape6, 0xF0F0F0);
        b->setEnabled(false);
        EXPECT_EQ(b->pixel(20, 7), FC);
    }
    {
        // Windows XP disabled: greyscale, moved by one.
        auto b = pictureButton(host, WindowsXP, 0x3366CC);
        b->setEnabled(false);
        EXPECT_EQ(b->pixel(21, 8), 0x7F7F7Fu);
    }
}

TEST(Pictures, HoverPictureIsCutToTheNormalSizeAndMayBeSmaller)
{
    TestHost host;
    auto b = pictureButton(host, SimpleFlat, 0x3366CC);
    b->setPictureOver(bmpPicture(20, 20, 0x00FF00, 0x123456)); // larger: cut to 8 x 6
    b->setHovering(true);
    b->PaintButton(0, true);
    EXPECT_EQ(b->pixel(16, 7), 0x123456u);
    EXPECT_EQ(b->pixel(23, 12), 0x123456u);
    EXPECT_EQ(b->pixel(24, 12), 0xC8D0D4u);
    EXPECT_EQ(b->pixel(23, 13), 0xC8D0D4u);
    b->setPictureOver(bmpPicture(2, 2, 0x00FF00)); // smaller: only its own pixels
    EXPECT_EQ(b->pixel(17, 7), 0x00FF00u);
    EXPECT_EQ(b->pixel(18, 7), 0xC8D0D4u);
    EXPECT_EQ(b->pixel(17, 9), 0xC8D0D4u);
    // Pressed Java metal draws the hover picture unmoved.
    b->setButtonType(JavaMetal);
    b->PaintButton(2, true);
    EXPECT_EQ(b->pixel(17, 7), 0x00FF00u);
}

TEST(Pictures, IconsAreDrawnOverTheMaskColour)
{
    // An icon 8 x 6: transparent left half, opaque colour on the right.
    QImage icon(8, 6, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    for (int y = 0; y < 6; ++y)
        for (int x = 4; x < 8; ++x)
            icon.setPixel(x, y, gdi::toQRgb(0x3366CC));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(icon.save(&buffer, "ICO"));
    const Picture picture{std::vector<uint8_t>(bytes.begin(), bytes.end())};
    ASSERT_EQ(PictureImage::decode(picture).kind, PictureImage::Icon);

    TestHost host;
    auto b = newButton(host, 40, 20);
    b->setCaption("");
    b->setButtonType(SimpleFlat);
    b->setPictureNormal(picture);
    EXPECT_EQ(b->pixel(16, 7), 0xC8D0D4u); // the mask colour shows through: transparent
    EXPECT_EQ(b->pixel(20, 7), 0x3366CCu);
    b->setUseMaskColor(false);
    EXPECT_EQ(b->pixel(16, 7), 0xC0C0C0u);

    // Something that is no picture at all leaves only the mask colour: nothing shows.
    b->setPictureNormal(Picture{{1, 2, 3, 4}});
    EXPECT_EQ(b->PictureWidth(), 0);
    EXPECT_EQ(b->pixel(20, 7), 0xC8D0D4u);
}

TEST(CaptionStates, DefaultKdeButtonDrawsItsCaptionBoldOnly)
{
    TestHost host;
    host.asDefault = true;
    std::vector<bool> boldFaces;
    Glintel b(&host);
    b.setFaceFactory([&](const QFont &font) {
        boldFaces.push_back(font.bold());
        return std::make_unique<gdi::FixedTextFace>(font.bold() ? 8 : 6, 13);
    });
    b.InitNew();
    b.setCaption("OK");
    b.setButtonType(KDE2);
    b.Resize(80, 25);
    boldFaces.clear();
    host.announced.clear();
    b.Show();
    // Laid out bold (16 wide: (32, 6)) for the caption, then back to regular.
    EXPECT_EQ(b.pixel(32, 6), 0u);
    EXPECT_FALSE(b.FontBold());
    EXPECT_EQ(b.CaptionRect(), (gdi::Rect{34, 6, 46, 19}));
    EXPECT_NE(std::find(boldFaces.begin(), boldFaces.end(), true), boldFaces.end());
    EXPECT_TRUE(host.announced.empty());
}

TEST(Pictures, EffectsAndBackgroundPosition)
{
    TestHost host;
    const uint32_t FC = 0xC8D0D4;
    auto b = pictureButton(host, SimpleFlat, 0x3366CC);
    b->setSpecialEffect(cbEmbossed);
    // Solid copies: darker below-right, lighter above-left, then the picture.
    EXPECT_EQ(b->pixel(24, 13), 0xA0A8ACu);
    EXPECT_EQ(b->pixel(19, 6), 0xF0F8FCu);
    EXPECT_EQ(b->pixel(16, 7), FC); // mask pixels make no copies either
    EXPECT_EQ(b->pixel(20, 7), 0x3366CCu);
    b->setSpecialEffect(cbShadowed);
    EXPECT_EQ(b->pixel(19, 6), FC);
    EXPECT_EQ(b->pixel(24, 13), 0xA0A8ACu);
    b->setSpecialEffect(cbNone);

    // On the background the caption is drawn again over the picture:
    // "AB" at (14, 4)-(26, 17) with 6 x 13 cells; the picture at (16, 7).
    b->setCaption("AB");
    b->setPicturePosition(cbBackground);
    EXPECT_EQ(b->CaptionRect(), (gdi::Rect{14, 4, 26, 17}));
    EXPECT_EQ(b->pixel(20, 7), 0u);        // caption over the picture
    EXPECT_EQ(b->pixel(25, 7), FC);        // the cell's free column: neither
    EXPECT_EQ(b->pixel(23, 12), 0u);
    EXPECT_EQ(b->pixel(23, 16), FC);
}

TEST(Gradients, XpRowsRoundHalvesToEven)
{
    // H = 50: step 0.5, rows 3 to 6 shift by -2, -2, -2, -3 from p(FC, +48) = 0xFAFFFF.
    TestHost host;
    auto b = newButton(host, 80, 50);
    b->setCaption("");
    b->setButtonType(WindowsXP);
    b->Show();
    EXPECT_EQ(b->pixel(40, 3), 0xF8FDFDu);
    EXPECT_EQ(b->pixel(40, 4), 0xF8FDFDu);
    EXPECT_EQ(b->pixel(40, 5), 0xF8FDFDu);
    EXPECT_EQ(b->pixel(40, 6), 0xF7FCFCu);
    // H = 25: row i shifts by -i.
    b->Resize(80, 25);
    EXPECT_EQ(b->pixel(40, 12), 0xEBF3F3u);
}

TEST(CaptionStates, TextPassesThroughTheAnsiCodePage)
{
    struct RecordingFace : gdi::FixedTextFace {
        std::vector<QString> *runs;
        explicit RecordingFace(std::vector<QString> *r) : FixedTextFace(6, 13), runs(r) {}
        void draw(gdi::Canvas &canvas, int x, int top, const QString &run, uint32_t bgr,
                  const gdi::Rect &clip) const override
        {
            runs->push_back(run);
            FixedTextFace::draw(canvas, x, top, run, bgr, clip);
        }
    };
    std::vector<QString> runs;
    TestHost host;
    auto b = newButton(host, 120, 25);
    b->setFaceFactory([&](const QFont &) { return std::make_unique<RecordingFace>(&runs); });
    b->setButtonType(SimpleFlat);
    runs.clear();
    b->setCaption(QString::fromUtf8("Rp € – Ωmega"));
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.back(), QString::fromUtf8("Rp € – ?mega"));
}
