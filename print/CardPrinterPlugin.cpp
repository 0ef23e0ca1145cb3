#include "print/CardPrinterPlugin.h"

#include "card/CardFile.h"
#include "print/PrintCard.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

void TCardPrinterPlugin::PreviewCard(const TCardContent& content, QWidget& parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(CardPageSize());
    QPrintPreviewDialog preview(&printer, &parent);
    preview.setWindowTitle(QStringLiteral("Afdrukvoorbeeld"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&content](QPrinter* p) { PrintCard(content, *p); });
    preview.exec();
}
