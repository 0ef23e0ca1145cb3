#pragma once
// A picture's colours as a weighted histogram: what the palette search and the repainted picture
// work on instead of the pixels themselves.

#include "platform/ColorValues.h"

#include <cstdint>
#include <span>
#include <vector>

// Five bits a channel, 32768 bins. A bin spans 8 levels of a channel, about 1 to 3 CIEDE2000 in
// the middle of the range, below what tells one pencil from the next, and each bin stands for the
// mean of its own pixels, not its centre, so little is lost even there. Four bits a channel left
// bins of up to 6 in smooth skies and skin; six bits gave no better palettes but eight times
// the bins to compare with every pencil, the search's one costly step.
constexpr int kBinBits = 5;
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
