/*
 * Turns a gradient into painted shapes: the image becomes rows of 32-bit pixels, the two colours
 * become a palette, and PaintShapes derives the step positions that one of three family painters
 * follows. PaintShapes knows nothing of images or colours, so the same geometry also serves
 * one-byte colour indices.
 */
#include "controls/GradientRaster.h"

#include "controls/GradientShapes.h"

#include <cassert>

namespace gradient {

namespace {

// The rows of a 32-bit image.
TPixelRows<std::uint32_t> ImageRows(QImage& image)
{
    assert(image.isNull() || image.depth() == 32);
    if (image.isNull())
        return {nullptr, 0, 0, 0};
    return {reinterpret_cast<std::uint32_t*>(image.bits()),
            image.bytesPerLine() / std::ptrdiff_t(sizeof(std::uint32_t)), image.width(), image.height()};
}

// The colours as opaque pixels, so that 0 marks "not painted".
TPalette<std::uint32_t> MakePalette(const TGradient& gradient)
{
    const TGradientEnds ends = EndsFor(gradient.Direction, gradient.ColorFrom, gradient.ColorTo);
    TPalette<std::uint32_t> palette;
    palette.start = ToPixel(ends.start);
    palette.end = ToPixel(ends.end);
    std::array<TColor, kMaxBands> colors;
    // Covers only the first Count entries; a one-byte count cannot exceed kMaxBands, and 0 gives
    // an empty span.
    const std::span<TColor> bands(colors.data(), gradient.Count);
    BandColors(ends, gradient.Count, bands);
    std::transform(bands.begin(), bands.end(), palette.bands.begin(), ToPixel);
    return palette;
}

}  // namespace

void PaintGradient(QImage& image, const TGradient& gradient)
{
    // The direction is tested here too, because MakePalette runs before PaintShapes is entered and
    // passes the direction to EndsFor.
    if (std::size_t(gradient.Direction) < kDirectionCount && !image.isNull())
        PaintShapes(ImageRows(image), gradient.Count, gradient.Direction, MakePalette(gradient));
}

template <typename Pixel>
void PaintShapes(const TPixelRows<Pixel>& pixels, TCountOfColor count, TDirection direction,
                 const TPalette<Pixel>& palette)
{
    if (std::size_t(direction) >= kDirectionCount)
        return;
    const TGradientSteps steps = StepsFor(direction, pixels.Width(), pixels.Height(), count);
    // Each axis holds count + 2 positions: size 10, divisor 4 and count 4 give 0, 2, 5, 7, 10, 12.
    const TRasterJob<Pixel> job{
        .pixels = pixels,
        .count = count,
        .direction = direction,
        .x = TAxisPositions(steps.x, count),
        .y = TAxisPositions(steps.y, count),
        .colors = palette,
    };
    switch (FamilyOf(direction)) {
    case TShapeFamily::Stripes: PaintStripes(job); break;
    case TShapeFamily::Frames: PaintFrames(job); break;
    case TShapeFamily::Ellipses: PaintEllipses(job); break;
    }
}

// The template's body is visible only here, so another pixel type needs its own instantiation.
template void PaintShapes(const TPixelRows<std::uint8_t>&, TCountOfColor, TDirection, const TPalette<std::uint8_t>&);
template void PaintShapes(const TPixelRows<std::uint32_t>&, TCountOfColor, TDirection, const TPalette<std::uint32_t>&);

}  // namespace gradient
