#pragma once
// The band across the top of the entry windows and the detail dialogs: the
// window's title at the left and, where the window has one, the closing
// label "Tutup" at the right.

#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace ravo::ui {

struct HeaderBand {
    QWidget *band = nullptr;
    QLabel *title = nullptr;
    QLabel *tutup = nullptr; // null when the window has none
};

// A band 735 twips high across a window widthTwips wide; a left click on
// "Tutup" runs onTutup (guarded). No "Tutup" when onTutup is empty.
HeaderBand headerBand(QWidget *window, const QString &bandName, const QString &titleName, const QString &title,
                      int widthTwips, std::function<void()> onTutup);

inline constexpr int kHeaderBandTwips = 735;

} // namespace ravo::ui
