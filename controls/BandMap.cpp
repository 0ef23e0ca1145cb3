#include "controls/BandMap.h"

#include "controls/GradientGeometry.h"
#include "controls/GradientRaster.h"

#include <algorithm>

namespace gradient {

namespace {

TPalette<std::uint8_t> IndexPalette()
{
    TPalette<std::uint8_t> palette;
    for (std::size_t i = 0; i < palette.bands.size(); ++i)
        palette.bands[i] = std::uint8_t(i);
    palette.start = 0;
    palette.end = kClosingIndex;
    palette.unpainted = kUnpaintedIndex;
    return palette;
}

}  // namespace

std::span<const std::uint8_t> TBandMap::For(const TShapeKey& shape)
{
    if (shape_ != shape) {
        // assign keeps the buffer when the size stays, as it does when only the direction or
        // the count changes
        indices_.assign(std::size_t(shape.width) * std::size_t(shape.height), kUnpaintedIndex);
        static const TPalette<std::uint8_t> indexPalette = IndexPalette();
        PaintShapes(TPixelRows<std::uint8_t>(indices_.data(), shape.width, shape.width, shape.height), shape.count,
                    shape.direction, indexPalette);
        shape_ = shape;
    }
    return indices_;
}

TColourTable ColourTable(const TGradient& gradient)
{
    const TGradientEnds ends = EndsFor(gradient.Direction, gradient.ColorFrom, gradient.ColorTo);
    // All 256 entries in each step, a fixed length the compiler vectorises; past the count they
    // are overwritten.
    std::array<TColor, 256> bands;
    BandColors(ends, gradient.Count, bands);
    TColourTable table;
    std::transform(bands.begin(), bands.end(), table.begin(), ToPixel);
    std::fill(table.begin() + gradient.Count, table.end(), ToPixel(ends.end));
    table[0] = ToPixel(ends.start);  // band 0's colour, or the background's when there are no bands
    return table;
}

}  // namespace gradient
