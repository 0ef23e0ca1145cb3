#include "controls/GradientShapes.h"

#include <array>
#include <vector>

namespace gradient {

namespace {

// One end of a band's rectangle along an axis, as the canvas call receives it: the size or 0,
// plus an offset, plus or minus the step position.
struct TEdge {
    bool fromSize;
    int offset;
    int slope;

    int At(int step, int size) const { return (fromSize ? size : 0) + offset + slope * step; }
};

constexpr TEdge kZero{false, 0, 0};                 // 0
constexpr TEdge kStepBefore{false, -1, 1};          // x(i) - 1
constexpr TEdge kSize{true, 0, 0};                  // W
constexpr TEdge kSizeLessStep{true, 0, -1};         // W - x(i)
constexpr TEdge kSizeLessStepPlusOne{true, 1, -1};  // W - x(i) + 1

struct TFrameRule {
    TEdge xLead, xTrail, yLead, yTrail;
};

constexpr TFrameRule kCentred{kStepBefore, kSizeLessStep, kStepBefore, kSizeLessStep};
constexpr std::array<TFrameRule, 4> kCorners = {{
    {kZero, kSizeLessStepPlusOne, kZero, kSizeLessStepPlusOne},  // TopLeft
    {kZero, kSizeLessStepPlusOne, kStepBefore, kSize},           // BottomLeft
    {kStepBefore, kSize, kZero, kSizeLessStepPlusOne},           // TopRight
    {kStepBefore, kSize, kStepBefore, kSize},                    // BottomRight
}};

TFrameRule RuleFor(TDirection direction)
{
    if (direction >= TopLeft && direction <= BottomRight)
        return kCorners[std::size_t(direction) - std::size_t(TopLeft)];
    return kCentred;
}

// Each band's filled range along one axis, clipped, up to the first empty one. The steps only
// grow, so every range lies within the one before and all after an empty one are empty too.
struct TBandRanges {
    std::array<TRange, kMaxBands> ranges;  // the first Depth are set
    int depth = 0;

    TRange operator[](int i) const { return ranges[std::size_t(i)]; }
};

TBandRanges BandRanges(const TAxisPositions& p, int count, int size, TEdge lead, TEdge trail)
{
    TBandRanges bands;
    for (; bands.depth < count; ++bands.depth) {
        const int step = p[bands.depth];
        const TRange range = Clip(FillRange(lead.At(step, size), trail.At(step, size)), size);
        if (range.Empty())
            break;
        bands.ranges[std::size_t(bands.depth)] = range;
    }
    return bands;
}

// Band i owns the ring between its range and the next band's: value(i) there, `none` where no
// band reaches.
template <typename T, typename Value>
std::vector<T> Rings(const TBandRanges& ranges, int size, T none, Value value)
{
    std::vector<T> rings(static_cast<std::size_t>(size), none);
    const int depth = ranges.depth;
    for (int i = 0; i < depth; ++i) {
        const TRange outer = ranges[i];
        const TRange inner = i + 1 < depth ? ranges[i + 1] : TRange{outer.high, outer.high};
        std::fill(rings.begin() + outer.low, rings.begin() + inner.low, value(i));
        std::fill(rings.begin() + inner.high, rings.begin() + outer.high, value(i));
    }
    return rings;
}

}  // namespace

// A pixel lies in band i's rectangle when both its column and its row do, so its colour is that
// of the smaller of its column's and its row's owner. A row owned by band m is therefore band
// m's colour across band m's columns and, outside them, the row of column owners.
template <typename Pixel>
void PaintFrames(const TRasterJob<Pixel>& job)
{
    const TPixelRows<Pixel>& pixels = job.pixels;
    const TFrameRule rule = RuleFor(job.direction);
    const TBandRanges columns = BandRanges(job.x, job.count, pixels.Width(), rule.xLead, rule.xTrail);
    const TBandRanges rows = BandRanges(job.y, job.count, pixels.Height(), rule.yLead, rule.yTrail);
    if (columns.depth == 0)
        return;

    const auto bandColor = [&](int i) { return job.colors.bands[std::size_t(i)]; };
    const auto outside = Rings<Pixel>(columns, pixels.Width(), job.colors.unpainted, bandColor);
    const auto rowOwners = Rings<int>(rows, pixels.Height(), -1, [](int i) { return i; });
    const TRange outer = columns[0];
    for (int y = 0; y < pixels.Height(); ++y) {
        const int owner = std::min(rowOwners[std::size_t(y)], columns.depth - 1);
        if (owner < 0)
            continue;
        const TRange inner = columns[owner];
        pixels.Copy(y, {outer.low, inner.low}, outside.data());
        pixels.Fill(y, inner, job.colors.bands[std::size_t(owner)]);
        pixels.Copy(y, {inner.high, outer.high}, outside.data());
    }
}

template void PaintFrames(const TRasterJob<std::uint8_t>&);
template void PaintFrames(const TRasterJob<std::uint32_t>&);

}  // namespace gradient
