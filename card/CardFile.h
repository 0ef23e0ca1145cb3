#pragma once
// The card as a file, written whole or not at all (platform/WholeFile.h). On paper it goes through
// the print module (print/CardPrinter.h), which paints it with PaintCardOnPage.

#include "card/SwatchCard.h"

#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

class QPagedPaintDevice;
class QPainter;

enum class TCardFormat { Png, Pdf };

// The card in the format at path. Returns the reason of a failure (platform/WholeFile.h), empty
// on success; on failure no file of that name is created or changed.
QString SaveCard(const TCardContent& content, const QString& path, TCardFormat format);
// PDF when the name ends in ".pdf" (any case), PNG otherwise.
QString SaveCard(const TCardContent& content, const QString& path);

// The name a card of the pair is offered under, without a suffix:
// "143-cobalt-blue--121-pale-geranium-lake".
QString CardFileName(const TCardContent& content);
// The pair, as the card's heading and the PDF's title.
QString CardTitle(const TCardContent& content);

// The card as a PDF document on pages of that layout.
QByteArray CardPdf(const TCardContent& content, const QPageLayout& layout);
// A4 or Letter (CardPageSize) with margins of 15 mm: the saved PDF's pages.
QPageLayout CardPageLayout();

// The card as a picture: card units times the panel's device pixel ratio, so the gradient
// keeps the panel's own pixels.
QImage CardImage(const TCardContent& content);

// The card as shapes on a page that painter has begun on page, scaled to fill the page within its
// margins, its aspect kept: the PDF file and the printer alike.
void PaintCardOnPage(QPainter& painter, const QPagedPaintDevice& page, const TCardContent& content);

// A4, or Letter where the system's locale measures in US units.
QPageSize CardPageSize();
