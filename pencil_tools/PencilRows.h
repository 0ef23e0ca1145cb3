#pragma once
// How the pencil tools show colours and pencils: a colour as "#RRGGBB", a difference as
// "ΔE 2,3" (a Dutch decimal comma, like the rest of the captions), a band range, and a list
// row of a swatch and texts.

#include "platform/Colors.h"

#include <QIcon>
#include <QString>
#include <QStringList>
#include <optional>

class QTreeWidget;
class QTreeWidgetItem;

// Invisible format characters (bidi controls, zero-width spaces, a byte order mark) taken out:
// pasted with a code, they are no part of it, and in a quote they would turn the message round.
QString WithoutFormatCharacters(const QString& text);
// The one colour a typed or pasted text names ("#3F79D9", a line with one, "#FFF",
// "rgb(224, 169, 138)"), its invisible format characters left out; none for anything else.
std::optional<TColor> ColourOfText(const QString& text);
// "2,3": one decimal, comma.
QString DecimalText(double value);
// "1 stap", "5 stappen": a count and its word, one or many.
QString CountedText(std::size_t count, const char* one, const char* many);
// "ΔE 2,3".
QString DeltaEText(double deltaE);
// Bands counted from 1: "band 5" or "banden 1–12"; first and last are 0-based.
QString BandsText(int firstBand, int lastBand);

// A square of the colour with a thin grey edge, so that black and white show on any background,
// drawn for a device pixel ratio.
QPixmap SwatchPixmap(TColor colour, int size, qreal ratio);
// The pencil's swatch as an icon, made once for each pencil and shared by every list: an icon
// made afresh for each row leaves its own entries in the toolkit's pixmap cache.
const QIcon& PencilSwatchIcon(int entry);

// A list of pencil rows: no tree lines, whole rows selected, no header shown; the columns' names
// are there all the same for a screen reader.
void SetUpPencilList(QTreeWidget& list, const QStringList& columnNames);
// A row: the pencil's swatch and name in the first column, then the other texts.
QTreeWidgetItem* AddPencilRow(QTreeWidget& list, int entry, const QStringList& rest);
