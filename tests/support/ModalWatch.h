#pragma once
// Dialogs that block: what a test does while one is open.

#include <QWidget>
#include <functional>

// Runs act, which opens a modal window, and hands that window to look while it is open; then it
// is closed, unless look closed it. A window that never opens cannot hang the test: after five
// seconds whatever is modal is closed. False when no modal window opened.
bool WhileModal(const std::function<void()>& act, const std::function<void(QWidget&)>& look);

// The same for a chain of them: each modal window that comes up while act runs, one opened from
// another included, is handed to answer once, in the order they come. answer closes it or
// leaves it open; what it opens from there it must queue (QTimer::singleShot), so that the watch
// sees it come up. After ten seconds whatever is still modal is closed. Returns how many came.
int WhileModals(const std::function<void()>& act, const std::function<void(QWidget&)>& answer);
