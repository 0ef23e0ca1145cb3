/*
 * Prepares the two inputs of a shape painter: an image's pixels as rows, and a gradient's colours
 * as a palette.
 */
#include "controls/RasterSupport.h"

#include <cassert>

TPixelRows<std::uint32_t> ImageRows(QImage& image)
{
    // A null image has depth 0, so it must be let past the depth test.
    assert(image.isNull() || image.depth() == 32);
    if (image.isNull())
        return {nullptr, 0, 0, 0};
    // The stride counts pixels, not bytes: 24-byte rows give 6, even at width 5.
    return {reinterpret_cast<std::uint32_t*>(image.bits()),
            image.bytesPerLine() / std::ptrdiff_t(sizeof(std::uint32_t)), image.width(), image.height()};
}

TPalette<std::uint32_t> MakePalette(const TGradient& gradient)
{
    const TGradientEnds ends = EndsFor(gradient.Direction, gradient.ColorFrom, gradient.ColorTo);
    TPalette<std::uint32_t> palette;
    palette.Start = ToPixel(ends.Start);
    palette.End = ToPixel(ends.End);
    std::array<TColor, kMaxBands> colors;
    const std::span<TColor> bands(colors.data(), gradient.Count);
    BandColors(ends, gradient.Count, bands);
    std::transform(bands.begin(), bands.end(), palette.Bands.begin(), ToPixel);
    return palette;
}
