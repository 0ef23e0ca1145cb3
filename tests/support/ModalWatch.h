#pragma once
// Dialogs that block: what a test does while one is open.

#include <QWidget>
#include <functional>

// Runs act, which opens a modal window, and hands that window to look while it is open; then it
// is closed, unless look closed it. A window that never opens cannot hang the test: after five
// seconds whatever is modal is closed. False when no modal window opened.
bool WhileModal(const std::function<void()>& act, const std::function<void(QWidget&)>& look);
