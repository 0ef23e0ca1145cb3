#pragma once
// The gradient panel's shape painter: the same pixels as the canvas fills, band after band,
// would leave, but each covered pixel written once with its final colour.

#include "controls/GradientTypes.h"
#include "controls/RasterSupport.h"

#include <QImage>

namespace gradient {

// Paints the gradient of a control the image's size (a 32-bit image). Pixels no fill covers
// keep what the image held. Count and direction are taken as raw bytes: a count of 0 paints
// only the background and closing shapes, a direction above 15 paints nothing.
void PaintGradient(QImage& image, const TGradient& gradient);

// The same shapes with the palette's values: colours, or the band map's colour indices.
template <typename Pixel>
void PaintShapes(const TPixelRows<Pixel>& pixels, TCountOfColor count, TDirection direction,
                 const TPalette<Pixel>& palette);

}  // namespace gradient
