#pragma once
// Building blocks of the shape painters: the canvas's fill rule on one axis, rows of pixels,
// the colours of one paint and its step positions. A pixel is either a 32-bit colour or, for
// the band map, a one-byte colour index.

#include "controls/GradientGeometry.h"
#include "platform/PixelRange.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <span>

namespace gradient {

inline constexpr int kMaxBands = 255;  // the count is one byte
inline constexpr int kShortRun = 16;   // pixels; a plain loop beats a library call below this

// Sets count pixels. Where wchar_t is 32 bits wide, the C library's wmemset fills 32-bit units
// with vector stores, where the plain loop stays scalar at -O2 (gradient_bench shows the gain).
inline void FillPixels(std::uint32_t* first, int count, std::uint32_t pixel)
{
    if constexpr (sizeof(wchar_t) == sizeof(std::uint32_t)) {
        if (count >= kShortRun) {
            std::wmemset(reinterpret_cast<wchar_t*>(first), static_cast<wchar_t>(pixel), std::size_t(count));
            return;
        }
    }
    for (int i = 0; i < count; ++i)
        first[i] = pixel;
}

inline void FillPixels(std::uint8_t* first, int count, std::uint8_t index)
{
    if (count >= kShortRun) {
        std::memset(first, index, std::size_t(count));
        return;
    }
    for (int i = 0; i < count; ++i)
        first[i] = index;
}

// The canvas's range in int, enough for the painters, whose coordinates lie close to the control.
using TRange = platform::TRange<int>;
using platform::Clip;
using platform::FillRange;

// Rows of pixels, written in place.
template <typename Pixel>
class TPixelRows {
public:
    TPixelRows(Pixel* bits, std::ptrdiff_t stride, int width, int height)
        : bits_(bits), stride_(stride), width_(width), height_(height)
    {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    Pixel* Row(int y) const { return bits_ + std::ptrdiff_t(y) * stride_; }

    void Fill(int y, TRange columns, Pixel pixel) const
    {
        FillPixels(Row(y) + columns.low, columns.high - columns.low, pixel);
    }
    // Copies the columns of a row-sized line of pixels into row y.
    void Copy(int y, TRange columns, const Pixel* line) const
    {
        if (columns.Empty())
            return;  // spares a library call for the frames' many empty sides
        std::memcpy(Row(y) + columns.low, line + columns.low, std::size_t(columns.high - columns.low) * sizeof(Pixel));
    }

private:
    Pixel* bits_;
    std::ptrdiff_t stride_;  // in pixels
    int width_;
    int height_;
};

// Every value one paint writes, and one it never writes, which marks "not painted".
template <typename Pixel>
struct TPalette {
    std::array<Pixel, kMaxBands> bands;  // the first Count are set
    Pixel start = 0;
    Pixel end = 0;
    Pixel unpainted = 0;
};

// x(k) of one axis for k = -1 .. count + 1, from one incremental pass.
class TAxisPositions {
public:
    TAxisPositions(const TStepAxis& axis, int count)
    {
        axis.Positions(std::span<int>(positions_.data(), std::size_t(count) + 2));
    }
    // Truncation toward zero makes x(-k) = -x(k).
    int operator[](int k) const { return k < 0 ? -positions_[std::size_t(-k)] : positions_[std::size_t(k)]; }

private:
    std::array<int, kMaxBands + 2> positions_;  // the first count + 2 are set
};

// Everything a shape painter needs for one paint.
template <typename Pixel>
struct TRasterJob {
    TPixelRows<Pixel> pixels;
    int count;
    TDirection direction;
    TAxisPositions x;
    TAxisPositions y;
    TPalette<Pixel> colors;
};

}  // namespace gradient
