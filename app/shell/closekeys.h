#pragma once
// Esc on the windows whose header has a "Tutup": a click on it.

class QLabel;
class QWidget;

namespace ravo {

// From now on Esc in window, whichever of its controls has the focus, is a
// left click on tutup: the same handler, the same questions, nothing saved;
// only a question it raises has "Tidak" as its default button.
// An open list or menu still takes Esc for itself and just closes.
void escapeDoesWhatTutupDoes(QWidget *window, QLabel *tutup);

} // namespace ravo
