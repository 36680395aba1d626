#pragma once
// Colours as the design writes them: 0xBBGGRR, red in the lowest byte.

#include <QRgb>
#include <array>
#include <cstdint>

namespace gdi {

// The one conversion from the design's colour layout to Qt's. Every other
// place in the project goes through it.
constexpr QRgb toQRgb(uint32_t bgr)
{
    return 0xFF000000u | ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
}

constexpr uint32_t fromQRgb(QRgb rgb)
{
    return ((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16);
}

// The system colour table, indexed by the classic Windows colour numbers
// (15 button face, 16 button shadow, 18 button text, ...).
class SystemColors {
public:
    static constexpr int Count = 31;

    // The classic Windows scheme.
    SystemColors();

    uint32_t get(int index) const { return valid(index) ? table_[index] : 0; }
    void set(int index, uint32_t bgr)
    {
        if (valid(index))
            table_[index] = bgr & 0xFFFFFFu;
    }
    static bool valid(int index) { return index >= 0 && index < Count; }

    // The table every control reads; tests may replace its values.
    static SystemColors &current();

private:
    std::array<uint32_t, Count> table_{};
};

enum SysColor : int {
    ColorHighlight = 13,
    ColorButtonFace = 15,
    ColorButtonShadow = 16,
    ColorButtonText = 18,
    ColorButtonHighlight = 20,
    Color3DDarkShadow = 21,
    Color3DLight = 22,
};

// Resolves an OLE colour (plain RGB, or 0x800000nn for system colour nn) to
// 0xBBGGRR. Returns false, leaving out untouched, when it cannot be resolved.
bool translateOleColor(uint32_t ole, const SystemColors &system, uint32_t &out);

} // namespace gdi
