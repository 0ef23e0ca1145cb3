#pragma once
// The card on paper, as the print module offers it. Qt's print support is linked into that module
// only (print/), so the program loads it the first time the user prints and not at every start.

#include "card/SwatchCard.h"

#include <QtPlugin>

class QWidget;

class TCardPrinter {
public:
    virtual ~TCardPrinter() = default;
    // The card in the toolkit's print preview over parent, printed from there; returns when the
    // preview is closed.
    virtual void PreviewCard(const TCardContent& content, QWidget& parent) = 0;
};

// The module's Q_PLUGIN_METADATA names the same interface.
#define PALVENDA_CARD_PRINTER_IID "nl.palvenda.Palvenda.CardPrinter/1"
Q_DECLARE_INTERFACE(TCardPrinter, PALVENDA_CARD_PRINTER_IID)
