#pragma once

#include <QIcon>

// The program's picture: three sharpened pencils over a stepped band. Its one source is
// packaging/icons/nl.palvenda.Palvenda.svg; the build renders it to the PNG icons of the desktop
// and to the pixels of the window's sizes, which are compiled in.
QIcon AppIcon();
