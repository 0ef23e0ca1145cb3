#include "pencil_tools/PencilColours.h"

#include "platform/SysUtils.h"

namespace {
QString ToQString(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }
}  // namespace

QString PencilName(int entry) { return ToQString(PencilTable[entry].PencilName); }

TColor PencilNameColor(int entry) { return PencilTable[entry].DarkFlag == "1" ? clWhite : clBlack; }

TFindResult FindPencilNumber(int number) { return FindPencil(IntToStr(number).toStdU16String()); }
