#include "print/PrintCard.h"

#include "card/CardFile.h"

#include <QPainter>
#include <QPrinter>

void PrintCard(const TCardContent& content, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    PaintCardOnPage(painter, printer, content);
}
