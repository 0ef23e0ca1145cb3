#pragma once
// A focus ring that stands out on a black and on a white window alike: a band two pixels wide
// along the edge of the focused push button, edit field or list, drawn by a style that leaves
// everything else to the application's own style, so themes keep working. Like the toolkit's
// own focus frames it shows once the focus has moved by keyboard, not after a click.

class QWidget;

// Gives the ring to every control of the window that Tab can reach.
void GiveFocusRing(QWidget& window);
