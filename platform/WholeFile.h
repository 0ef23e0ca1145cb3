#pragma once
// Every file the program writes goes through here: whole or not at all. QSaveFile is not enough
// in Qt 6.4: when its last buffered write fails (a full disk, a file-size limit), commit() can
// still put the short file in place of the old one.

#include <QByteArray>
#include <QString>

// Writes bytes to a new file beside path, flushes it to the disk, checks its size, and only then
// renames it over path. Returns empty on success; otherwise why not, in Dutch words for the
// common causes with the system's own text after them, and path and its folder are as before
// (the temporary file removed).
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

// Why a file could not be written, for the system's error number: "de schijf is vol (No space
// left on device)".
QString WriteFailureReason(int error);
