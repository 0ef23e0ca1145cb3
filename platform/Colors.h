#pragma once
// The window's colours as the toolkit takes them: codes for the clipboard, QColor both ways.

#include "platform/ColorValues.h"

#include <QColor>
#include <QString>

// "#RRGGBB", upper case, as colour pickers write a colour; the top byte is not looked at.
QString HexCode(TColor c);

// The screen colour: system colours resolve through the application's palette.
QColor ColorToQColor(TColor c);
TColor QColorToColor(const QColor& q);
