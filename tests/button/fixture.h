#pragma once
// A button without a window: a host that records what it is told, fixed text
// metrics, and helpers to read pixels.

#include "button/glintel.h"
#include "sample_bags.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace glintel::test {

struct TestHost : GlintelHost {
    bool user = true;
    bool asDefault = false;
    QString name = QStringLiteral("Glintel1");
    std::vector<std::string> announced;

    QString displayName() const override { return name; }
    bool userMode() const override { return user; }
    bool displayAsDefault() const override { return asDefault; }
    void propertyChanged(const char *key) override { announced.emplace_back(key); }
};

// Every character a cell 6 x 13 (7 x 13 where the case says so).
inline Glintel::FaceFactory fixedFace(int charWidth = 6, int lineHeight = 13)
{
    return [=](const QFont &) { return std::make_unique<gdi::FixedTextFace>(charWidth, lineHeight); };
}

// The bag one of the program's command buttons stores.
inline PropertyBag programButtonBag(uint32_t face, bool enabled, const std::u16string &caption)
{
    return glintel::testing::programButtonBag(caption, static_cast<int32_t>(face), enabled);
}

inline std::unique_ptr<Glintel> newButton(TestHost &host, int width, int height, int charWidth = 6)
{
    auto b = std::make_unique<Glintel>(&host);
    b->setFaceFactory(fixedFace(charWidth));
    b->InitNew();
    b->Resize(width, height);
    b->Show();
    return b;
}

// A picture file (BMP) of the given size: mask-coloured left half, the
// colour on the right half.
inline Picture bmpPicture(int width, int height, uint32_t colour, uint32_t mask = 0xC0C0C0)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, gdi::toQRgb(x < width / 2 ? mask : colour));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return Picture{std::vector<uint8_t>(bytes.begin(), bytes.end())};
}

struct PixelCase {
    int x, y;
    uint32_t colour;
};

inline void expectPixels(const Glintel &b, const std::vector<PixelCase> &cases, const std::string &what)
{
    for (const PixelCase &c : cases)
        EXPECT_EQ(b.pixel(c.x, c.y), c.colour)
            << what << " at (" << c.x << ", " << c.y << ") got 0x" << std::hex << b.pixel(c.x, c.y)
            << " want 0x" << c.colour;
}

} // namespace glintel::test
