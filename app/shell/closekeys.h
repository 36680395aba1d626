#pragma once
// Esc on the windows whose header has a "Tutup": a click on it.

class QLabel;
class QWidget;

namespace ravo {

// From now on an Esc that reaches window (no control of it took the key for
// itself; an open list or menu is a window of its own and closes alone) is a
// left click on tutup: the same handler, the same questions, nothing saved.
void escapeDoesWhatTutupDoes(QWidget *window, QLabel *tutup);

} // namespace ravo
