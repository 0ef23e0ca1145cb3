#pragma once
// A picture's colours as a weighted histogram: what the palette search and the repainted picture
// work on instead of the pixels themselves.

#include "platform/ColorValues.h"

#include <cstdint>
#include <span>
#include <vector>

// Four bits a channel, 4096 bins. Each bin stands for the mean of its own pixels, not for its
// centre, so a bin of pixels close together loses little: with five bits the benchmark's
// palettes came out hardly better, while a photograph's bins, and with them the differences to
// every pencil that the search must work out first, became several times as many. 4096 also
// bounds that work whatever the picture.
constexpr int kBinBits = 4;
constexpr std::size_t kBinKeys = std::size_t(1) << (3 * kBinBits);

struct TColourBin {
    TColor colour = 0;  // the mean of its pixels
    double weight = 0;  // its share of the picture; the shares add up to 1
};

struct TColourHistogram {
    std::vector<TColourBin> bins;     // only bins that hold pixels, in key order
    std::vector<std::int32_t> binOf;  // for each key (BinKey), its index in bins, or -1
};

// The key of a pixel 0xAARRGGBB: its channels' top bits.
inline std::uint32_t BinKey(std::uint32_t pixel)
{
    constexpr std::uint32_t shift = 8 - kBinBits, mask = (1u << kBinBits) - 1;
    return ((pixel >> (16 + shift)) & mask) << (2 * kBinBits) | ((pixel >> (8 + shift)) & mask) << kBinBits |
           ((pixel >> shift) & mask);
}

// Each pixel (0xAARRGGBB) counts as much as it is opaque: a transparent one not at all. No bins
// when nothing is opaque.
TColourHistogram HistogramOf(std::span<const std::uint32_t> pixels);
