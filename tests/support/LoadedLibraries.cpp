/*
 * Answers linking questions from two sources: the dependency entries that readelf prints for a
 * file, and the memory map of the running process. Both are matched by the start of the file name,
 * so a version suffix after ".so" makes no difference.
 */
#include "tests/support/LoadedLibraries.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>

QStringList NeededLibraries(const QString& readelf, const QString& file)
{
    QProcess process;
    process.start(readelf, {QStringLiteral("-d"), QStringLiteral("-W"), file});
    // A program that cannot be started also ends here, since waitForFinished then returns false.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {QStringLiteral("readelf failed on ") + file};
    QStringList needed;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n'))
        if (line.contains(QStringLiteral("(NEEDED)")))
            needed << line.section(u'[', 1).section(u']', 0, 0);
    return needed;
}

bool Names(const QStringList& libraries, const QString& fileName)
{
    return std::any_of(libraries.begin(), libraries.end(),
                       [&](const QString& library) { return library.startsWith(fileName); });
}

bool Mapped(const QString& fileName)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QString all = QString::fromUtf8(maps.readAll());
    for (const QString& line : all.split(u'\n'))
        if (QFileInfo(line.section(u' ', -1)).fileName().startsWith(fileName))
            return true;
    return false;
}
