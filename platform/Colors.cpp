/*
 * Converts TColor to and from QColor, and to hex text.
 */
#include "platform/Colors.h"

#include <QGuiApplication>
#include <QPalette>

static_assert(FromPixel(ToPixel(RGB(0x12, 0x34, 0x56))) == RGB(0x12, 0x34, 0x56), "a pixel's colour comes back");
static_assert(ToPixel(RGB(0x12, 0x34, 0x56)) == 0xFF123456u, "red in the pixel's third byte");

QColor ColorToQColor(TColor c)
{
    // Tested first, since its low bytes alone would read as RGB(8, 0, 0).
    if (c == clWindowText)
        return QGuiApplication::palette().color(QPalette::WindowText);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

TColor QColorToColor(const QColor& q) { return RGB(q.red(), q.green(), q.blue()); }

QString HexCode(TColor c)
{
    // Without the alpha, clBlue (0xFF0000) is 0xFF, which zero padding makes #0000FF.
    return QStringLiteral("#%1").arg(ToPixel(c) & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
}
