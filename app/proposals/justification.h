#pragma once
// The justification of a proposal as step III and the edit form show it: the
// long-text boxes, the "..." buttons that open the long-text editor on one of
// them, and the development sector chosen from a list beside its legend.

#include <QString>

#include <vector>

class QComboBox;
class QLineEdit;
class QWidget;

namespace ravo {

class MultiLineBox;

// What a long-text box holds before anything is typed: "-" and a line break.
QString freshLongText();

// The long-text box txt(n) at a place in twips: multi-line (CR LF), light
// yellow with the focus, holding the fresh text.
MultiLineBox *longTextBox(QWidget *parent, int n, int left, int top, int width, int height);

// The indexes k of the "..." buttons the windows have (none for 8 and 9).
const std::vector<int> &detailButtonIndexes();

// The click on cmdDetail(k): the long-text editor edits the text of
// DetailTeks(k) over window; every flag is clear again when it returns.
void cmdDetail_Click(QWidget *window, int k);

// The "..." button cmdDetail(k) at (left, top) in twips inside parent; its
// click runs cmdDetail_Click over window.
QWidget *detailButton(QWidget *window, QWidget *parent, int k, int left, int top);

// The sector: the caption "Bidang Pembangunan *)", the pick-only combo
// cboBidangPrioritas filled with the sectors, and below them the grey legend
// of the eleven sectors, placed from (left, top) in twips. Choosing a sector
// puts its key into idBox. Returns the combo.
QComboBox *sectorSection(QWidget *parent, QLineEdit *idBox, int left, int top);

// Fills the combo with the sectors by name, each item keeping its key.
void fillSectors(QComboBox *combo);

// The click on cboBidangPrioritas: the chosen sector's key into idBox.
void cboBidangPrioritas_Click(QComboBox *combo, QLineEdit *idBox);

// The height in twips that sectorSection takes.
inline constexpr int kSectorSectionTwips = 3540;

} // namespace ravo
