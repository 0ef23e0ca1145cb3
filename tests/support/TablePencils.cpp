/*
 * Reads names and colours straight from the table and searches it linearly from entry 1, so the
 * first match wins and 0 is free to mean that nothing was found.
 */
#include "tests/support/TablePencils.h"

#include "catalogue/Data.h"

#include <string>

QString NameOf(int entry)
{
    const std::string_view name = PencilTable[entry].PencilName;
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

TColor ColourOf(int entry)
{
    const std::string_view code = PencilTable[entry].ColorCode;  // "$00BBGGRR"
    // Without the dollar sign the rest is read as hexadecimal: "$000000FF" gives 255, pure red.
    return TColor(std::stoul(std::string(code.substr(1)), nullptr, 16));
}

int EntryNamed(const QString& name)
{
    for (int entry = 1; entry <= kPencilCount; ++entry)
        if (NameOf(entry) == name)
            return entry;
    return 0;
}

int EntryNumbered(const QString& number)
{
    if (number.size() != kPencilNumberLength)
        return 0;
    for (int entry = 1; entry <= kPencilCount; ++entry)
        if (NameOf(entry).left(kPencilNumberLength) == number)
            return entry;
    return 0;
}

// The number is not padded with zeros, so 7 becomes "7", fails the length check and gives 0.
int EntryNumbered(int number) { return EntryNumbered(QString::number(number)); }
