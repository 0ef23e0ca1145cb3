#include "RasterSupport.h"

#include <cassert>

TPixelRows::TPixelRows(QImage& image)
    : width_(image.width()), height_(image.height())
{
    assert(image.isNull() || image.depth() == 32);
    if (image.isNull())
        return;
    bits_ = reinterpret_cast<std::uint32_t*>(image.bits());
    stride_ = image.bytesPerLine() / std::ptrdiff_t(sizeof(std::uint32_t));
}

TPalette MakePalette(const TGradient& gradient)
{
    const TGradientEnds ends = EndsFor(gradient.Direction, gradient.ColorFrom, gradient.ColorTo);
    TPalette palette;
    palette.Start = ToPixel(ends.Start);
    palette.End = ToPixel(ends.End);
    std::array<TColor, kMaxBands> colors;
    const std::span<TColor> bands(colors.data(), gradient.Count);
    BandColors(ends, gradient.Count, bands);
    std::transform(bands.begin(), bands.end(), palette.Bands.begin(), ToPixel);
    return palette;
}
