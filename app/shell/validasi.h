#pragma once
// Keystroke filters of the input boxes, US-dollar formatting of amounts, the
// focus colours of the input boxes, and the one conversion from twips.

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace ravo {

// Positions and sizes are designed in twips, 15 to a pixel; the windows
// convert them as their buttons are placed, to the nearest pixel.
int twipsToPixels(int twips);
int pixelsToTwips(int pixels);

// Key-press filters: the code of the character typed, set to 0 to discard it.
// A combo box takes no typing at all, Backspace included.
void TolakKetik(std::int16_t &keyAscii);
// An amount box takes only "0123456789," and Backspace.
void HanyaAngka(std::int16_t &keyAscii);

// The character code a key press types, as the classic key-press event gives
// it (Backspace 8); 0 for keys the filters never see: keys that type
// nothing, the editing shortcuts with Ctrl, and the control keys (Tab and
// Shift+Tab move the focus, Enter and Esc go to the window).
std::int16_t typedCharacterCode(const QKeyEvent *key);

// Calls handler with the character code of every key press of the widget that
// types a character (typedCharacterCode); a code set to 0 discards the
// keystroke. The filter lives as long as the widget.
void onKeyPress(QWidget *widget, std::function<void(std::int16_t &)> handler);

// The focus colours of an input box: light yellow (and bold when asked) while
// it has the focus, white and normal weight otherwise. Focus moved by another
// window opening or by a popup changes nothing.
void useFocusColours(QWidget *box, bool bold);
// Sets a box's background, as the design's BackColor (0xBBGGRR).
void setBackColour(QWidget *box, std::uint32_t bgr);
std::uint32_t backColour(const QWidget *box);

inline constexpr std::uint32_t kFocusColour = 0xC0FFFF;
inline constexpr std::uint32_t kNormalColour = 0xFFFFFF;

// The text of an amount as the en-US currency format writes it ("$2,500.00",
// negatives in brackets), through the locale library, whose en-US locale is
// found once and kept for the run; nothing when the library cannot be created, has no "English (United States)" locale, or
// the text is empty or no number under the user's regional settings.
std::optional<QString> usdText(const QString &amount);
// The same for an amount in ten-thousandths, as the access layer reads it.
std::optional<QString> usdText(std::int64_t tenThousandths);

// Rewrites the box's amount as en-US currency; in each failure case above the
// box keeps its text and false is returned (the failure is logged, never
// shown, so that a list of amounts still loads).
bool FormatUSD(QLineEdit *tb);

} // namespace ravo
