#pragma once
// Texts and characters a user might type or paste: digits, letters, accented letters, emoji
// (surrogate pairs), mixtures, and real pencil numbers and names so that look-ups also succeed.

#include "tests/soak/Soak.h"

#include <QString>

QChar RandomDigit(Rng& rng);
QChar RandomLetter(Rng& rng);
// A character beyond ASCII in the basic plane: é, ü, © and a few more.
QString RandomNonAscii(Rng& rng);
// One emoji: two UTF-16 units.
QString RandomEmoji(Rng& rng);
// The first three characters of a pencil's name.
QString RandomPencilNumber(Rng& rng);
// The start of a pencil's name, its letters in any case.
QString RandomNamePrefix(Rng& rng);

struct PastedText {
    QString text;
    const char* kind;
};

// 0 to 10,000 characters of one kind, mostly short, sometimes long.
PastedText RandomPasteText(Rng& rng);
