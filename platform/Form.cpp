#include "platform/Form.h"

#include "platform/AccessibleWidgets.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <limits>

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

// The monitor holding a point in device pixels, else the one nearest to it.
std::size_t MonitorAt(const std::vector<TMonitor>& monitors, QPoint point)
{
    std::size_t best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const QRect& r = monitors[i].device;
        const int dx = std::max({r.left() - point.x(), 0, point.x() - r.right()});
        const int dy = std::max({r.top() - point.y(), 0, point.y() - r.bottom()});
        if (dx + dy < bestDistance) {
            best = i;
            bestDistance = dx + dy;
        }
    }
    return best;
}

QPoint Half(QSize size) { return {size.width() / 2, size.height() / 2}; }

// Whether the window manager's frame is known. Before it is, the toolkit on X11 may answer with
// the client's size taken off as negative margins (seen under openbox: 0, 0, -414, -491).
bool Framed(QMargins frame)
{
    return !frame.isNull() && frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
}

}  // namespace

TDesktopPlace DesktopCentre(const std::vector<TMonitor>& monitors, QSize client, QMargins frame)
{
    if (monitors.empty())
        return {};
    QRect desktop;
    for (const TMonitor& m : monitors)
        desktop |= m.device;
    // The window's size in device pixels is that of the monitor at the desktop's centre.
    const qreal scale = monitors[MonitorAt(monitors, desktop.topLeft() + Half(desktop.size()))].scale;
    const QSize outer = client.grownBy(frame);
    const QSize device(qRound(outer.width() * scale), qRound(outer.height() * scale));
    // Whole free space halved, not centre minus half size: QRect's centre rounds down by one.
    QPoint topLeft = desktop.topLeft() + Half(desktop.size() - device);
    topLeft.setX(std::max(topLeft.x(), desktop.left()));
    topLeft.setY(std::max(topLeft.y(), desktop.top()));
    // The toolkit gives a window to the monitor that holds its centre, and takes its position in
    // that monitor's coordinates: device offsets from the monitor's origin, divided by its scale.
    const std::size_t on = MonitorAt(monitors, topLeft + Half(device));
    const TMonitor& m = monitors[on];
    const QPointF offset = QPointF(topLeft - m.device.topLeft()) / m.scale;
    return {int(on), m.device.topLeft() + QPoint(qRound(offset.x()), qRound(offset.y()))};
}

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

void TForm::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    CentreFrameOnce();
}

void TForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        CentreFrameOnce();
}

void TForm::CentreFrameOnce()
{
    // The frame's size is known only once a window manager has framed the shown window; it
    // activates a new window afterwards, and one that moves it to make room for the frame
    // moves it first.
    const QWindow* window = windowHandle();
    if (!placed_ || frameCentred_ || position_ != poDesktopCenter || !window || !Framed(window->frameMargins()))
        return;
    frameCentred_ = true;
    CentreOnDesktop();
}

void TForm::CentreOnDesktop()
{
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QList<QScreen*> screens = screen->virtualSiblings();
    std::vector<TMonitor> monitors;
    for (const QScreen* s : screens) {
        const QRect g = s->geometry();
        const qreal scale = s->devicePixelRatio();
        monitors.push_back({QRect(g.topLeft(), (QSizeF(g.size()) * scale).toSize()), scale});
    }
    // The window's own word on its frame: the widget's copy is refreshed only when it moves.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const TDesktopPlace place = DesktopCentre(monitors, size(), frame);
    if (place.monitor < 0)
        return;
    // The toolkit reads the position in the coordinates of the window's own monitor.
    setScreen(screens[place.monitor]);
    // The window's own call: once shown, the widget's move() places the client area there.
    if (QWindow* window = windowHandle())
        window->setFramePosition(place.frameTopLeft);
    else
        move(place.frameTopLeft);
}
