#pragma once
// The process's one database connection and the end of the program.

#include "platform/db/db.h"

#include <QString>

namespace ravo {

// Not open before the first BukaKoneksi and after TutupKoneksi. Every window
// and helper opens its recordsets on it.
extern db::Connection KoneksiData;

// Makes a new connection KoneksiData and opens fix.fap in the program folder.
// A missing, foreign or damaged file shows the "Error" box and ends the
// program; returns false when it failed (only seen in a test session).
bool BukaKoneksi();

// Closes KoneksiData and leaves it empty; never reports anything.
void TutupKoneksi();

// The folder of the executable, unless set (by tests) to another one.
QString programFolder();
void setProgramFolder(const QString &folder);
QString databasePath();

// Ends the program at once: no window is unloaded. In a test session the
// code is recorded and the call returns.
void endProgram(int code);

} // namespace ravo
