#include "BandMap.h"

#include "GradientGeometry.h"
#include "GradientRaster.h"

#include <QImage>
#include <algorithm>

namespace {

// The shape painters paint index + 1, so that the unpainted 0 becomes kUnpaintedIndex when
// one is taken off.
TPalette IndexPalette()
{
    TPalette palette;
    for (std::size_t i = 0; i < palette.Bands.size(); ++i)
        palette.Bands[i] = std::uint32_t(i + 1);
    palette.Start = 1;
    palette.End = kClosingIndex + 1;
    return palette;
}

std::vector<std::uint8_t> PaintIndices(const TShapeKey& shape)
{
    QImage scratch(shape.Width, shape.Height, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(0);
    static const TPalette indexPalette = IndexPalette();
    PaintShapes(scratch, shape.Count, shape.Direction, indexPalette);

    std::vector<std::uint8_t> indices(std::size_t(shape.Width) * std::size_t(shape.Height));
    auto out = indices.begin();
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(scratch.constScanLine(y));
        out = std::transform(row, row + shape.Width, out, [](std::uint32_t p) { return std::uint8_t(p - 1); });
    }
    return indices;
}

}  // namespace

std::span<const std::uint8_t> TBandMap::For(const TShapeKey& shape)
{
    if (shape_ != shape) {
        indices_ = PaintIndices(shape);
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
    std::fill(table.begin() + gradient.Count, table.end(), ToPixel(ends.End));
    table[0] = ToPixel(ends.Start);  // band 0's colour, or the background's when there are no bands
    return table;
}
