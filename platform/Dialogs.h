#pragma once
// The modal message box: one OK button, no icon, the application's title as caption.

#include <QString>

// A carriage return in the text breaks the line. x and y both -1: the box's frame is centred on
// the screen that holds the main window. Returns when the box is closed.
void ShowMessagePos(const QString& text, int x, int y);
