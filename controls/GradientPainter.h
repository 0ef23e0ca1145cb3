#pragma once
// Paints the gradient panel. Where the lookup kernel is vectorised, every shape goes through
// the band map; with the portable kernel only the ellipses do, since painting stripes and
// rectangles directly costs less there than a table load per pixel.

#include "controls/BandLookup.h"
#include "controls/BandMap.h"
#include "controls/GradientTypes.h"

#include <QImage>

namespace gradient {

class TGradientPainter {
public:
    explicit TGradientPainter(TLookupKernel kernel = FastestKernel());

    // The same pixels as PaintGradient: pixels no fill covers keep what the image held.
    void Paint(QImage& image, const TGradient& gradient);

private:
    bool UsesBandMap(TDirection direction) const;

    TLookupKernel kernel_;
    TBandMap map_;
};

}  // namespace gradient
