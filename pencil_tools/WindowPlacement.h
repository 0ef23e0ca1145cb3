#pragma once
// Where a tool window opens beside the main window: a plain function of rectangles, all frames
// (the window manager's border included), in the desktop's coordinates.

#include <QRect>
#include <QSize>

// To the right of owner, else to its left, else below, else above, each `gap` away, the top or
// left edge in line with the owner's and moved inside the screen's area; where none fits beside
// it, the place inside the area that covers the least of the owner.
QRect PlaceBeside(const QRect& owner, QSize size, const QRect& area, int gap);
