#pragma once
// Which libraries a program or module is linked to, and which this test process has loaded: for
// the tests that check a library is opened only when the user first needs it.

#include <QString>
#include <QStringList>

// The libraries the file names as NEEDED, read with readelf at that path; on failure, one entry
// saying so (which names no library).
QStringList NeededLibraries(const QString& readelf, const QString& file);

// Whether the list names a library whose file name starts so ("libQt6PrintSupport.so").
bool Names(const QStringList& libraries, const QString& fileName);

// Whether the file of a library whose name starts so ("liblcms2.so") is mapped into this process.
bool Mapped(const QString& fileName);
