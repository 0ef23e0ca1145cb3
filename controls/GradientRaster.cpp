#include "GradientRaster.h"

#include "GradientShapes.h"

namespace {

enum class TShapeFamily { Stripes, Frames, Ellipses };

TShapeFamily FamilyOf(TDirection direction)
{
    switch (direction) {
    case EdgesToCenter:
    case CenterToEdges:
    case TopLeft:
    case BottomLeft:
    case TopRight:
    case BottomRight: return TShapeFamily::Frames;
    case EllipticIn:
    case EllipticOut: return TShapeFamily::Ellipses;
    default: return TShapeFamily::Stripes;
    }
}

}  // namespace

void PaintGradient(QImage& image, const TGradient& gradient)
{
    if (std::size_t(gradient.Direction) >= kDirectionCount || image.isNull())
        return;
    const int count = gradient.Count;
    const TGradientSteps steps = StepsFor(gradient.Direction, image.width(), image.height(), count);
    const TRasterJob job{
        .Pixels = TPixelRows(image),
        .Count = count,
        .Direction = gradient.Direction,
        .X = TAxisPositions(steps.X, count),
        .Y = TAxisPositions(steps.Y, count),
        .Colors = MakePalette(gradient),
    };
    switch (FamilyOf(gradient.Direction)) {
    case TShapeFamily::Stripes: PaintStripes(job); break;
    case TShapeFamily::Frames: PaintFrames(job); break;
    case TShapeFamily::Ellipses: PaintEllipses(job); break;
    }
}
