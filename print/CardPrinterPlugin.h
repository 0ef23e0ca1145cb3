#pragma once
// The print module's one object: the card printer that the window loads the first time the user
// prints (print/PrintModule.h).

#include "print/CardPrinter.h"

#include <QObject>

class TCardPrinterPlugin : public QObject, public TCardPrinter {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PALVENDA_CARD_PRINTER_IID)
    Q_INTERFACES(TCardPrinter)

public:
    void PreviewCard(const TCardContent& content, QWidget& parent) override;
};
