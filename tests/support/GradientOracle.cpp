/*
 * Replays a gradient as literal canvas calls, giving a reference picture for the fast painter. A
 * direction first fixes the step divisors and which colour comes first; the bands are then drawn
 * in index order, each partly over the one before, and some directions end with a closing fill.
 * Changing that order changes the pixels. Both ways of painting start from the same blank
 * background, so a pixel that one of them leaves alone shows up in a comparison too.
 */
#include "tests/support/GradientOracle.h"

#include "controls/GradientGeometry.h"
#include "controls/GradientPainter.h"
#include "platform/MulDiv.h"

namespace {

struct TSteps {
    gradient::TStepAxis x;
    gradient::TStepAxis y;
};

// Step 1: the divisor is n + 1 for whole bands, 2n + 2 where the bands meet in the middle.
TSteps Steps(TDirection direction, int w, int h, int n)
{
    // With 255 bands, a whole-band direction divides its length by 256 and one that meets in the
    // middle by 512. An axis left as {} is never asked for a position: the drawing code uses only
    // y for horizontal bands and only x for vertical ones.
    switch (direction) {
    case TopToBottom:
    case BottomToTop: return {{}, {h, n + 1}};
    case LeftToRight:
    case RightToLeft: return {{w, n + 1}, {}};
    case EdgesToCenter:
    case CenterToEdges:
    case EllipticIn:
    case EllipticOut: return {{w, 2 * n + 2}, {h, 2 * n + 2}};
    case HCenterToEdges:
    case EdgesToHCenter: return {{}, {h, 2 * n + 2}};
    case VCenterToEdges:
    case EdgesToVCenter: return {{w, 2 * n + 2}, {}};
    case TopLeft:
    case BottomLeft:
    case TopRight:
    case BottomRight: return {{w, n + 1}, {h, n + 1}};
    }
    return {};
}

// Step 2: these ten directions start from ColorTo.
bool StartsFromColorTo(TDirection direction)
{
    switch (direction) {
    case BottomToTop:
    case RightToLeft:
    case CenterToEdges:
    case HCenterToEdges:
    case VCenterToEdges:
    case TopLeft:
    case BottomLeft:
    case TopRight:
    case BottomRight:
    case EllipticOut: return true;
    default: return false;
    }
}

// Step 4.2.
TColor Band(TColor s, TColor e, int i, int n)
{
    // A single band would make the divisor n - 1 zero below, so it takes the start colour
    // outright.
    if (n <= 1)
        return s;
    // Each channel moves from s at band 0 to e at band n - 1, and the difference may be negative:
    // from 200 to 100 over 5 bands, band 1 gets 200 + 1 * -100 / 4 = 175.
    const int r = (GetRValue(s) + MulDiv(i, GetRValue(e) - GetRValue(s), n - 1)) & 0xFF;
    const int g = (GetGValue(s) + MulDiv(i, GetGValue(e) - GetGValue(s), n - 1)) & 0xFF;
    const int b = (GetBValue(s) + MulDiv(i, GetBValue(e) - GetBValue(s), n - 1)) & 0xFF;
    // Red goes in the lowest byte and blue in the third, the 0x00BBGGRR order of TColor.
    return r + 256 * g + 65536 * b;
}

}  // namespace

void PaintGradientByCanvas(TCanvas& canvas, int w, int h, const TGradient& gradient)
{
    const TDirection direction = gradient.Direction;
    const int n = gradient.Count;
    const TSteps steps = Steps(direction, w, h, n);
    const auto x = [&](int k) { return steps.x.At(k); };
    const auto y = [&](int k) { return steps.y.At(k); };
    const int cx = w / 2;
    const int cy = h / 2;
    // Opposite directions such as TopToBottom and BottomToTop make the same calls with the same
    // coordinates; only this exchange of the end colours tells them apart.
    const bool swap = StartsFromColorTo(direction);
    const TColor s = swap ? gradient.ColorTo : gradient.ColorFrom;
    const TColor e = swap ? gradient.ColorFrom : gradient.ColorTo;

    // Ellipses never reach the corners of the control, so the whole area first gets the start
    // colour.
    if (direction == EllipticIn || direction == EllipticOut) {
        canvas.Pen.Style = psClear;
        canvas.Brush.Color = s;
        canvas.Rectangle(0, 0, w, h);
    }

    // With a count of zero no band is drawn, and what follows the loop paints in e alone.
    for (int i = 0; i < n; ++i) {
        canvas.Pen.Style = psClear;
        canvas.Brush.Color = Band(s, e, i, n);
        switch (direction) {
        case TopToBottom:
        // The band starts one before y(i), which was the far edge of the preceding band, so
        // neighbours overlap and the later colour wins.
        case BottomToTop: canvas.Rectangle(0, y(i) - 1, w, y(i + 1)); break;
        case LeftToRight:
        case RightToLeft: canvas.Rectangle(x(i) - 1, 0, x(i + 1), h); break;
        case EdgesToCenter:
        // Each rectangle lies inside the one before and covers its middle, so the outer bands must
        // be drawn first to stay visible as rings.
        case CenterToEdges: canvas.Rectangle(x(i) - 1, y(i) - 1, w - x(i), h - y(i)); break;
        case HCenterToEdges:
        case EdgesToHCenter:
            canvas.Rectangle(0, y(i) - 1, w, y(i + 1));
            // The mirrored band passes its larger y first, so the canvas has to take corners in
            // either order.
            canvas.Rectangle(0, h - y(i) + 1, w, h - y(i + 1));
            break;
        case VCenterToEdges:
        case EdgesToVCenter:
            canvas.Rectangle(x(i) - 1, 0, x(i + 1), h);
            canvas.Rectangle(w - x(i) + 1, 0, w - x(i + 1), h);
            break;
        // The corner directions keep one corner fixed and shrink towards it. As their colours are
        // exchanged, the last and smallest rectangle puts ColorFrom at the named corner.
        case TopLeft: canvas.Rectangle(0, 0, w - x(i) + 1, h - y(i) + 1); break;
        case BottomLeft: canvas.Rectangle(0, y(i) - 1, w - x(i) + 1, h); break;
        case TopRight: canvas.Rectangle(x(i) - 1, 0, w, h - y(i) + 1); break;
        case BottomRight: canvas.Rectangle(x(i) - 1, y(i) - 1, w, h); break;
        case EllipticIn:
        case EllipticOut: canvas.Ellipse(x(i) - 1, y(i) - 1, w - x(i), h - y(i)); break;
        }
    }

    // The n bands cover only n of the n + 1 steps, or of each half's n + 1, so the strip that
    // remains is filled with the end colour.
    canvas.Pen.Style = psClear;
    canvas.Brush.Color = e;
    switch (direction) {
    case TopToBottom:
    case BottomToTop: canvas.Rectangle(0, y(n) - 1, w, h); break;
    case LeftToRight:
    case RightToLeft: canvas.Rectangle(x(n) - 1, 0, w, h); break;
    case HCenterToEdges:
    case EdgesToHCenter:
        canvas.Rectangle(0, y(n) - 1, w, cy);
        // This runs on to the outer edge of the last mirrored band, which already has colour e
        // when there is more than one band.
        canvas.Rectangle(0, cy - 1, w, h - y(n - 1));
        break;
    case VCenterToEdges:
    case EdgesToVCenter:
        canvas.Rectangle(x(n) - 1, 0, cx, h);
        canvas.Rectangle(cx - 1, 0, w - x(n - 1), h);
        break;
    // Nested and corner shapes are filled right to their centre or corner, so the loop has left no
    // strip open.
    default: break;
    }
}

namespace {
QImage BlankImage(int width, int height, std::uint32_t background)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // Filling with an integer stores the raw pixel value, so a translucent background stays bit
    // for bit as given and is not premultiplied.
    image.fill(background);
    return image;
}
}  // namespace

QImage GradientByCanvas(int width, int height, const TGradient& gradient, std::uint32_t background)
{
    QImage image = BlankImage(width, height, background);
    TCanvas canvas(image);
    PaintGradientByCanvas(canvas, width, height, gradient);
    return image;
}

QImage GradientByPainter(int width, int height, const TGradient& gradient, std::uint32_t background,
                         gradient::TLookupKernel kernel)
{
    // A new painter for each call means that no shape from an earlier paint can affect the result.
    gradient::TGradientPainter painter(kernel);
    return PaintedBy(painter, width, height, gradient, background);
}

QImage PaintedBy(gradient::TGradientPainter& painter, int width, int height, const TGradient& gradient,
                 std::uint32_t background)
{
    QImage image = BlankImage(width, height, background);
    painter.Paint(image, gradient);
    return image;
}

std::vector<gradient::TLookupKernel> AvailableKernels()
{
    std::vector<gradient::TLookupKernel> kernels;
    for (const gradient::TLookupKernel kernel :
         {gradient::TLookupKernel::Portable, gradient::TLookupKernel::Avx512Vbmi}) {
        if (gradient::KernelAvailable(kernel))
            kernels.push_back(kernel);
    }
    return kernels;
}
