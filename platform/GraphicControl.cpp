/*
 * Keeps what Paint draws in an image of device pixels and copies that image to the widget on paint
 * events. Invalidate marks it stale for the next paint event, while Repaint renders at once. Both
 * rely on the layout size, which is remembered separately once CoverDevicePixels has enlarged the
 * widget.
 */
#include "platform/GraphicControl.h"

#include "platform/MulDiv.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

namespace {
constexpr int kLayoutDpi = 96;

int DeviceDpi(const QWidget& w) { return int(std::lround(kLayoutDpi * w.devicePixelRatioF())); }
}  // namespace

TGraphicControl::TGraphicControl(QWidget* owner) : QWidget(owner) {}

int TGraphicControl::Width() const { return MulDiv(LayoutSize().width(), DeviceDpi(*this), kLayoutDpi); }
int TGraphicControl::Height() const { return MulDiv(LayoutSize().height(), DeviceDpi(*this), kLayoutDpi); }

void TGraphicControl::resizeEvent(QResizeEvent*) { CoverDevicePixels(); }

bool TGraphicControl::event(QEvent* event)
{
    if (event->type() == QEvent::ScreenChangeInternal)
        CoverDevicePixels();
    return QWidget::event(event);
}

void TGraphicControl::CoverDevicePixels()
{
    // ceil(device / ratio) logical pixels span at least that many device pixels wherever the
    // widget starts, since rounding both edges loses less than one pixel.
    const QSize layout = LayoutSize();
    const qreal ratio = devicePixelRatioF();
    // At ratio 1.25 a layout width of 18 gives 23 device pixels; 23 / 1.25 = 18.4, so the cover is
    // 19. The 1e-9 stops floating-point noise from pushing a whole quotient up by one.
    const QSize cover =
        QSize(int(std::ceil(Width() / ratio - 1e-9)), int(std::ceil(Height() / ratio - 1e-9))).expandedTo(layout);
    // Stored before resize, whose resize event comes back here: LayoutSize then still yields the
    // original size, so the cover is unchanged and the widget stops growing.
    layoutSize_ = layout;
    coverSize_ = cover == layout ? QSize() : cover;
    if (cover != size())
        resize(cover);
}

void TGraphicControl::Invalidate()
{
    stale_ = true;
    update();
}

void TGraphicControl::Repaint()
{
    // Rendering first runs Paint even while the widget is hidden.
    Render();
    repaint();
}

bool TGraphicControl::SurfaceMatchesSize() const
{
    return surface_.width() == Width() && surface_.height() == Height() &&
           surface_.devicePixelRatio() == devicePixelRatioF();
}

void TGraphicControl::Render()
{
    if (!SurfaceMatchesSize()) {
        surface_ = QImage(Width(), Height(), QImage::Format_ARGB32_Premultiplied);
        surface_.setDevicePixelRatio(devicePixelRatioF());
    }
    surface_.fill(Qt::transparent);
    TCanvas canvas(surface_);
    canvas_ = &canvas;
    Paint();
    canvas_ = nullptr;
    stale_ = false;
}

void TGraphicControl::paintEvent(QPaintEvent*)
{
    // Re-render only when a property or the size changed; exposures reuse the image.
    if (stale_ || !SurfaceMatchesSize())
        Render();
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), surface_);
}
