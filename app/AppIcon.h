#pragma once

#include <QIcon>

// The program's picture: a three-by-three grid of coloured squares with a white tick on a dark
// magenta ground. Its one source is packaging/icons/nl.palvenda.Palvenda.svg; the build renders
// it to the PNG icons of the desktop and to the pixels of the window's sizes, which are compiled in.
QIcon AppIcon();
