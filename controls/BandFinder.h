#pragma once
// Which band of a gradient lies at a pixel, and the rectangle around it that lies in the same
// band: for a tooltip that names the band under the pointer and goes when the pointer leaves it.

#include "controls/GradientTypes.h"

#include <QPoint>
#include <QRect>
#include <memory>
#include <optional>

namespace gradient {

class TBandMap;

struct TBandPixels {
    int band = 0;  // 0-based
    QRect area;    // device pixels around the one asked for, all painted in that band
};

class TBandFinder {
public:
    TBandFinder();
    ~TBandFinder();

    // The band painted at a device pixel of a gradient of this size, count and direction, or
    // none outside it or where no band is painted. The shape is worked out again only when it
    // differs from the last one asked for, so the pointer's moves over one gradient are cheap.
    std::optional<TBandPixels> At(int width, int height, int count, TDirection direction, QPoint pixel);

private:
    std::unique_ptr<TBandMap> map_;
};

}  // namespace gradient
