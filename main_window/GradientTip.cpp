/*
 * Tells which band of the gradient lies under the pointer and names the pencil nearest to its
 * colour. BandAt turns the logical point into a device pixel, reads that pixel's index from the
 * map and finds the area around it with the same index. At then computes the band's colour and
 * builds the text, handing on the area so that one tip can serve all of it. A point without a band
 * gives an empty result.
 */
#include "main_window/GradientTip.h"

#include "colour/NearestPencil.h"
#include "controls/GradPnl.h"
#include "controls/GradientGeometry.h"
#include "main_window/PencilColours.h"
#include "main_window/PencilRows.h"

#include <cmath>

namespace {

// The largest rectangle around (x, y), grown one row or column at a time, whose pixels all
// hold the same index.
QRect SameIndexArea(std::span<const std::uint8_t> indices, int width, int height, int x, int y)
{
    const std::uint8_t index = indices[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    const auto same = [&](int left, int top, int right, int bottom) {
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column)
                if (indices[std::size_t(row) * std::size_t(width) + std::size_t(column)] != index)
                    return false;
        return true;
    };
    int left = x, top = y, right = x, bottom = y;
    // Tries the four sides in turn until a whole pass adds nothing. Only the new row or column is
    // checked, since the rectangle so far already holds one index.
    for (bool grew = true; grew;) {
        grew = false;
        if (left > 0 && same(left - 1, top, left - 1, bottom))
            --left, grew = true;
        if (right < width - 1 && same(right + 1, top, right + 1, bottom))
            ++right, grew = true;
        if (top > 0 && same(left, top - 1, right, top - 1))
            --top, grew = true;
        if (bottom < height - 1 && same(left, bottom + 1, right, bottom + 1))
            ++bottom, grew = true;
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

std::optional<TBandSpot> TGradientTip::BandAt(const TGradientPanel& panel, QPoint point)
{
    // The panel paints whole device pixels; a logical point lies in the one at its corner.
    const qreal ratio = panel.devicePixelRatioF();
    const int width = panel.Width(), height = panel.Height();
    const int x = int(std::floor(point.x() * ratio)), y = int(std::floor(point.y() * ratio));
    // Must come before the lookup below, which would otherwise read outside the map.
    if (x < 0 || y < 0 || x >= width || y >= height)
        return std::nullopt;
    const int count = panel.ColorCount();
    const std::span<const std::uint8_t> indices = map_.For({width, height, TCountOfColor(count), panel.Direction()});
    const std::uint8_t index = indices[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    // The closing shape takes the end colour, which is the last band's.
    const int band = index < count ? index : index == gradient::kClosingIndex && count > 0 ? count - 1 : -1;
    // No band: the index is neither a band's nor the closing one, or there are no bands at all.
    if (band < 0)
        return std::nullopt;
    const QRect device = SameIndexArea(indices, width, height, x, y);
    // Rounds inwards, so that only logical pixels wholly inside the area count: at ratio 1.5,
    // device columns 3 to 7 become logical 2 to 4.
    QRect area(
        QPoint(int(std::ceil(device.left() / ratio)), int(std::ceil(device.top() / ratio))),
        QPoint(int(std::floor((device.right() + 1) / ratio)) - 1, int(std::floor((device.bottom() + 1) / ratio)) - 1));
    // A thin band can round to nothing: at ratio 2, device column 2 alone gives left 1 and right
    // 0. Adding the point's own pixel keeps the pointer inside the area.
    return TBandSpot{band, area.united(QRect(point, QSize(1, 1)))};
}

TGradientTipText TGradientTip::At(const TGradientPanel& panel, QPoint point)
{
    const std::optional<TBandSpot> spot = BandAt(panel, point);
    if (!spot)
        return {};
    const int count = panel.ColorCount();
    const TColor colour = gradient::BandColor(gradient::EndsFor(panel.Direction(), panel.ColorFrom(), panel.ColorTo()),
                                              spot->band, count);
    const TPencilMatch nearest = NearestPencil(LabOf(colour));
    // Bands count from 0 in the code and from 1 in the text. The three strings go into one arg
    // call, so a percent sign in a name is not taken for a place marker.
    const QString text = QStringLiteral("Band %1 van %2: %3\nDichtstbij: %4, %5")
                             .arg(spot->band + 1)
                             .arg(count)
                             .arg(HexCode(colour), PencilName(nearest.entry), DeltaEText(nearest.deltaE));
    return {text, spot->area};
}
