#pragma once
// The card on paper: kept in the print module, the one part of the program that links Qt's print
// support.

#include "card/SwatchCard.h"

class QPrinter;

// The card on the printer's page (or a PDF printer's file), shapes scaled to fill the page.
void PrintCard(const TCardContent& content, QPrinter& printer);
