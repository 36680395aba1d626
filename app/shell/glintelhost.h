#pragma once
// The Glintel buttons of the program's windows. Every window creates its
// buttons here, so that the way they are made is decided in one place.

#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace ravo {

struct GlintelSpec {
    QString name;    // objectName, with its index: "cmd_Man(0)"
    QString caption;
    int left = 0, top = 0, width = 0, height = 0; // twips
    QString toolTip;
    std::int32_t buttonType = 4;
    std::int32_t colorScheme = 1;
    std::uint32_t backColor = 13160660; // 0xBBGGRR
    std::uint32_t foreColor = 0;
    std::int32_t picturePosition = 2;
    std::int32_t mousePointer = 1;
    QImage picture; // none when null
};

// Creates a Glintel button (by its ProgID, through the component layer) in
// parent, placed and shown; onClick runs on each of its Click events. The
// control lives as long as parent. When the component cannot be created the
// button is a plain push button with the same name, caption and place, and the
// failure is logged, so that the window still works.
QWidget *createGlintel(QWidget *parent, const GlintelSpec &spec, std::function<void()> onClick);

// True when the widget is the window of a Glintel control.
bool isGlintel(const QWidget *widget);

} // namespace ravo
