#pragma once
// The canvas's fill rule on one axis, shared by the canvas and the gradient's fast painters so
// that the two cannot drift apart.

#include <algorithm>
#include <type_traits>

namespace platform {

// Pixels low <= c < high along one axis. No member initialisers: the painters keep arrays of
// 255 of them and fill only what they use. The canvas takes 64 bits, so that one short of an
// extreme coordinate, or a sum of two, cannot overflow; the painters take int, whose steps
// stay within the control.
template <typename Int>
struct TRange {
    Int low;
    Int high;  // exclusive

    constexpr bool Empty() const { return low >= high; }
};

// The rectangle rule of the canvas: from the smaller coordinate to one short of the larger.
template <typename Int>
constexpr TRange<Int> FillRange(Int a, Int b)
{
    return {std::min(a, b), std::max(a, b) - 1};
}

// The part of a range inside 0..size-1; an empty range comes back as {0, 0}.
template <typename Int>
constexpr TRange<Int> Clip(TRange<Int> r, std::type_identity_t<Int> size)
{
    const TRange<Int> clipped{std::max<Int>(r.low, 0), std::min<Int>(r.high, size)};
    return clipped.Empty() ? TRange<Int>{} : clipped;
}

}  // namespace platform
