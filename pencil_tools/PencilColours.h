#pragma once
// Reading a pencil of the table as the window shows it.

#include "catalogue/Data.h"
#include "platform/Colors.h"

#include <QString>

// The entry's name as the swatches and tone captions show it.
QString PencilName(int entry);
// White for a pencil flagged dark, black otherwise.
TColor PencilNameColor(int entry);
// A pencil number held as an integer, as the lookup key text ("121").
TFindResult FindPencilNumber(int number);
