#pragma once
// The k owned pencils that together draw a picture best: each bin of its histogram taken by the
// nearest of the k, their weighted mean CIEDE2000 as small as a greedy start and then swaps of one
// pencil for another can make it.

#include "colour/PencilSet.h"
#include "colour/PictureHistogram.h"

#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

constexpr int kFewestPaletteColours = 3;
constexpr int kMostPaletteColours = 24;

// How far the work is, 0 to 1; called on the caller's thread only.
using TPaletteProgress = std::function<void(double done)>;

// The difference of every bin to every owned pencil, the search's one costly step and its only
// input. Pencils are named by their place in entries.
struct TPaletteCosts {
    std::vector<int> entries;     // the owned pencils, ascending
    std::vector<double> weights;  // each bin's share of the picture
    std::vector<float> deltaE;    // bin * entries.size() + pencil

    std::size_t Bins() const { return weights.size(); }
    float DeltaE(std::size_t bin, int pencil) const { return deltaE[bin * entries.size() + std::size_t(pencil)]; }
};

// Worked out on every processor; none when stop was requested first.
std::optional<TPaletteCosts> PaletteCostsOf(const TColourHistogram& histogram, const TPencilSet& owned,
                                            std::stop_token stop = {}, const TPaletteProgress& progress = {});

// k pencils, each added as the one that lowers the mean most; all of them when there are no more
// than k. Of equal gains, the one that comes within about a bin's spread behind the chosen
// pencils in more of the picture; then the lower entry.
std::vector<int> GreedyStart(const TPaletteCosts& costs, int k);

// Swaps one chosen pencil for another while a swap lowers the mean, the best swap first, until
// none does. False when stop was requested (chosen is then as good as it got so far).
bool ImproveBySwaps(const TPaletteCosts& costs, std::vector<int>& chosen, std::stop_token stop = {});

struct TPaletteShare {
    int entry = 0;     // 1..120
    double share = 0;  // of the picture, 0 to 1

    friend bool operator==(const TPaletteShare&, const TPaletteShare&) = default;
};

struct TPalette {
    std::vector<TPaletteShare> pencils;  // the largest share first; of equal shares the lower entry
    double meanDeltaE = 0;
    std::vector<int> entryOfBin;  // the pencil that takes each bin of the histogram
};

TPalette PaletteOf(const TPaletteCosts& costs, std::span<const int> chosen);

// All of it: k (3 to 24) of the owned pencils, or all of them when fewer are owned. None when
// stop was requested; an empty palette when nothing is owned or the picture holds no colour.
std::optional<TPalette> PicturePalette(const TColourHistogram& histogram, const TPencilSet& owned, int k,
                                       std::stop_token stop = {}, const TPaletteProgress& progress = {});
