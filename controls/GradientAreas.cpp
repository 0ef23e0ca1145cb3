#include "controls/GradientAreas.h"

#include "controls/BandMap.h"

#include <map>
#include <tuple>

namespace gradient {

namespace {

struct TRun {
    int left;
    int right;  // one past the last pixel
    std::uint8_t index;

    friend auto operator<=>(const TRun&, const TRun&) = default;
};

// The runs of equal indices of one row.
std::vector<TRun> RunsOf(std::span<const std::uint8_t> row)
{
    std::vector<TRun> runs;
    for (int x = 0; x < int(row.size());) {
        const int left = x;
        while (x < int(row.size()) && row[std::size_t(x)] == row[std::size_t(left)])
            ++x;
        if (row[std::size_t(left)] != kUnpaintedIndex)
            runs.push_back({left, x, row[std::size_t(left)]});
    }
    return runs;
}

}  // namespace

std::vector<TBandArea> BandAreas(int width, int height, const TGradient& gradient)
{
    TBandMap map;
    const auto indices = map.For({width, height, gradient.Count, gradient.Direction});
    const TColourTable table = ColourTable(gradient);

    // A run that repeats the row above exactly grows that rectangle downwards, so stripes and
    // frames come out as a few rectangles each and ellipses as one per row and side.
    std::vector<std::vector<QRect>> rects(256);
    std::map<TRun, std::size_t> open;  // runs of the row above -> their rectangle in rects[index]
    for (int y = 0; y < height; ++y) {
        std::map<TRun, std::size_t> next;
        for (const TRun& run : RunsOf(indices.subspan(std::size_t(y) * std::size_t(width), std::size_t(width)))) {
            auto& list = rects[run.index];
            if (const auto above = open.find(run); above != open.end()) {
                list[above->second].setBottom(y);
                next.emplace(run, above->second);
            } else {
                list.emplace_back(run.left, y, run.right - run.left, 1);
                next.emplace(run, list.size() - 1);
            }
        }
        open = std::move(next);
    }

    std::vector<TBandArea> areas;
    for (std::size_t index = 0; index < rects.size(); ++index)
        if (!rects[index].empty())
            areas.push_back({FromPixel(table[index]), std::move(rects[index])});
    return areas;
}

}  // namespace gradient
