#include "GradientRaster.h"

#include "GradientShapes.h"

void PaintGradient(QImage& image, const TGradient& gradient)
{
    if (std::size_t(gradient.Direction) < kDirectionCount)
        PaintShapes(image, gradient.Count, gradient.Direction, MakePalette(gradient));
}

void PaintShapes(QImage& image, TCountOfColor count, TDirection direction, const TPalette& colors)
{
    if (std::size_t(direction) >= kDirectionCount || image.isNull())
        return;
    const TGradientSteps steps = StepsFor(direction, image.width(), image.height(), count);
    const TRasterJob job{
        .Pixels = TPixelRows(image),
        .Count = count,
        .Direction = direction,
        .X = TAxisPositions(steps.X, count),
        .Y = TAxisPositions(steps.Y, count),
        .Colors = colors,
    };
    switch (FamilyOf(direction)) {
    case TShapeFamily::Stripes: PaintStripes(job); break;
    case TShapeFamily::Frames: PaintFrames(job); break;
    case TShapeFamily::Ellipses: PaintEllipses(job); break;
    }
}
