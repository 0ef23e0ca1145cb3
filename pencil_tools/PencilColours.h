#pragma once
// Reading a pencil of the table as the window shows it.

#include "catalogue/Data.h"
#include "colour/PencilSet.h"
#include "platform/Colors.h"

#include <QString>

// The entry's name as the swatches and tone captions show it.
QString PencilName(int entry);
// White for a pencil flagged dark, black otherwise.
TColor PencilNameColor(int entry);
// A pencil number held as an integer, as the lookup key text ("121").
TFindResult FindPencilNumber(int number);

// " uit 87 eigen potloden" when a tool answers from part of the range, else nothing.
QString FromOwnedText(const TPencilSet& owned);
// What a tool says when the artist's box is empty.
QString NoOwnedPencilsText();
