#pragma once
// The card as a file. A file is written whole or not at all: into a temporary file beside it,
// which replaces the chosen name only once it is complete. On paper it goes through the print
// module (card/CardPrinter.h), which paints it with PaintCardOnPage.

#include "card/SwatchCard.h"

#include <QPageSize>
#include <QString>

class QPagedPaintDevice;
class QPainter;

// PDF when the name ends in ".pdf" (any case), PNG otherwise. Returns the reason of a failure,
// empty on success; on failure no file of that name is created or changed.
QString SaveCard(const TCardContent& content, const QString& path);

// The card as a picture: card units times the panel's device pixel ratio, so the gradient
// keeps the panel's own pixels.
QImage CardImage(const TCardContent& content);

// The card as shapes on a page that painter has begun on page, scaled to fill the page within its
// margins, its aspect kept: the PDF file and the printer alike.
void PaintCardOnPage(QPainter& painter, const QPagedPaintDevice& page, const TCardContent& content);

// A4, or Letter where the system's locale measures in US units.
QPageSize CardPageSize();
