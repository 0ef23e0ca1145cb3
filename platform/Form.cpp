#include "platform/Form.h"

#include "platform/AccessibleWidgets.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace {

std::uint16_t VirtualKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Backspace: return 8;
    default: break;
    }
    const int key = event.key();
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return std::uint16_t(key);
    return std::uint16_t(key & 0xFFFF);
}

TShiftState ShiftState(Qt::KeyboardModifiers modifiers)
{
    TShiftState state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= ssShift;
    if (modifiers & Qt::AltModifier)
        state |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        state |= ssCtrl;
    return state;
}

bool IsStrictAncestor(const QObject* ancestor, const QObject* child)
{
    for (const QObject* p = child ? child->parent() : nullptr; p; p = p->parent())
        if (p == ancestor)
            return true;
    return false;
}

// The window whose keys a form previews. A list's drop-down is a window of its own, but the list
// keeps the focus while it is down, so its keys are the list's window's keys.
const QWidget* KeyWindow(const QWidget& receiver)
{
    const QWidget* window = receiver.window();
    const QWidget* owner = window->parentWidget();
    if (window->windowType() == Qt::Popup && qobject_cast<const QComboBox*>(owner))
        return owner->window();
    return window;
}

}  // namespace

TForm::TForm()
{
    qApp->installEventFilter(this);
    InstallAccessibleWidgets();
}

void TForm::SetColor(TColor color)
{
    color_ = color;
    // Painted by the form itself rather than set in its palette: a palette change reaches every
    // child, and Qt 6.4's Fusion style then caches their pixmaps under new keys that are never
    // dropped, some 8 KB more on every switch of the colour scheme.
    update();
}

void TForm::Close()
{
    for (QComboBox* list : findChildren<QComboBox*>())
        list->hidePopup();
    close();
}

void TForm::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), ColorToQColor(color_)); }

void TForm::SetConstraints(const TSizeConstraints& c)
{
    auto client = [](int outer, int frame, int none) { return outer > 0 ? std::max(0, outer - frame) : none; };
    setMinimumSize(client(c.MinWidth, kStoredFrame.width(), 0), client(c.MinHeight, kStoredFrame.height(), 0));
    setMaximumSize(client(c.MaxWidth, kStoredFrame.width(), QWIDGETSIZE_MAX),
                   client(c.MaxHeight, kStoredFrame.height(), QWIDGETSIZE_MAX));
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    if (keyPreview_ && event->type() == QEvent::KeyPress)
        return PreviewKey(watched, static_cast<QKeyEvent*>(event));
    return false;
}

bool TForm::PreviewKey(QObject* receiver, QKeyEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || KeyWindow(*widget) != this)
        return false;
    const bool propagating = event == lastKey_ && IsStrictAncestor(receiver, lastKeyReceiver_);
    lastKey_ = event;
    lastKeyReceiver_ = receiver;
    if (propagating)
        return false;
    std::uint16_t key = VirtualKey(*event);
    Fire(OnKeyDown, this, key, ShiftState(event->modifiers()));
    return key == 0;
}

void TForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!placed_ && position_ == poDesktopCenter)
        CentreOnDesktop();
    placed_ = true;
}

void TForm::CentreOnDesktop()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The rectangle spanning all monitors, not just the one the window starts on.
    const QRect desktop = screen->virtualGeometry();
    const QSize frame = frameGeometry().size();
    // Whole free space halved, not centre minus half size: QRect's centre rounds down by one.
    QPoint topLeft =
        desktop.topLeft() + QPoint((desktop.width() - frame.width()) / 2, (desktop.height() - frame.height()) / 2);
    topLeft.setX(std::max(topLeft.x(), desktop.left()));
    topLeft.setY(std::max(topLeft.y(), desktop.top()));
    move(topLeft);
}
