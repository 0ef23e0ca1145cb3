#include "card/SwatchCard.h"

#include "controls/GradientAreas.h"

#include <QPainter>

namespace {

constexpr double kMargin = 24;
constexpr double kWidth = 387;  // the gradient's width, as in the window
constexpr double kSwatchGap = 13;
constexpr double kSwatchHeight = 94;
constexpr double kToneHeight = 40;
constexpr double kRowHeight = 18;
constexpr double kLine = 16;  // a line of 11-pixel text
const QColor kText(0, 0, 0);
const QColor kOutline(192, 192, 192);

QColor Colour(TColor c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

QFont Font(int pixelSize, bool bold)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void Text(QPainter& p, QPointF topLeft, const QString& text, int pixelSize = 11, bool bold = false)
{
    p.setFont(Font(pixelSize, bold));
    p.drawText(QRectF(topLeft, QSizeF(kWidth, pixelSize * 1.5)), Qt::AlignLeft | Qt::AlignTop, text);
}

void Swatch(QPainter& p, const QRectF& box, TColor color)
{
    p.setPen(QPen(kOutline, 1));
    p.setBrush(Colour(color));
    p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
}

// Name and code under a swatch.
void Caption(QPainter& p, const QRectF& swatch, const TCardPencil& pencil)
{
    Text(p, swatch.bottomLeft() + QPointF(0, 4), pencil.Name, 11, true);
    Text(p, swatch.bottomLeft() + QPointF(0, 4 + kLine), HexCode(pencil.Color));
}

void GradientAsShapes(QPainter& p, const QRectF& box, const TCardContent& c)
{
    const int width = c.Panel.width();
    const int height = c.Panel.height();
    if (width == 0 || height == 0)
        return;
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / width, box.height() / height);
    p.setPen(Qt::NoPen);
    for (const gradient::TBandArea& area : gradient::BandAreas(width, height, c.Gradient))
        for (const QRect& r : area.Rects)
            p.fillRect(r, Colour(area.Color));
    p.restore();
}

}  // namespace

TCardLayout LayoutCard(const TCardContent& content)
{
    TCardLayout l;
    double y = kMargin + 32;  // below the title
    const double swatchWidth = (kWidth - kSwatchGap) / 2;
    l.LeftSwatch = QRectF(kMargin, y, swatchWidth, kSwatchHeight);
    l.RightSwatch = QRectF(kMargin + swatchWidth + kSwatchGap, y, swatchWidth, kSwatchHeight);
    y += kSwatchHeight + 4 + 2 * kLine + 12;
    l.Gradient = QRectF(kMargin, y, kWidth, 94);
    y += 94 + 4 + kLine + 12;
    for (int i = 0; i < 3; ++i)
        l.Tones[std::size_t(i)] = QRectF(kMargin + i * kWidth / 3, y, kWidth / 3, kToneHeight);
    y += kToneHeight + 4 + kLine + kLine + 16;
    l.RowHeight = kRowHeight;
    const double listHeight = content.Between.empty() ? 0 : kLine + 4 + kRowHeight * double(content.Between.size());
    l.BetweenList = QRectF(kMargin, y + kLine + 4, kWidth, listHeight - (listHeight > 0 ? kLine + 4 : 0));
    l.Size = QSizeF(kWidth + 2 * kMargin, y + listHeight + kMargin);
    return l;
}

void PaintCard(QPainter& p, const TCardContent& c, TCardGradient gradient)
{
    const TCardLayout l = LayoutCard(c);
    p.fillRect(QRectF(QPointF(0, 0), l.Size), Qt::white);
    p.setPen(kText);
    Text(p, QPointF(kMargin, kMargin), c.Left.Name + QStringLiteral("  —  ") + c.Right.Name, 14, true);

    Swatch(p, l.LeftSwatch, c.Left.Color);
    Swatch(p, l.RightSwatch, c.Right.Color);
    p.setPen(kText);
    Caption(p, l.LeftSwatch, c.Left);
    Caption(p, l.RightSwatch, c.Right);

    if (gradient == TCardGradient::Pixels)
        p.drawImage(l.Gradient, c.Panel);
    else
        GradientAsShapes(p, l.Gradient, c);
    p.setPen(kText);
    Text(p, l.Gradient.bottomLeft() + QPointF(0, 4),
         QStringLiteral("Kleurverloop in %1 stappen").arg(int(c.Gradient.Count)));

    for (std::size_t i = 0; i < c.Tones.size(); ++i) {
        Swatch(p, l.Tones[i], c.Tones[i].Color);
        p.setPen(kText);
        Text(p, l.Tones[i].bottomLeft() + QPointF(0, 4), c.Tones[i].Name);
    }
    Text(p, l.Tones[0].bottomLeft() + QPointF(0, 4 + kLine + 4), c.ToneCaption, 11, true);

    if (c.Between.empty())
        return;
    Text(p, l.BetweenList.topLeft() - QPointF(0, kLine + 4), QStringLiteral("Potloden ertussen"), 11, true);
    for (std::size_t i = 0; i < c.Between.size(); ++i) {
        const TCardRun& run = c.Between[i];
        const QPointF row = l.BetweenList.topLeft() + QPointF(0, l.RowHeight * double(i));
        Swatch(p, QRectF(row, QSizeF(24, l.RowHeight - 4)), run.Pencil.Color);
        p.setPen(kText);
        Text(p, row + QPointF(32, 1), run.Pencil.Name);
        Text(p, row + QPointF(210, 1), run.Bands);
        Text(p, row + QPointF(300, 1), run.DeltaE);
    }
}
