#include "controls/GradientShapes.h"

#include <vector>

namespace gradient {

namespace {

bool StripesAreRows(TDirection direction)
{
    switch (direction) {
    case TopToBottom:
    case BottomToTop:
    case HCenterToEdges:
    case EdgesToHCenter: return true;
    default: return false;
    }
}

bool StripesAreMirrored(TDirection direction) { return direction >= HCenterToEdges && direction <= EdgesToVCenter; }

// The final colour of each row (or column) along the step axis: the bands, their mirror
// halves and the closing fills, in painting order, the last one winning.
template <typename Pixel>
std::vector<Pixel> StripeLine(const TRasterJob<Pixel>& job, const TAxisPositions& p, int length)
{
    std::vector<Pixel> line(std::size_t(length), job.colors.unpainted);
    const auto paint = [&](int a, int b, Pixel pixel) {
        const TRange r = Clip(FillRange(a, b), length);
        std::fill(line.begin() + r.low, line.begin() + r.high, pixel);
    };
    const bool mirrored = StripesAreMirrored(job.direction);
    const int n = job.count;
    for (int i = 0; i < n; ++i) {
        paint(p[i] - 1, p[i + 1], job.colors.bands[std::size_t(i)]);
        if (mirrored)
            paint(length - p[i] + 1, length - p[i + 1], job.colors.bands[std::size_t(i)]);
    }
    if (!mirrored) {
        paint(p[n] - 1, length, job.colors.end);
        return line;
    }
    const int middle = MiddleLine(length);
    paint(p[n] - 1, middle, job.colors.end);
    paint(middle - 1, length - p[n - 1], job.colors.end);
    return line;
}

// Horizontal bands: each painted row is one colour across every band's columns.
template <typename Pixel>
void PaintRows(const TRasterJob<Pixel>& job)
{
    const TPixelRows<Pixel>& pixels = job.pixels;
    const TRange columns = Clip(FillRange(0, pixels.Width()), pixels.Width());
    if (columns.Empty())
        return;
    const std::vector<Pixel> line = StripeLine(job, job.y, pixels.Height());
    for (int y = 0; y < pixels.Height(); ++y) {
        if (line[std::size_t(y)] != job.colors.unpainted)
            pixels.Fill(y, columns, line[std::size_t(y)]);
    }
}

// The painted stretches of a line, so that unpainted columns keep what the image held.
template <typename Pixel>
std::vector<TRange> PaintedRuns(const std::vector<Pixel>& line, Pixel unpainted)
{
    std::vector<TRange> runs;
    const int length = int(line.size());
    for (int x = 0; x < length;) {
        while (x < length && line[std::size_t(x)] == unpainted)
            ++x;
        const int start = x;
        while (x < length && line[std::size_t(x)] != unpainted)
            ++x;
        if (start < x)
            runs.push_back({start, x});
    }
    return runs;
}

// Vertical bands: every painted row is the same row of colours.
template <typename Pixel>
void PaintColumns(const TRasterJob<Pixel>& job)
{
    const TPixelRows<Pixel>& pixels = job.pixels;
    const TRange rows = Clip(FillRange(0, pixels.Height()), pixels.Height());
    const std::vector<Pixel> line = StripeLine(job, job.x, pixels.Width());
    const std::vector<TRange> runs = PaintedRuns(line, job.colors.unpainted);
    for (int y = rows.low; y < rows.high; ++y) {
        for (const TRange run : runs)
            pixels.Copy(y, run, line.data());
    }
}

}  // namespace

template <typename Pixel>
void PaintStripes(const TRasterJob<Pixel>& job)
{
    if (StripesAreRows(job.direction))
        PaintRows(job);
    else
        PaintColumns(job);
}

template void PaintStripes(const TRasterJob<std::uint8_t>&);
template void PaintStripes(const TRasterJob<std::uint32_t>&);

}  // namespace gradient
