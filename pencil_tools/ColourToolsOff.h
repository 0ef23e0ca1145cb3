#pragma once
// The colour tools when LittleCMS cannot work: the user is told once, and the tools stay off
// while the rest of the window goes on.

class QWidget;

// Whether the colour tools can work. The first time they cannot, one message says so, over the
// window of near (or the active window).
bool ColourToolsOn(const QWidget* near);
