#include "GradientShapes.h"

#include <vector>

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

bool StripesAreMirrored(TDirection direction)
{
    return direction >= HCenterToEdges && direction <= EdgesToVCenter;
}

// The final colour of each row (or column) along the step axis: the bands, their mirror
// halves and the closing fills, in painting order, the last one winning.
std::vector<std::uint32_t> StripeLine(const TRasterJob& job, const TAxisPositions& p, int length)
{
    std::vector<std::uint32_t> line(std::size_t(length), kUnpainted);
    const auto paint = [&](int a, int b, std::uint32_t pixel) {
        const TRange r = Clip(FillRange(a, b), length);
        std::fill(line.begin() + r.Low, line.begin() + r.High, pixel);
    };
    const bool mirrored = StripesAreMirrored(job.Direction);
    const int n = job.Count;
    for (int i = 0; i < n; ++i) {
        paint(p[i] - 1, p[i + 1], job.Colors.Bands[std::size_t(i)]);
        if (mirrored)
            paint(length - p[i] + 1, length - p[i + 1], job.Colors.Bands[std::size_t(i)]);
    }
    if (!mirrored) {
        paint(p[n] - 1, length, job.Colors.End);
        return line;
    }
    const int middle = MiddleLine(length);
    paint(p[n] - 1, middle, job.Colors.End);
    paint(middle - 1, length - p[n - 1], job.Colors.End);
    return line;
}

// Horizontal bands: each painted row is one colour across every band's columns.
void PaintRows(const TRasterJob& job)
{
    const TPixelRows& pixels = job.Pixels;
    const TRange columns = Clip(FillRange(0, pixels.Width()), pixels.Width());
    if (columns.Empty())
        return;
    const std::vector<std::uint32_t> line = StripeLine(job, job.Y, pixels.Height());
    for (int y = 0; y < pixels.Height(); ++y) {
        if (line[std::size_t(y)] != kUnpainted)
            pixels.Fill(y, columns, line[std::size_t(y)]);
    }
}

// The painted stretches of a line, so that unpainted columns keep what the image held.
std::vector<TRange> PaintedRuns(const std::vector<std::uint32_t>& line)
{
    std::vector<TRange> runs;
    const int length = int(line.size());
    for (int x = 0; x < length;) {
        while (x < length && line[std::size_t(x)] == kUnpainted)
            ++x;
        const int start = x;
        while (x < length && line[std::size_t(x)] != kUnpainted)
            ++x;
        if (start < x)
            runs.push_back({start, x});
    }
    return runs;
}

// Vertical bands: every painted row is the same row of colours.
void PaintColumns(const TRasterJob& job)
{
    const TPixelRows& pixels = job.Pixels;
    const TRange rows = Clip(FillRange(0, pixels.Height()), pixels.Height());
    const std::vector<std::uint32_t> line = StripeLine(job, job.X, pixels.Width());
    const std::vector<TRange> runs = PaintedRuns(line);
    for (int y = rows.Low; y < rows.High; ++y) {
        for (const TRange run : runs)
            pixels.Copy(y, run, line.data());
    }
}

}  // namespace

void PaintStripes(const TRasterJob& job)
{
    if (StripesAreRows(job.Direction))
        PaintRows(job);
    else
        PaintColumns(job);
}
