#pragma once
// The shapes that the up-down's positions give the gradient panel, as the tests and the soak
// expect them. Written out independently of the program's own table, so that a slip in that
// table shows up as a difference.

#include "controls/GradientTypes.h"
#include "tests/support/WindowLayout.h"

#include <array>
#include <stdexcept>
#include <string>

struct UpDownShape {
    int position;
    TDirection direction;
    int bands;  // the up-down changes only the shape: every position keeps the panel's bands
};

// Positions 1 to 10 in order; 10 repeats the first shape, and the up-down stops at both ends.
// clang-format off
inline constexpr auto kUpDownShapes = std::to_array<UpDownShape>({
    {1, LeftToRight,    kGradientBands},
    {2, CenterToEdges,  kGradientBands},
    {3, EdgesToCenter,  kGradientBands},
    {4, EllipticIn,     kGradientBands},
    {5, EllipticOut,    kGradientBands},
    {6, BottomToTop,    kGradientBands},
    {7, TopToBottom,    kGradientBands},
    {8, VCenterToEdges, kGradientBands},
    {9, EdgesToVCenter, kGradientBands},
    {10, LeftToRight,   kGradientBands},
});
// clang-format on
static_assert(kUpDownShapes.size() == 10);
static_assert([] {
    for (std::size_t i = 0; i < kUpDownShapes.size(); ++i)
        if (kUpDownShapes[i].position != int(i) + 1)
            return false;
    return true;
}());

inline constexpr int kFirstShapePosition = kUpDownShapes.front().position;
inline constexpr int kLastShapePosition = kUpDownShapes.back().position;

// The shape at a position of the up-down, which must lie between the first and the last.
constexpr const UpDownShape& ShapeAt(int position)
{
    if (position < kFirstShapePosition || position > kLastShapePosition)
        throw std::out_of_range("no up-down position " + std::to_string(position));
    return kUpDownShapes[std::size_t(position - kFirstShapePosition)];
}
