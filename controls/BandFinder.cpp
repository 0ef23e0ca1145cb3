/*
 * Reads a pixel's band from the colour indices TBandMap holds instead of solving the shape's
 * geometry backwards. At rejects pixels outside the gradient, turns the index into a band number,
 * then grows a rectangle around the pixel. The finder keeps a single map, so calls that alternate
 * between two shapes rebuild it each time.
 */
#include "controls/BandFinder.h"

#include "controls/BandMap.h"

#include <span>

namespace gradient {

namespace {

// The largest rectangle around (x, y), grown one row or column at a time, whose pixels all
// hold the same index.
QRect SameIndexArea(std::span<const std::uint8_t> indices, int width, int height, int x, int y)
{
    const std::uint8_t index = indices[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    const auto same = [&](int left, int top, int right, int bottom) {
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column)
                if (indices[std::size_t(row) * std::size_t(width) + std::size_t(column)] != index)
                    return false;
        return true;
    };
    int left = x, top = y, right = x, bottom = y;
    for (bool grew = true; grew;) {
        grew = false;
        // Only the new strip is tested, as the rectangle so far is known to be uniform. Later
        // sides use the bounds just widened.
        if (left > 0 && same(left - 1, top, left - 1, bottom))
            --left, grew = true;
        if (right < width - 1 && same(right + 1, top, right + 1, bottom))
            ++right, grew = true;
        if (top > 0 && same(left, top - 1, right, top - 1))
            --top, grew = true;
        if (bottom < height - 1 && same(left, bottom + 1, right, bottom + 1))
            ++bottom, grew = true;
    }
    // Both corners are inclusive, so a pixel with no equal neighbour gives a 1 x 1 area.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

TBandFinder::TBandFinder() : map_(std::make_unique<TBandMap>()) {}

TBandFinder::~TBandFinder() = default;

std::optional<TBandPixels> TBandFinder::At(int width, int height, int count, TDirection direction, QPoint pixel)
{
    const int x = pixel.x(), y = pixel.y();
    if (x < 0 || y < 0 || x >= width || y >= height)
        return std::nullopt;
    const std::span<const std::uint8_t> indices = map_->For({width, height, TCountOfColor(count), direction});
    const std::uint8_t index = indices[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    // The closing shape takes the end colour, which is the last band's.
    const int band = index < count ? index : index == kClosingIndex && count > 0 ? count - 1 : -1;
    // With count 3, index 254 gives band 2 and the unpainted 255 gives -1; with count 0, 254 gives
    // -1 too.
    if (band < 0)
        return std::nullopt;
    return TBandPixels{band, SameIndexArea(indices, width, height, x, y)};
}

}  // namespace gradient
