#pragma once
// The card on paper: kept in the print module, the one part of the program that links Qt's print
// support.

#include "card/SwatchCard.h"

#include <QString>

class QPrinter;

// The card on the printer's page, shapes scaled to fill the page, as the preview shows it.
void PaintCardOnPrinter(const TCardContent& content, QPrinter& printer);

// The card printed: on a printer, or into the PDF file of "Print to File", which is written whole
// or not at all like a saved card. Returns empty when printed, else one sentence that says why not.
QString PrintCard(const TCardContent& content, QPrinter& printer);
