/*
 * Tests whether the colour conversion works and, at the first failure, puts up one warning for the
 * whole run; later failures only return false.
 */
#include "pencil_tools/ColourToolsOff.h"

#include "colour/Lab.h"

#include <QApplication>
#include <QMessageBox>

bool ColourToolsOn(const QWidget* near)
{
    if (ColourWorks())
        return true;
    static bool told = false;
    if (!told) {
        // Set before the box is made, so a call arriving while it opens cannot add a second.
        told = true;
        // Not a nested event loop: the tools ask from inside event handlers and the card's save.
        auto* box = new QMessageBox(
            QMessageBox::Warning, QStringLiteral("Kleurgereedschappen uit"),
            QStringLiteral("De kleuren kunnen niet worden vergeleken: LittleCMS kon de omzetting van sRGB naar Lab "
                           "niet maken. Potloden ertussen, het dichtstbijzijnde potlood en de potloden in de tip "
                           "van het kleurverloop en op de kaart blijven daarom uit; de rest van het venster werkt "
                           "gewoon."),
            QMessageBox::Ok, near ? near->window() : QApplication::activeWindow());
        // The box outlives this call, because open() returns at once, so it has to delete itself.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
    return false;
}
