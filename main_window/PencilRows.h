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

// "#RRGGBB" or "RRGGBB", either case, spaces around allowed; anything else is no colour.
std::optional<TColor> ParseHexCode(const QString& text);
// "ΔE 2,3": one decimal, comma.
QString DeltaEText(double deltaE);
// Bands counted from 1: "band 5" or "banden 1–12"; first and last are 0-based.
QString BandsText(int firstBand, int lastBand);

// A square of the colour with a thin grey edge, so that black and white show on any background.
QIcon SwatchIcon(TColor colour);

// A list of pencil rows: no tree lines, no header, whole rows selected.
void SetUpPencilList(QTreeWidget& list, int columns);
// A row: the pencil's swatch and name in the first column, then the other texts.
QTreeWidgetItem* AddPencilRow(QTreeWidget& list, int entry, const QStringList& rest);
