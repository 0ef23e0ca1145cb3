#include "GradientShapes.h"

#include <array>

namespace {

// One end of a band's rectangle along an axis, as the canvas call receives it.
enum class TEdge : std::uint8_t {
    Zero,                // 0
    StepBefore,          // x(i) - 1
    Far,                 // W
    FarLessStep,         // W - x(i)
    FarLessStepPlusOne,  // W - x(i) + 1
};

struct TFrameRule {
    TEdge XLead, XTrail, YLead, YTrail;
};

using enum TEdge;
constexpr TFrameRule kCentred{StepBefore, FarLessStep, StepBefore, FarLessStep};
constexpr std::array<TFrameRule, 4> kCorners = {{
    {Zero, FarLessStepPlusOne, Zero, FarLessStepPlusOne},  // TopLeft
    {Zero, FarLessStepPlusOne, StepBefore, Far},           // BottomLeft
    {StepBefore, Far, Zero, FarLessStepPlusOne},           // TopRight
    {StepBefore, Far, StepBefore, Far},                    // BottomRight
}};

TFrameRule RuleFor(TDirection direction)
{
    if (direction >= TopLeft && direction <= BottomRight)
        return kCorners[std::size_t(direction) - std::size_t(TopLeft)];
    return kCentred;
}

int EdgeAt(TEdge edge, int step, int size)
{
    switch (edge) {
    case Zero: return 0;
    case StepBefore: return step - 1;
    case Far: return size;
    case FarLessStep: return size - step;
    case FarLessStepPlusOne: return size - step + 1;
    }
    return 0;
}

// Each band's filled range along one axis, clipped. The steps only grow, so every range lies
// within the one before.
std::vector<TRange> BandRanges(const TAxisPositions& p, int count, int size, TEdge lead, TEdge trail)
{
    std::vector<TRange> ranges(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        ranges[std::size_t(i)] = Clip(FillRange(EdgeAt(lead, p[i], size), EdgeAt(trail, p[i], size)), size);
    return ranges;
}

// The number of leading non-empty ranges; the nesting makes all later ones empty too.
int Depth(const std::vector<TRange>& ranges)
{
    int depth = 0;
    while (depth < int(ranges.size()) && !ranges[std::size_t(depth)].Empty())
        ++depth;
    return depth;
}

// Band i owns the ring between its range and the next band's: value(i) there, `none` where no
// band reaches.
template <typename T, typename Value>
std::vector<T> Rings(const std::vector<TRange>& ranges, int size, T none, Value value)
{
    std::vector<T> rings(static_cast<std::size_t>(size), none);
    const int depth = Depth(ranges);
    for (int i = 0; i < depth; ++i) {
        const TRange outer = ranges[std::size_t(i)];
        const TRange inner = i + 1 < depth ? ranges[std::size_t(i) + 1] : TRange{outer.High, outer.High};
        std::fill(rings.begin() + outer.Low, rings.begin() + inner.Low, value(i));
        std::fill(rings.begin() + inner.High, rings.begin() + outer.High, value(i));
    }
    return rings;
}

}  // namespace

// A pixel lies in band i's rectangle when both its column and its row do, so its colour is that
// of the smaller of its column's and its row's owner. A row owned by band m is therefore band
// m's colour across band m's columns and, outside them, the row of column owners.
void PaintFrames(const TRasterJob& job)
{
    const TPixelRows& pixels = job.Pixels;
    const TFrameRule rule = RuleFor(job.Direction);
    const auto columns = BandRanges(job.X, job.Count, pixels.Width(), rule.XLead, rule.XTrail);
    const auto rows = BandRanges(job.Y, job.Count, pixels.Height(), rule.YLead, rule.YTrail);
    const int columnDepth = Depth(columns);
    if (columnDepth == 0)
        return;

    const auto bandColor = [&](int i) { return job.Colors.Bands[std::size_t(i)]; };
    const auto outside = Rings<std::uint32_t>(columns, pixels.Width(), kUnpainted, bandColor);
    const auto rowOwners = Rings<int>(rows, pixels.Height(), -1, [](int i) { return i; });
    const TRange outer = columns.front();
    for (int y = 0; y < pixels.Height(); ++y) {
        const int owner = std::min(rowOwners[std::size_t(y)], columnDepth - 1);
        if (owner < 0)
            continue;
        const TRange inner = columns[std::size_t(owner)];
        pixels.Copy(y, {outer.Low, inner.Low}, outside.data());
        pixels.Fill(y, inner, job.Colors.Bands[std::size_t(owner)]);
        pixels.Copy(y, {inner.High, outer.High}, outside.data());
    }
}
