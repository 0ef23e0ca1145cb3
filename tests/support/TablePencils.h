#pragma once
// The pencil table read the tests' own way, so that a slip in the program's lookups shows up.

#include "platform/Colors.h"

#include <QString>

QString NameOf(int entry);
TColor ColourOf(int entry);
// The entry with exactly this name, or 0.
int EntryNamed(const QString& name);
// The entry whose name starts with this three-character number, or 0.
int EntryNumbered(const QString& number);
int EntryNumbered(int number);
