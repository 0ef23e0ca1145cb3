#pragma once
// The card as a file or on paper. A file is written whole or not at all: into a temporary file
// beside it, which replaces the chosen name only once it is complete.

#include "card/SwatchCard.h"

#include <QPageSize>
#include <QString>

class QPrinter;

// PDF when the name ends in ".pdf" (any case), PNG otherwise. Returns the reason of a failure,
// empty on success; on failure no file of that name is created or changed.
QString SaveCard(const TCardContent& content, const QString& path);

// The card as a picture: card units times the panel's device pixel ratio, so the gradient
// keeps the panel's own pixels.
QImage CardImage(const TCardContent& content);

// The card on the printer's page (or a PDF printer's file), shapes scaled to fill the page.
void PrintCard(const TCardContent& content, QPrinter& printer);

// A4, or Letter where the system's locale measures in US units.
QPageSize CardPageSize();
