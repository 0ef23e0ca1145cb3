#include "pencil_tools/OwnedSet.h"

#include "catalogue/OwnedPencils.h"
#include "pencil_tools/PencilRows.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <optional>

namespace {

// The whole range with every name as a comment is under 3 kB. A file over twenty times that is
// no list typed by hand but a wrong file or noise: it is neither read into memory nor parsed.
constexpr qint64 kLargestFile = 64 * 1024;

// The folder AppConfigLocation gives the program (no organisation, the application named
// Palvenda), written out: asked before the application has its name, or by a test program,
// AppConfigLocation would be the configuration folder itself or one named after that program.
const QString kFolder = QStringLiteral("Palvenda");
const QString kFileName = QStringLiteral("potloden.txt");

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// What reading found wrong with the file, if anything, and the text if there was one.
struct TFileText {
    bool found = false;
    QByteArray bytes;
    std::optional<QString> fault;
};

TFileText ReadFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (info.isDir())
        return {true, {}, QStringLiteral("%1 is een map, geen bestand").arg(Shown(path))};
    // A pipe or a device would make the read wait, or never end.
    if (!info.isFile())
        return {true, {}, QStringLiteral("%1 is geen gewoon bestand").arg(Shown(path))};
    const QString tooLarge =
        QStringLiteral("%1 is groter dan %2 kB en dus geen lijst van potloden; het is niet gelezen")
            .arg(Shown(path), QString::number(kLargestFile / 1024));
    if (info.size() > kLargestFile)
        return {true, {}, tooLarge};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString reason =
            info.isReadable() ? file.errorString()
                              : QStringLiteral("er is geen toestemming om het te lezen (%1)").arg(file.errorString());
        return {true, {}, QStringLiteral("%1 kon niet worden gelezen: %2").arg(Shown(path), reason)};
    }
    TFileText text{true, file.read(kLargestFile + 1), {}};
    if (file.error() != QFileDevice::NoError)
        text.fault = QStringLiteral("%1 kon niet worden gelezen: %2").arg(Shown(path), file.errorString());
    else if (text.bytes.size() > kLargestFile)  // grown since it was looked at
        text.fault = tooLarge;
    return text;
}

QString BadLineText(const QString& path, const TOwnedPencils& owned)
{
    const TOwnedBadLine& bad = *owned.firstBad;
    const QString line = WithoutFormatCharacters(QString::fromStdString(bad.text));
    QString text;
    switch (bad.fault) {
    case TOwnedFault::Empty: return QStringLiteral("%1 is leeg").arg(Shown(path));
    case TOwnedFault::NotANumber: text = QStringLiteral("In %1 is regel %2 geen potloodnummer: \"%3\""); break;
    case TOwnedFault::NoSuchPencil:
        text = QStringLiteral("In %1 noemt regel %2 een nummer dat geen potlood draagt: \"%3\"");
        break;
    case TOwnedFault::Duplicate:
        text = QStringLiteral("In %1 noemt regel %2 een potlood dat er al eerder in staat: \"%3\"");
        break;
    }
    text = text.arg(Shown(path), QString::number(bad.line), line);  // in one pass: a "%1" in them stays
    const int more = owned.badLines - 1;
    if (more > 0)
        text += more == 1 ? QStringLiteral(" (en nog 1 foute regel)")
                          : QStringLiteral(" (en nog %1 foute regels)").arg(more);
    return text;
}

QString UsedText(std::size_t count)
{
    if (count == std::size_t(kPencilCount))
        return QStringLiteral("Alle %1 potloden worden gebruikt.").arg(kPencilCount);
    if (count == 1)
        return QStringLiteral("Het ene goede nummer uit het bestand wordt gebruikt.");
    return QStringLiteral("De %1 goede nummers uit het bestand worden gebruikt.").arg(count);
}

// Replaces to, as a rename does; 0 when done, else the system's error number.
int Rename(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ? 0 : errno;
}

TPencilSet SetOf(const std::vector<int>& entries)
{
    TPencilSet set;
    for (int entry : entries)
        set.set(std::size_t(entry - 1));
    return set;
}

}  // namespace

TOwnedSet::TOwnedSet(QString path, QObject* parent) : QObject(parent), path_(std::move(path)) {}

QString TOwnedSet::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + kFolder +
           QLatin1Char('/') + kFileName;
}

const TPencilSet& TOwnedSet::Pencils()
{
    if (!read_)
        Read();
    return pencils_;
}

void TOwnedSet::SetOwned(int entry, bool owned)
{
    if (entry < 1 || entry > kPencilCount)
        return;
    TPencilSet pencils = Pencils();
    pencils.set(std::size_t(entry - 1), owned);
    SetPencils(pencils);
}

void TOwnedSet::SetPencils(const TPencilSet& pencils)
{
    if (Pencils() == pencils)
        return;
    pencils_ = pencils;
    Write();
    emit Changed();
}

void TOwnedSet::Read()
{
    read_ = true;
    pencils_ = AllPencils();
    const TFileText file = ReadFile(path_);
    QString fault;
    if (file.fault) {
        fault = *file.fault + QLatin1String(". ") + UsedText(kPencilCount);
    } else if (file.found) {
        const TOwnedPencils owned =
            ParseOwnedPencils(std::string_view(file.bytes.constData(), std::size_t(file.bytes.size())));
        pencils_ = SetOf(owned.entries);
        if (owned.firstBad)
            fault = BadLineText(path_, owned) + QLatin1String(". ") + UsedText(owned.entries.size());
    }
    if (fault.isEmpty())
        return;
    // Whatever it holds stays until the user changes the set: a file edited by hand with one
    // slip would otherwise lose the rest at the first write.
    keepOnWrite_ = true;
    emit Problem(fault + QStringLiteral(" Het bestand blijft zoals het is tot je je potloden wijzigt; dan wordt het "
                                        "ernaast bewaard als %1.")
                             .arg(QFileInfo(BackupPath()).fileName()));
}

void TOwnedSet::Write()
{
    const int kept = keepOnWrite_ ? Rename(path_, BackupPath()) : ENOENT;
    if (kept != 0 && kept != ENOENT) {
        ReportWriteFailure(QStringLiteral("Je potloden konden niet worden bewaard: het oude bestand %1 kon niet opzij "
                                          "worden gezet als %2: %3. Het blijft zoals het was; de wijziging geldt wel, "
                                          "maar is niet bewaard.")
                               .arg(Shown(path_), Shown(BackupPath()), WriteFailureReason(kept)));
        return;
    }
    QDir().mkpath(QFileInfo(path_).absolutePath());  // a failure here is the write's to report
    const std::string text = OwnedPencilsText(EntriesOf(pencils_));
    const QString failure = WriteWholeFile(path_, QByteArray(text.data(), qsizetype(text.size())));
    if (failure.isEmpty()) {
        keepOnWrite_ = writeFailed_ = false;
        return;
    }
    // The bad file back in its place, to be kept again at the next change.
    if (kept == 0)
        Rename(BackupPath(), path_);
    ReportWriteFailure(QStringLiteral("Je potloden konden niet worden bewaard in %1: %2. De wijziging geldt wel, "
                                      "maar is niet bewaard.")
                           .arg(Shown(path_), failure));
}

void TOwnedSet::ReportWriteFailure(const QString& message)
{
    if (!writeFailed_)
        emit Problem(message);
    writeFailed_ = true;
}
