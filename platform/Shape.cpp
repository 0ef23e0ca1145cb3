#include "platform/Shape.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

void TShape::SetBrushColor(TColor color)
{
    if (color == brushColor_)
        return;
    brushColor_ = color;
    update();
}

void TShape::SetPenColor(TColor color)
{
    if (color == penColor_)
        return;
    penColor_ = color;
    update();
}

void TShape::SetShape(TShapeType shape)
{
    shape_ = shape;
    update();
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The outline is one layout pixel, drawn on whole device pixels at any scale.
    const qreal ratio = devicePixelRatioF();
    const qreal penWidth = std::max<qreal>(1.0, std::round(ratio)) / ratio;
    const QRectF box = QRectF(rect()).adjusted(penWidth / 2, penWidth / 2, -penWidth / 2, -penWidth / 2);
    painter.setPen(QPen(ColorToQColor(penColor_), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(ColorToQColor(brushColor_));
    // Straight edges on whole device pixels need the half-pixel placement of antialiased
    // drawing; the corner arcs are drawn aliased, without blended pixels.
    painter.setRenderHint(QPainter::Antialiasing, shape_ != stRoundRect);
    if (shape_ == stRoundRect) {
        // Corners are arcs of an ellipse a quarter of the shorter side across.
        const qreal radius = std::min(width(), height()) / 4 / 2.0;
        painter.drawRoundedRect(box, radius, radius);
    } else {
        painter.drawRect(box);
    }
}
