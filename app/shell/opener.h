#pragma once
// What a detail dialog takes from the window that opened it. The windows pass
// no arguments: the dialog finds its opener among the loaded windows (the
// edit form while EditMode is set, else the wizard step that shows the list)
// and reads its named controls. A dialog that cannot find what it needs
// refuses with a message and writes nothing.

#include <QString>

#include <cstdint>
#include <optional>

class QTreeWidget;
class QWidget;

namespace ravo {

// "frmEdit" while the edit form is open, else the wizard step given.
QString openerName(const QString &wizardWindow);
// The loaded opener; null when it is not loaded.
QWidget *opener(const QString &wizardWindow);

// The text of a named control of the opener ("txt(10)"): a box's text, a
// label's caption. Nothing when the opener or the control is missing.
std::optional<QString> openerText(const QString &wizardWindow, const QString &control);
// A named list of the opener; null when missing.
QTreeWidget *openerList(const QString &wizardWindow, const QString &list);

// The proposal the dialogs add to: the key in txt(0) of the edit form, or of
// step I in the wizard (also for the dialogs of the later steps). Nothing when
// that window is not loaded or holds no key yet.
std::optional<std::int64_t> openerProposalId();

// The key (item text) of the selected row of the opener's list; nothing when
// no row is selected.
std::optional<std::int64_t> selectedKey(const QTreeWidget *list);

// The key a text holds (blanks around it allowed); none when it is no number.
std::optional<std::int64_t> keyFrom(const QString &text);

// Shows why a dialog cannot go on (style 16, "Kesalahan"): the opener is not
// loaded, or the proposal has no row yet.
void refuseWithoutOpener(const QString &wizardWindow);
void refuseWithoutProposal();

} // namespace ravo
