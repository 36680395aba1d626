/*
 * Builds the PropertyBags that the stream tests write and read back. Both public builders fill a
 * Look with fixed values and pass it to buttonBag. buttonBag writes the host's extents and then
 * each button key in one fixed order. The two sample buttons differ in size, style, scheme, font,
 * colours and whether a picture is stored.
 */
#include "sample_bags.h"

#include "button/stream/settings_stream.h"

namespace glintel::testing {

namespace {

// Only the values that differ between the sample buttons; every other key gets a constant in
// buttonBag.
struct Look {
    std::int32_t widthPx, heightPx, style;
    std::u16string caption;
    bool enabled;
    double points;
    std::int16_t weight;
    std::int32_t scheme, back, fore;
    std::optional<Picture> picture;
    std::int32_t picturePosition;
};

// All the button's keys in its writing order, after the host's extents.
PropertyBag buttonBag(const Look &l)
{
    Font font;
    font.name = "Tahoma";
    font.setPoints(l.points);
    font.weight = l.weight;

    PropertyBag bag;
    writeExtents(bag, l.widthPx, l.heightPx);
    bag.writeInt32("BTYPE", l.style);
    bag.writeString("TX", l.caption);
    bag.writeBool("ENAB", l.enabled);
    bag.writeFont("FONT", font);
    bag.writeInt32("COLTYPE", l.scheme);
    bag.writeBool("FOCUSR", true);
    bag.writeInt32("BCOL", l.back);
    bag.writeInt32("BCOLO", l.back);
    bag.writeInt32("FCOL", l.fore);
    bag.writeInt32("FCOLO", l.fore);
    bag.writeInt32("MCOL", 0xC0C0C0);
    bag.writeInt16("MPTR", 1);
    bag.writePicture("MICON", Picture{});
    // The program button's picture is nullopt, so it has no PICN record. MICON always gets a
    // record holding an empty picture, and PICH never gets one.
    bag.writePicture("PICN", l.picture);
    bag.writePicture("PICH", std::nullopt);
    bag.writeBool("UMCOL", true);
    bag.writeBool("SOFT", false);
    bag.writeInt32("PICPOS", l.picturePosition);
    bag.writeBool("NGREY", false);
    bag.writeInt32("FX", 0);
    bag.writeBool("HAND", false);
    bag.writeBool("CHECK", false);
    bag.writeBool("VALUE", false);
    return bag;
}

} // namespace

PropertyBag programButtonBag(std::u16string caption, std::int32_t backColor, bool enabled)
{
    return buttonBag({81, 25, 5, std::move(caption), enabled, 8.25, 400, 2, backColor, 0xFFFFFF,
                      std::nullopt, 0});
}

PropertyBag launcherButtonBag(std::u16string caption, std::size_t pictureBytes)
{
    Picture picture;
    picture.data.resize(pictureBytes);
    for (std::size_t i = 0; i < pictureBytes; ++i)
        picture.data[i] = static_cast<std::uint8_t>(i * 131 + 7);
    return buttonBag({97, 97, 4, std::move(caption), true, 9.75, 700, 1, 0xC8D0D4, 0,
                      std::move(picture), 2});
}

} // namespace glintel::testing
