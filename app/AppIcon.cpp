#include "AppIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {
constexpr QRgb kGround = qRgb(0x6E, 0x12, 0x5A);  // dark magenta
// Nine pencil colours of the range, from yellow through red and blue to green and brown.
constexpr std::array<QRgb, 9> kSquares{
    qRgb(0xFD, 0xFB, 0x77), qRgb(0xF9, 0xBD, 0x2D), qRgb(0xF0, 0x42, 0x4F),
    qRgb(0xE4, 0x87, 0xCA), qRgb(0x8B, 0x78, 0xC1), qRgb(0x21, 0x81, 0xC0),
    qRgb(0x35, 0xB3, 0x96), qRgb(0x3D, 0x8A, 0x2D), qRgb(0x97, 0x6A, 0x20),
};
constexpr int kBaseSize = 32;
}  // namespace

QImage AppIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(kGround);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / double(kBaseSize), size / double(kBaseSize));
    // Three squares of 8 with gaps of 2, inside a margin of 3.
    for (int i = 0; i < 9; ++i)
        p.fillRect(QRectF(3 + (i % 3) * 9.5, 3 + (i / 3) * 9.5, 7.5, 7.5), QColor(kSquares[i]));
    QPainterPath tick;
    tick.moveTo(8, 17);
    tick.lineTo(14, 24);
    tick.lineTo(26, 8);
    p.setPen(QPen(QColor(0x6E, 0x12, 0x5A), 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return image;
}

QIcon AppIcon()
{
    QIcon icon;
    for (int size : {16, 32, 64})
        icon.addPixmap(QPixmap::fromImage(AppIconImage(size)));
    return icon;
}
