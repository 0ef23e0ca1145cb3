/*
 * Turns a point on the gradient panel into tip text and the area that text holds for. The band
 * found by BandAt gives the colour, and the colour gives the nearest of the given pencils; without
 * a band the result is empty.
 */
#include "pencil_tools/GradientTip.h"

#include "colour/NearestPencil.h"
#include "controls/GradPnl.h"
#include "controls/GradientGeometry.h"
#include "pencil_tools/ColourToolsOff.h"
#include "pencil_tools/PencilColours.h"
#include "pencil_tools/PencilRows.h"

#include <cmath>

std::optional<TBandSpot> TGradientTip::BandAt(const TGradientPanel& panel, QPoint point)
{
    // The panel paints whole device pixels; a logical point lies in the one at its corner.
    const qreal ratio = panel.devicePixelRatioF();
    const int x = int(std::floor(point.x() * ratio)), y = int(std::floor(point.y() * ratio));
    const std::optional<gradient::TBandPixels> spot =
        finder_.At(panel.Width(), panel.Height(), panel.ColorCount(), panel.Direction(), QPoint(x, y));
    if (!spot)
        return std::nullopt;
    const QRect device = spot->area;
    // Rounds inward, to logical pixels wholly inside the band: at ratio 1.5, device columns 4 to 9
    // give 3 to 5.
    QRect area(
        QPoint(int(std::ceil(device.left() / ratio)), int(std::ceil(device.top() / ratio))),
        QPoint(int(std::floor((device.right() + 1) / ratio)) - 1, int(std::floor((device.bottom() + 1) / ratio)) - 1));
    // Rounding can leave out the point itself: 6 lies in device column 9 but outside 3 to 5, so
    // its pixel is joined on.
    return TBandSpot{spot->band, area.united(QRect(point, QSize(1, 1)))};
}

TGradientTipText TGradientTip::At(const TGradientPanel& panel, QPoint point, const TPencilSet& among)
{
    const std::optional<TBandSpot> spot = BandAt(panel, point);
    // The band is tested first, so a point outside the bands never raises the warning.
    if (!spot || !ColourToolsOn(&panel))
        return {};
    const int count = panel.ColorCount();
    const TColor colour = gradient::BandColor(gradient::EndsFor(panel.Direction(), panel.ColorFrom(), panel.ColorTo()),
                                              spot->band, count);
    const QString band = QStringLiteral("Band %1 van %2: %3").arg(spot->band + 1).arg(count).arg(HexCode(colour));
    const TPencilMatch nearest = NearestPencil(LabOf(colour), 0, among);
    // Entry 0 means no pencil matched; the band and its colour code are still shown.
    if (nearest.entry == 0)
        return {band + QLatin1Char('\n') + NoOwnedPencilsText(), spot->area};
    return {band + QStringLiteral("\nDichtstbij%1: %2, %3")
                       .arg(FromOwnedText(among), PencilName(nearest.entry), DeltaEText(nearest.deltaE)),
            spot->area};
}
