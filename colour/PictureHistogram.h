#pragma once
// A picture's colours as a weighted histogram: what the palette search and the repainted picture
// work on instead of the pixels themselves.

#include "platform/ColorValues.h"

#include <cstdint>
#include <span>
#include <vector>

// Five bits a channel, or four where five would give more than kMostBins bins that hold pixels.
// Each bin stands for the mean of its own pixels, not for its centre, so a bin of pixels close
// together loses little; yet in a smooth picture, a portrait or a sky, the finer bins let the
// search tell apart pencils that differ only within a coarse one. A photograph's many colours
// fill the finer bins several times over, and the differences to every pencil that the search
// works out first would grow with them: kMostBins bounds that work whatever the picture.
constexpr int kFineBinBits = 5;
constexpr int kCoarseBinBits = 4;
constexpr std::size_t kMostBins = 4096;

struct TColourBin {
    TColor colour = 0;  // the mean of its pixels
    double weight = 0;  // its share of the picture; the shares add up to 1
};

// The key of a pixel 0xAARRGGBB: its channels' top bits.
inline std::uint32_t BinKey(std::uint32_t pixel, int bits)
{
    const std::uint32_t shift = 8 - std::uint32_t(bits), mask = (1u << bits) - 1;
    return ((pixel >> (16 + shift)) & mask) << (2 * bits) | ((pixel >> (8 + shift)) & mask) << bits |
           ((pixel >> shift) & mask);
}

struct TColourHistogram {
    int bits = kFineBinBits;
    std::vector<TColourBin> bins;     // only bins that hold pixels, in key order
    std::vector<std::int32_t> binOf;  // for each key, its index in bins, or -1

    std::uint32_t KeyOf(std::uint32_t pixel) const { return BinKey(pixel, bits); }
};

// Each pixel (0xAARRGGBB) counts as much as it is opaque: a transparent one not at all. No bins
// when nothing is opaque.
TColourHistogram HistogramOf(std::span<const std::uint32_t> pixels);
