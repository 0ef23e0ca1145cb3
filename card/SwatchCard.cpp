/*
 * Lays out and paints a card that compares two pencils: title, swatches, gradient, three tones and
 * a list of pencils that may be empty. LayoutCard decides where the boxes lie and how large the
 * card is; PaintCard calls it and hangs the texts on those boxes by fixed offsets, so spacing
 * changed in one must be matched in the other. The painter's pen is shared state: Swatch leaves it
 * on the outline grey, and the text helpers draw with whatever pen is set, hence the return to
 * kText after swatches.
 */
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
constexpr double kLine = 16;          // a line of 11-pixel text
constexpr double kToneNameLines = 2;  // "108 Dark cadmium yellow" takes two under a third of the width
constexpr double kColumnGap = 6;
const QColor kText(0, 0, 0);
const QColor kOutline(192, 192, 192);

// A TColor has red in its low byte: 0x00D9793F becomes QColor(63, 121, 217).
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
    // Half a unit inward, the 1-unit pen covers the box's outermost unit and doesn't spill over
    // its edge.
    p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
}

// Text wrapped at word breaks within width, on lines of kLine.
void WrappedText(QPainter& p, QPointF topLeft, double width, const QString& text)
{
    p.setFont(Font(11, false));
    p.drawText(QRectF(topLeft, QSizeF(width, kToneNameLines * kLine)), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               text);
}

// Name and code under a swatch.
void Caption(QPainter& p, const QRectF& swatch, const TCardPencil& pencil)
{
    Text(p, swatch.bottomLeft() + QPointF(0, 4), pencil.name, 11, true);
    Text(p, swatch.bottomLeft() + QPointF(0, 4 + kLine), HexCode(pencil.color));
}

// Bands are worked out in the panel's device pixels and scaled to the box: a panel of 774 x 188
// gets a factor of 0.5. An empty panel is skipped, since its size is the divisor.
void GradientAsShapes(QPainter& p, const QRectF& box, const TCardContent& c)
{
    const int width = c.panel.width();
    const int height = c.panel.height();
    if (width == 0 || height == 0)
        return;
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / width, box.height() / height);
    p.setPen(Qt::NoPen);
    for (const gradient::TBandArea& area : gradient::BandAreas(width, height, c.gradient))
        for (const QRect& r : area.rects)
            p.fillRect(r, Colour(area.color));
    p.restore();
}

}  // namespace

// Runs y down the card, adding each part's height, its caption lines and a gap. The swatches start
// at 56, the gradient at 198, the tones at 324 and the list's title at 432. Two rows make
// listHeight 16 + 4 + 36 = 56 and the card 435 x 512; without rows it is 456 high.
TCardLayout LayoutCard(const TCardContent& content)
{
    TCardLayout l;
    double y = kMargin + 32;  // below the title
    const double swatchWidth = (kWidth - kSwatchGap) / 2;
    l.leftSwatch = QRectF(kMargin, y, swatchWidth, kSwatchHeight);
    l.rightSwatch = QRectF(kMargin + swatchWidth + kSwatchGap, y, swatchWidth, kSwatchHeight);
    y += kSwatchHeight + 4 + 2 * kLine + 12;
    l.gradient = QRectF(kMargin, y, kWidth, 94);
    y += 94 + 4 + kLine + 12;
    for (int i = 0; i < 3; ++i)
        l.tones[std::size_t(i)] = QRectF(kMargin + i * kWidth / 3, y, kWidth / 3, kToneHeight);
    y += kToneHeight + 4 + kToneNameLines * kLine + kLine + 16;
    l.rowHeight = kRowHeight;
    const double listHeight = content.between.empty() ? 0 : kLine + 4 + kRowHeight * double(content.between.size());
    // The title's 20 units are taken off again, so the rectangle spans the rows only; without rows
    // its height is 0, not -20.
    l.betweenList = QRectF(kMargin, y + kLine + 4, kWidth, listHeight - (listHeight > 0 ? kLine + 4 : 0));
    l.size = QSizeF(kWidth + 2 * kMargin, y + listHeight + kMargin);
    return l;
}

void PaintCard(QPainter& p, const TCardContent& c, TCardGradient gradient)
{
    const TCardLayout l = LayoutCard(c);
    p.fillRect(QRectF(QPointF(0, 0), l.size), Qt::white);
    p.setPen(kText);
    Text(p, QPointF(kMargin, kMargin), c.left.name + QStringLiteral("  —  ") + c.right.name, 14, true);

    Swatch(p, l.leftSwatch, c.left.color);
    Swatch(p, l.rightSwatch, c.right.color);
    p.setPen(kText);
    Caption(p, l.leftSwatch, c.left);
    Caption(p, l.rightSwatch, c.right);

    if (gradient == TCardGradient::Pixels)
        p.drawImage(l.gradient, c.panel);
    else
        GradientAsShapes(p, l.gradient, c);
    p.setPen(kText);
    Text(p, l.gradient.bottomLeft() + QPointF(0, 4),
         QStringLiteral("Kleurverloop in %1 stappen").arg(int(c.gradient.Count)));

    for (std::size_t i = 0; i < c.tones.size(); ++i) {
        Swatch(p, l.tones[i], c.tones[i].color);
        p.setPen(kText);
        WrappedText(p, l.tones[i].bottomLeft() + QPointF(0, 4), l.tones[i].width() - kColumnGap, c.tones[i].name);
    }
    // Placed below room for two name lines even where the names take one, as LayoutCard reserves
    // both.
    Text(p, l.tones[0].bottomLeft() + QPointF(0, 4 + kToneNameLines * kLine + 4), c.toneCaption, 11, true);

    if (c.between.empty())
        return;
    Text(p, l.betweenList.topLeft() - QPointF(0, kLine + 4), c.betweenTitle, 11, true);
    for (std::size_t i = 0; i < c.between.size(); ++i) {
        const TCardRun& run = c.between[i];
        const QPointF row = l.betweenList.topLeft() + QPointF(0, l.rowHeight * double(i));
        Swatch(p, QRectF(row, QSizeF(24, l.rowHeight - 4)), run.pencil.color);
        p.setPen(kText);
        Text(p, row + QPointF(32, 1), run.pencil.name);
        Text(p, row + QPointF(210, 1), run.bands);
        Text(p, row + QPointF(300, 1), run.deltaE);
    }
}
