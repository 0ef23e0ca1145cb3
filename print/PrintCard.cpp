#include "print/PrintCard.h"

#include "card/CardFile.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>

void PaintCardOnPrinter(const TCardContent& content, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    PaintCardOnPage(painter, printer, content);
}

QString PrintCard(const TCardContent& content, QPrinter& printer)
{
    printer.setDocName(CardTitle(content));
    // The toolkit's PDF printer writes over the file in place and says nothing when the disk is
    // full: the same PDF as a saved card, on the printer's pages, goes through the one writer.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QString path = printer.outputFileName();
        const QString failure = WriteWholeFile(path, CardPdf(content, printer.pageLayout()));
        return failure.isEmpty() ? QString()
                                 : QStringLiteral("De kaart kon niet worden afgedrukt naar %1: %2.")
                                       .arg(QDir::toNativeSeparators(path), failure);
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("De kaart kon niet worden afgedrukt: de printer %1 nam de opdracht niet aan.")
            .arg(printer.printerName());
    PaintCardOnPage(painter, printer, content);
    if (!painter.end())
        return QStringLiteral("De kaart kon niet worden afgedrukt: de printer %1 nam de opdracht niet aan.")
            .arg(printer.printerName());
    return {};
}
