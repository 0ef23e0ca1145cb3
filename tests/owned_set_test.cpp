// The owned pencil set kept in a file: what the user is told about a bad file, what is used, that
// nothing of the file is lost, a round trip, and writes that fail.

#include "catalogue/OwnedPencils.h"
#include "pencil_tools/OwnedSet.h"
#include "tests/support/TablePencils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <unistd.h>

namespace {

TPencilSet Numbered(std::initializer_list<int> numbers)
{
    TPencilSet set;
    for (int number : numbers) {
        const int entry = EntryNumbered(number);
        EXPECT_NE(entry, 0) << number;
        set.set(std::size_t(entry - 1));
    }
    return set;
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// What is there: the bytes of a file, "(folder)" for a folder, "(none)" for nothing.
QByteArray WhatIsAt(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return "(none)";
    if (info.isDir())
        return "(folder)";
    // Read by the test even where the program may not.
    const QFile::Permissions permissions = QFile::permissions(path);
    QFile::setPermissions(path, permissions | QFile::ReadOwner);
    const QByteArray bytes = Contents(path);
    QFile::setPermissions(path, permissions);
    return bytes;
}

// Each message the user was told, a line each.
std::string Messages(const QSignalSpy& problems)
{
    QStringList messages;
    for (const QList<QVariant>& problem : problems)
        messages += problem[0].toString();
    return messages.join('\n').toStdString();
}

QByteArray Noise(qsizetype size)
{
    std::mt19937 random(7);
    QByteArray noise(size, '\0');
    for (char& c : noise)
        c = char(random());
    return noise;
}

std::vector<int> EntriesInFile(const QString& path)
{
    const QByteArray bytes = Contents(path);
    const TOwnedPencils owned = ParseOwnedPencils(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    EXPECT_FALSE(owned.firstBad) << path.toStdString();
    return owned.entries;
}

bool Root() { return ::geteuid() == 0; }

const QString kKeptTail = QStringLiteral(
    " Het bestand blijft zoals het is tot je je potloden wijzigt; dan wordt het ernaast bewaard als potloden.txt.bak.");
const QString kAll = QStringLiteral("Alle 120 potloden worden gebruikt.");

class OwnedSetFile : public ::testing::Test {
protected:
    // In a folder that does not exist yet, as on a first run; a "%2" in a name is no place for a
    // message's text.
    QString Path() const { return dir.filePath(QStringLiteral("config/Palvenda %2/potloden.txt")); }

    QTemporaryDir dir;
};

TEST_F(OwnedSetFile, BadFilesAreReportedOnceTheirNumbersUsedAndTheFileKeptUntilTheSetChanges)
{
    struct Row {
        const char* what;
        std::function<void(const QString&)> make;
        QString message;  // %1: the file; empty for none
        TPencilSet used;
        bool needsNonRoot = false;
    };
    const auto file = [](QByteArray bytes) { return [bytes](const QString& path) { Put(path, bytes); }; };
    const Row rows[] = {
        {"no file", [](const QString&) {}, {}, AllPencils()},
        {"good, with a comment", file("# mine\n101\n  143  # blue\n\n"), {}, Numbered({101, 143})},
        {"CRLF line ends", file("101\r\n143\r\n"), {}, Numbered({101, 143})},
        {"a byte-order mark",
         file("\xEF\xBB\xBF"
              "101\n143\n"),
         {},
         Numbered({101, 143})},
        {"a name instead of a number", file("101\nCobalt blue\n143\n"),
         "In %1 is regel 2 geen potloodnummer: \"Cobalt blue\". De 2 goede nummers uit het bestand worden gebruikt.",
         Numbered({101, 143})},
        {"numbers no pencil carries", file("101\n114\n999\n"),
         "In %1 noemt regel 2 een nummer dat geen potlood draagt: \"114\" (en nog 1 foute regel). Het ene goede "
         "nummer uit het bestand wordt gebruikt.",
         Numbered({101})},
        {"a duplicate", file("101\n143\n101\n"),
         "In %1 noemt regel 3 een potlood dat er al eerder in staat: \"101\". De 2 goede nummers uit het bestand "
         "worden gebruikt.",
         Numbered({101, 143})},
        {"empty", file(""), "%1 is leeg. " + kAll, AllPencils()},
        {"a folder in its place", [](const QString& path) { QDir().mkpath(path + "/inside"); },
         "%1 is een map, geen bestand. " + kAll, AllPencils()},
        {"no read permission",
         [](const QString& path) {
             Put(path, "101\n");
             QFile::setPermissions(path, QFile::WriteOwner);
         },
         "%1 kon niet worden gelezen: er is geen toestemming om het te lezen (Permission denied). " + kAll,
         AllPencils(), true},
        {"1 MB of noise", file(Noise(1 << 20)),
         "%1 is groter dan 64 kB en dus geen lijst van potloden; het is niet gelezen. " + kAll, AllPencils()},
    };
    const TPencilSet changed = Numbered({283, 101, 246});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.needsNonRoot && Root()) {
            // Root reads any file whatever its permissions.
            std::cout << "[ SKIPPED  ] row \"" << row.what << "\": running as root\n";
            continue;
        }
        QDir(dir.filePath("config")).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(Path()).absolutePath()));
        row.make(Path());
        const QByteArray before = WhatIsAt(Path());

        TOwnedSet set(Path());
        QSignalSpy problems(&set, &TOwnedSet::Problem);
        EXPECT_EQ(set.Pencils(), row.used);
        EXPECT_EQ(set.Pencils(), row.used);
        const QString expected = row.message.isEmpty() ? QString() : row.message.arg(Path()) + kKeptTail;
        EXPECT_EQ(Messages(problems), expected.toStdString());
        EXPECT_EQ(WhatIsAt(Path()), before) << "the file changed by being read";

        // The first change keeps a bad file beside the new one.
        set.SetPencils(changed);
        EXPECT_EQ(Messages(problems), expected.toStdString()) << "a successful write told the user something";
        EXPECT_EQ(WhatIsAt(set.BackupPath()), row.message.isEmpty() ? QByteArray("(none)") : before);
        EXPECT_EQ(EntriesInFile(Path()), EntriesOf(changed));
        TOwnedSet again(Path());
        QSignalSpy problemsAgain(&again, &TOwnedSet::Problem);
        EXPECT_EQ(again.Pencils(), changed);
        EXPECT_EQ(Messages(problemsAgain), "");
    }
}

TEST_F(OwnedSetFile, ASetWrittenReadsBackAsItself)
{
    const TPencilSet sets[] = {TPencilSet(), Numbered({101}), Numbered({101, 143, 283, 246}), AllPencils()};
    for (const TPencilSet& written : sets) {
        SCOPED_TRACE(written.count());
        TOwnedSet set(Path());
        set.SetPencils(AllPencils().flip(0));  // a change, so that the file is written whatever the set
        set.SetPencils(written);
        TOwnedSet read(Path());
        QSignalSpy problems(&read, &TOwnedSet::Problem);
        EXPECT_EQ(read.Pencils(), written);
        EXPECT_EQ(Messages(problems), "");
    }
}

TEST_F(OwnedSetFile, AFailedWriteIsReportedOnceLeavesTheFileAndKeepsTheChangeForTheSession)
{
    struct Row {
        const char* what;
        std::function<QString(const QTemporaryDir&)> make;  // the path
        QString reason;                                     // %1: the file, %2: the .bak
        bool needsNonRoot = false;
    };
    const Row rows[] = {
        {"its folder is a file",
         [](const QTemporaryDir& dir) {
             Put(dir.filePath("config"), "not a folder\n");
             return dir.filePath("config/potloden.txt");
         },
         "Je potloden konden niet worden bewaard in %1: die map bestaat niet (Not a directory)."},
        {"its folder may not be written",
         [](const QTemporaryDir& dir) {
             QDir().mkpath(dir.filePath("config"));
             Put(dir.filePath("config/potloden.txt"), "101\n");
             QFile::setPermissions(dir.filePath("config"), QFile::ReadOwner | QFile::ExeOwner);
             return dir.filePath("config/potloden.txt");
         },
         "Je potloden konden niet worden bewaard in %1: er is geen toestemming om daar te schrijven (Permission "
         "denied).",
         true},
        {"a bad file whose .bak is a folder with files",
         [](const QTemporaryDir& dir) {
             QDir().mkpath(dir.filePath("config/potloden.txt.bak/inside"));
             Put(dir.filePath("config/potloden.txt"), "101\nCobalt blue\n");
             return dir.filePath("config/potloden.txt");
         },
         "Je potloden konden niet worden bewaard: het oude bestand %1 kon niet opzij worden gezet als %2: Is a "
         "directory. Het blijft zoals het was;"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.needsNonRoot && Root()) {
            // Root writes in any folder whatever its permissions.
            std::cout << "[ SKIPPED  ] row \"" << row.what << "\": running as root\n";
            continue;
        }
        QTemporaryDir here;
        const QString path = row.make(here);
        const QByteArray before = WhatIsAt(path);
        TOwnedSet set(path);
        set.Pencils();
        QSignalSpy problems(&set, &TOwnedSet::Problem);
        QSignalSpy changes(&set, &TOwnedSet::Changed);
        set.SetPencils(Numbered({143}));
        set.SetPencils(Numbered({143, 199}));
        ASSERT_EQ(problems.size(), 1) << "one message for writes failing in a row";
        const QString message = problems[0][0].toString();
        const QString reason = QString(row.reason).replace("%1", path).replace("%2", path + ".bak");
        EXPECT_TRUE(message.startsWith(reason)) << message.toStdString() << "\n" << reason.toStdString();
        EXPECT_TRUE(message.endsWith("e wijziging geldt wel, maar is niet bewaard.")) << message.toStdString();
        EXPECT_EQ(changes.size(), 2);
        EXPECT_EQ(set.Pencils(), Numbered({143, 199}));
        EXPECT_EQ(WhatIsAt(path), before);
        const QString folder = QFileInfo(path).absolutePath();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(QDir(folder).entryList({".*"}, QDir::Hidden | QDir::Files).join(' ').toStdString(), "")
            << "a temporary file was left behind";
    }
}

}  // namespace
