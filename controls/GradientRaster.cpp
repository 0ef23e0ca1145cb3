#include "controls/GradientRaster.h"

#include "controls/GradientShapes.h"

void PaintGradient(QImage& image, const TGradient& gradient)
{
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
    const TRasterJob<Pixel> job{
        .Pixels = pixels,
        .Count = count,
        .Direction = direction,
        .X = TAxisPositions(steps.X, count),
        .Y = TAxisPositions(steps.Y, count),
        .Colors = palette,
    };
    switch (FamilyOf(direction)) {
    case TShapeFamily::Stripes: PaintStripes(job); break;
    case TShapeFamily::Frames: PaintFrames(job); break;
    case TShapeFamily::Ellipses: PaintEllipses(job); break;
    }
}

template void PaintShapes(const TPixelRows<std::uint8_t>&, TCountOfColor, TDirection, const TPalette<std::uint8_t>&);
template void PaintShapes(const TPixelRows<std::uint32_t>&, TCountOfColor, TDirection, const TPalette<std::uint32_t>&);
