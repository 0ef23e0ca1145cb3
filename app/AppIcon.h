#pragma once

#include <QIcon>
#include <QImage>

// The program's picture: a three-by-three grid of pencil colours with a white tick, on dark
// magenta. Drawn at any size, so it stays sharp at every scale.
QImage AppIconImage(int size);
QIcon AppIcon();
