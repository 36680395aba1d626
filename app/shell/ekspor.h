#pragma once
// Export of the database into a folder the user chooses, as data.ravo.

#include <QString>

#include <functional>

class QWidget;

namespace ravo {

// Asks for a folder (only file-system folders); empty when cancelled.
QString PilihFolder(QWidget *owner);

// Tests answer the folder question themselves; an empty function restores
// the folder dialog.
using FolderChooser = std::function<QString(QWidget *owner)>;
void setFolderChooser(FolderChooser chooser);

// Copies source into folder as data.ravo. The copy is written beside the
// target under another name and renamed over it only once complete, so an
// earlier data.ravo survives a failed copy. On failure returns false with the
// reason (Indonesian) in *error.
bool salinDataRavo(const QString &source, const QString &folder, QString *error);

// The export of the main window's menu: copies xj.mdb, closes the connection
// and leaves the program running.
void eksporMenuUtama(QWidget *owner);

} // namespace ravo
