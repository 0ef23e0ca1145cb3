/*
 * Turns entries of the pencil table and counts of the owned set into the names, colours and
 * phrases the tools show.
 */
#include "pencil_tools/PencilColours.h"

#include "platform/SysUtils.h"

namespace {
QString ToQString(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }
}  // namespace

// The index is not checked: entry must be one of the table's.
QString PencilName(int entry) { return ToQString(PencilTable[entry].PencilName); }

TColor PencilNameColor(int entry) { return PencilTable[entry].DarkFlag == "1" ? clWhite : clBlack; }

TFindResult FindPencilNumber(int number) { return FindPencil(IntToStr(number).toStdU16String()); }

QString FromOwnedText(const TPencilSet& owned)
{
    if (owned.all())
        return {};
    // Starts with a space, so that it can follow a word directly.
    return owned.count() == 1 ? QStringLiteral(" uit 1 eigen potlood")
                              : QStringLiteral(" uit %1 eigen potloden").arg(owned.count());
}

QString NoOwnedPencilsText() { return QStringLiteral("Er staan geen potloden in Mijn potloden."); }
