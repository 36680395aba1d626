/*
 * Writes and reads a window's definition file with QDataStream in the Qt 6.0 format: a magic
 * number, a version, the window name and a button count, then each button's fields in a fixed
 * order. readWindowDefinition reads the same fields in the same order, so the two functions must
 * change together. It returns nullopt rather than a partial result.
 */
#include "button/forms/definition_file.h"

#include <QDataStream>
#include <QIODevice>
#include <cmath>

namespace glintel::forms {

namespace {

constexpr quint32 kMagic = 0x52424631;  // "RBF1"
constexpr quint32 kVersion = 1;
// More buttons than any window could hold means the file is damaged.
constexpr quint32 kMaxButtons = 4096;

} // namespace

QString ButtonDefinition::objectName() const
{
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

int twipsToPixels(int twips)
{
    // Rounds to the nearest pixel: 22 twips is 1.47 and gives 1, while 23 gives 2.
    return static_cast<int>(std::lround(twips / 15.0));
}

QRect twipsToPixels(const QRect &twips)
{
    // Each coordinate and size is rounded on its own.
    return QRect(twipsToPixels(twips.left()), twipsToPixels(twips.top()), twipsToPixels(twips.width()),
                 twipsToPixels(twips.height()));
}

QByteArray writeWindowDefinition(const WindowDefinition &definition)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_0);
    s << kMagic << kVersion << definition.window << static_cast<quint32>(definition.buttons.size());
    for (const ButtonDefinition &b : definition.buttons)
        s << b.name << qint32(b.index) << qint32(b.twips.left()) << qint32(b.twips.top())
          << qint32(b.twips.width()) << qint32(b.twips.height()) << qint32(b.tabIndex) << b.progId << b.block;
    return out;
}

std::optional<WindowDefinition> readWindowDefinition(const QByteArray &data)
{
    QDataStream s(data);
    s.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0, version = 0, count = 0;
    WindowDefinition d;
    s >> magic >> version >> d.window >> count;
    // The header is checked before any button is read, and kMaxButtons keeps a damaged count from
    // driving a long loop.
    if (s.status() != QDataStream::Ok || magic != kMagic || version != kVersion || count > kMaxButtons)
        return std::nullopt;
    for (quint32 i = 0; i < count; ++i) {
        ButtonDefinition b;
        qint32 index = 0, left = 0, top = 0, width = 0, height = 0, tab = 0;
        s >> b.name >> index >> left >> top >> width >> height >> tab >> b.progId >> b.block;
        if (s.status() != QDataStream::Ok)
            return std::nullopt;
        b.index = index;
        b.twips = QRect(left, top, width, height);
        b.tabIndex = tab;
        d.buttons.push_back(std::move(b));
    }
    // Trailing bytes also make the file invalid.
    if (!s.atEnd())
        return std::nullopt;
    return d;
}

} // namespace glintel::forms
