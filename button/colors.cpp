/*
 * Colour arithmetic on 0x00BBGGRR values, with red in the low byte, plus the step that fills the
 * control's scheme colour table c_. LoadSchemeColors takes face, text and edge colours from the
 * user's colours, fixed values, the container's ambient colours or the system colours, depending
 * on the scheme. It then derives the mask colour and xpBase for every scheme. The drawing code
 * reads c_, and its values change only when LoadSchemeColors runs.
 */
#include "button/glintel.h"

#include <algorithm>

namespace glintel {

// Adds amount to each channel; with softBevel the amount is halved first, rounding toward zero, so
// -41 becomes -20. With proportional set, blue moves by b * amount / 192 instead, so blue 96 with
// amount 48 gains 24. For example, 0xC0C0C0 shifted by 48 gives 0xF0F0F0. The top byte of the
// input is dropped.
uint32_t ShiftColor(uint32_t colour, int32_t amount, bool proportional, bool softBevel)
{
    if (softBevel)
        amount /= 2;
    const int32_t value = static_cast<int32_t>(colour & 0xFFFFFFu);
    int32_t r = value & 0xFF;
    int32_t g = (value / 256) % 256;
    int32_t b = (value / 65536) % 256;
    r += amount;
    g += amount;
    b += proportional ? (b * amount) / 192 : amount;
    // Clamped only in the direction of the shift.
    if (amount > 0) {
        r = std::min(r, 255);
        g = std::min(g, 255);
        b = std::min(b, 255);
    } else if (amount < 0) {
        r = std::max(r, 0);
        g = std::max(g, 0);
        b = std::max(b, 0);
    }
    return static_cast<uint32_t>(r + g * 256 + b * 65536);
}

// Maps each channel linearly from 0..255 onto base..255. With base 176, channel 0 becomes 176, 255
// stays 255, and 128 becomes 176 + 79 * 128 / 255 = 215.
uint32_t BlendColor(uint32_t colour, int32_t base)
{
    const int32_t value = static_cast<int32_t>(colour & 0xFFFFFFu);
    auto channel = [base](int32_t c) { return std::min(base + ((255 - base) * c) / 255, 255); };
    return static_cast<uint32_t>(channel(value & 0xFF) + channel((value / 256) % 256) * 256 +
                                 channel((value / 65536) % 256) * 65536);
}

// Resolves OLE colour values against the current system colours; the result is 0 whenever
// translation fails.
uint32_t Glintel::translate(uint32_t ole) const
{
    uint32_t rgb = 0;
    if (!gdi::translateOleColor(ole, gdi::SystemColors::current(), rgb))
        return 0; // an untranslatable colour draws black
    return rgb;
}

void Glintel::LoadSchemeColors()
{
    const gdi::SystemColors &sys = gdi::SystemColors::current();
    SchemeColors &c = c_;
    switch (colorScheme_) {
    case Custom:
        // User colours go through translate, and the edge colours are all derived from the
        // translated face, so they follow the back colour.
        c.face = translate(backColor_);
        c.text = translate(foreColor_);
        c.textOver = translate(foreOver_);
        c.shadow = s(c.face, -64);
        c.light = s(c.face, 31);
        c.highlight = s(c.face, 47);
        c.darkShadow = s(c.face, -192);
        c.hiliteFrame = s(c.face, -128);
        c.hiliteFill = c.face;
        break;
    case ForceStandard:
        c.face = 0xC0C0C0;
        c.text = 0;
        c.textOver = 0;
        c.shadow = 0x808080;
        c.light = 0xDFDFDF;
        c.highlight = 0xFFFFFF;
        c.darkShadow = 0;
        c.hiliteFrame = 0x800000;
        c.hiliteFill = 0xD1ADAD;
        break;
    case UseContainer:
        // Container colours are only masked to 24 bits and not passed through translate, unlike
        // the Custom colours.
        c.face = host_->containerBackColor() & 0xFFFFFFu;
        c.text = host_->containerTextColor() & 0xFFFFFFu;
        c.textOver = c.text;
        c.shadow = s(c.face, -64);
        c.light = s(c.face, 31);
        c.highlight = s(c.face, 47);
        c.darkShadow = s(c.face, -192);
        c.hiliteFrame = sys.get(gdi::ColorHighlight);
        c.hiliteFill = BlendColor(c.hiliteFrame, 176);
        break;
    default:
        c.face = sys.get(gdi::ColorButtonFace);
        c.text = sys.get(gdi::ColorButtonText);
        c.textOver = c.text;
        c.shadow = sys.get(gdi::ColorButtonShadow);
        c.light = sys.get(gdi::Color3DLight);
        c.highlight = sys.get(gdi::ColorButtonHighlight);
        c.darkShadow = sys.get(gdi::Color3DDarkShadow);
        c.hiliteFrame = sys.get(gdi::ColorHighlight);
        c.hiliteFill = BlendColor(c.hiliteFrame, 176);
        break;
    }
    // Set after the switch, so every scheme translates the mask colour the same way.
    c.maskRgb = translate(maskColor_);
    // The face shifted up by 48, or by 24 with soft bevel; blue is shifted proportionally only for
    // WindowsXP. A standard face of 0xC0C0C0 gives 0xF0F0F0 for other styles.
    c.xpBase = ShiftColor(c.face, 48, buttonType_ == WindowsXP, softBevel_);
}

} // namespace glintel
