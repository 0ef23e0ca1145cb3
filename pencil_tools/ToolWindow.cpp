#include "pencil_tools/ToolWindow.h"

#include "pencil_tools/WindowPlacement.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QScreen>

namespace {

constexpr int kGapToOwner = 8;  // between the main window's frame and a tool window's

// A window of its own with a title to a screen reader, as a dialog is: a plain widget would
// be an untitled filler.
QAccessibleInterface* AccessibleToolWindow(const QString&, QObject* object)
{
    auto* window = qobject_cast<TToolWindow*>(object);
    return window ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

}  // namespace

TToolWindow::TToolWindow(QWidget& owner, const QString& title, QSize startSize)
    : QWidget(&owner, Qt::Tool), owner_(owner)
{
    static const bool accessible = (QAccessible::installFactory(AccessibleToolWindow), true);
    Q_UNUSED(accessible);
    setWindowTitle(title);

    // Esc closes this window and nothing else: its keys never reach the main window.
    connect(WindowKey(Qt::Key_Escape), &QAction::triggered, this, &QWidget::close);
    resize(startSize);
}

void TToolWindow::Open()
{
    if (!placed_)
        PlaceBesideOwner();
    placed_ = true;
    show();
    raise();
    activateWindow();
}

QAction* TToolWindow::WindowKey(const QKeySequence& key)
{
    auto* action = new QAction(this);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    return action;
}

void TToolWindow::closeEvent(QCloseEvent* event)
{
    // Closed with the keyboard in it: the keyboard goes back to the main window, once this one
    // is gone, whatever the window manager would pick.
    if (QApplication::activeWindow() == this)
        QMetaObject::invokeMethod(
            &owner_, [owner = &owner_] { owner->activateWindow(); }, Qt::QueuedConnection);
    QWidget::closeEvent(event);
}

void TToolWindow::PlaceBesideOwner()
{
    const QScreen* screen = owner_.screen();
    if (!screen)
        return;
    // Not shown yet, this window has no frame of its own: the main window's tells how much the
    // window manager adds.
    const QRect owner = owner_.frameGeometry();
    const QSize frame = size() + owner.size() - owner_.size();
    move(PlaceBeside(owner, frame, screen->availableGeometry(), kGapToOwner).topLeft());
}
