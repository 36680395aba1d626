#pragma once
// The program's button definitions: what a window keeps for each Glintel
// button it hosts (name and index, place in twips, tab order, ProgID and the
// settings block), written by the build's generator from the readable
// definitions and read by the window when it is built.

#include <QByteArray>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

namespace glintel::forms {

struct ButtonDefinition {
    QString name;
    int index = -1;        // -1: not part of a control array
    QRect twips;           // place and size in the window, in twips
    int tabIndex = 0;
    QString progId;
    QByteArray block;      // the settings block

    // "cmdTambah", or "cmd(0)" for a member of a control array.
    QString objectName() const;
    bool operator==(const ButtonDefinition &) const = default;
};

struct WindowDefinition {
    QString window;
    std::vector<ButtonDefinition> buttons;  // in tab order
    bool operator==(const WindowDefinition &) const = default;
};

// Twips to screen pixels (15 twips to a pixel), to the nearest pixel.
int twipsToPixels(int twips);
QRect twipsToPixels(const QRect &twips);

QByteArray writeWindowDefinition(const WindowDefinition &definition);
// nullopt for data that is not a complete definition file.
std::optional<WindowDefinition> readWindowDefinition(const QByteArray &data);

} // namespace glintel::forms
