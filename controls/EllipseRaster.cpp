#include "controls/GradientShapes.h"

#include "platform/Canvas.h"

#include <array>

namespace gradient {

namespace {

// Band i's ellipse as the canvas call receives it.
struct TEllipseBox {
    int x1, y1, x2, y2;
};

using TBoxes = std::array<TEllipseBox, kMaxBands>;

template <typename Pixel>
TBoxes BandBoxes(const TRasterJob<Pixel>& job)
{
    const int width = job.pixels.Width();
    const int height = job.pixels.Height();
    TBoxes boxes;  // the first Count are set
    for (int i = 0; i < job.count; ++i)
        boxes[std::size_t(i)] = {job.x[i] - 1, job.y[i] - 1, width - job.x[i], height - job.y[i]};
    return boxes;
}

bool SameBox(const TEllipseBox& a, const TEllipseBox& b)
{
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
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
                const TSpan row = EllipseRowSpan(b.x1, b.y1, b.x2, b.y2, y);
                span = Clip(TRange{row.left, row.right}, width);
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
    FillPixels(row + inner.low, inner.high - inner.low, colors[depth - 1]);
    for (int i = depth - 2; i >= 0; --i) {
        const TRange outer = spans[i];
        const TRange next = spans[i + 1];
        FillPixels(row + outer.low, next.low - outer.low, colors[i]);
        FillPixels(row + next.high, outer.high - next.high, colors[i]);
    }
}

}  // namespace

// Rows y and H - 3 - y see every ellipse at the same distance from the common centre, so the
// lower half copies the upper half.
template <typename Pixel>
void PaintEllipses(const TRasterJob<Pixel>& job)
{
    const TPixelRows<Pixel>& pixels = job.pixels;
    const TRange background = Clip(FillRange(0, pixels.Width()), pixels.Width());
    const TRange rows = Clip(FillRange(0, pixels.Height()), pixels.Height());
    if (background.Empty())
        return;

    // The background first, then the bands, matching the spans.
    std::array<Pixel, kMaxBands + 1> colors{job.colors.start};
    std::copy_n(job.colors.bands.begin(), job.count, colors.begin() + 1);
    const TBoxes boxes = BandBoxes(job);
    TRowSpans spans(boxes, job.count, background);

    for (int y = rows.low; y < rows.high; ++y) {
        const int mirror = pixels.Height() - 3 - y;
        if (mirror >= rows.low && mirror < y) {
            pixels.Copy(y, background, pixels.Row(mirror));
            continue;
        }
        WriteRings(pixels.Row(y), spans, spans.Collect(y, pixels.Width()), colors.data());
    }
}

template void PaintEllipses(const TRasterJob<std::uint8_t>&);
template void PaintEllipses(const TRasterJob<std::uint32_t>&);

}  // namespace gradient
