#include "controls/GradientShapes.h"

#include "platform/Canvas.h"

#include <array>

namespace gradient {

namespace {

// Band i's ellipse as the canvas call receives it.
struct TEllipseBox {
    int X1, Y1, X2, Y2;
};

using TBoxes = std::array<TEllipseBox, kMaxBands>;

template <typename Pixel>
TBoxes BandBoxes(const TRasterJob<Pixel>& job)
{
    const int width = job.Pixels.Width();
    const int height = job.Pixels.Height();
    TBoxes boxes;  // the first Count are set
    for (int i = 0; i < job.Count; ++i)
        boxes[std::size_t(i)] = {job.X[i] - 1, job.Y[i] - 1, width - job.X[i], height - job.Y[i]};
    return boxes;
}

bool SameBox(const TEllipseBox& a, const TEllipseBox& b)
{
    return a.X1 == b.X1 && a.Y1 == b.Y1 && a.X2 == b.X2 && a.Y2 == b.Y2;
}

// One row's filled columns, outermost (the background) first. All boxes share one centre, so
// each band's span lies within the one before, and the first empty span ends the list.
class TRowSpans {
public:
    TRowSpans(const TBoxes& boxes, int count, TRange background)
        : boxes_(boxes), count_(std::size_t(count)), background_(background)
    {}

    int Collect(int y, int width)
    {
        spans_[0] = background_;
        int count = 1;
        TRange span{};  // a local, not a member: stored in halves and reloaded whole, it stalled
        for (std::size_t i = 0; i < count_; ++i) {
            if (i == 0 || !SameBox(boxes_[i], boxes_[i - 1])) {
                const TEllipseBox& b = boxes_[i];
                const TSpan row = EllipseRowSpan(b.X1, b.Y1, b.X2, b.Y2, y);
                span = Clip(TRange{row.Left, row.Right}, width);
            }
            if (span.Empty())
                break;
            spans_[std::size_t(count++)] = span;
        }
        return count;
    }

    TRange operator[](int i) const { return spans_[std::size_t(i)]; }

private:
    const TBoxes& boxes_;
    std::size_t count_;
    TRange background_;
    std::array<TRange, kMaxBands + 1> spans_{};
};

// The innermost span whole, then outward each span's colour on the ring between it and the
// span inside it.
template <typename Pixel>
void WriteRings(Pixel* row, const TRowSpans& spans, int depth, const Pixel* colors)
{
    const TRange inner = spans[depth - 1];
    FillPixels(row + inner.Low, inner.High - inner.Low, colors[depth - 1]);
    for (int i = depth - 2; i >= 0; --i) {
        const TRange outer = spans[i];
        const TRange next = spans[i + 1];
        FillPixels(row + outer.Low, next.Low - outer.Low, colors[i]);
        FillPixels(row + next.High, outer.High - next.High, colors[i]);
    }
}

}  // namespace

// Rows y and H - 3 - y see every ellipse at the same distance from the common centre, so the
// lower half copies the upper half.
template <typename Pixel>
void PaintEllipses(const TRasterJob<Pixel>& job)
{
    const TPixelRows<Pixel>& pixels = job.Pixels;
    const TRange background = Clip(FillRange(0, pixels.Width()), pixels.Width());
    const TRange rows = Clip(FillRange(0, pixels.Height()), pixels.Height());
    if (background.Empty())
        return;

    // The background first, then the bands, matching the spans.
    std::array<Pixel, kMaxBands + 1> colors{job.Colors.Start};
    std::copy_n(job.Colors.Bands.begin(), job.Count, colors.begin() + 1);
    const TBoxes boxes = BandBoxes(job);
    TRowSpans spans(boxes, job.Count, background);

    for (int y = rows.Low; y < rows.High; ++y) {
        const int mirror = pixels.Height() - 3 - y;
        if (mirror >= rows.Low && mirror < y) {
            pixels.Copy(y, background, pixels.Row(mirror));
            continue;
        }
        WriteRings(pixels.Row(y), spans, spans.Collect(y, pixels.Width()), colors.data());
    }
}

template void PaintEllipses(const TRasterJob<std::uint8_t>&);
template void PaintEllipses(const TRasterJob<std::uint32_t>&);

}  // namespace gradient
