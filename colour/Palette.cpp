#include "colour/Palette.h"

#include "colour/PencilLab.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <thread>

namespace {

// Bins handed out a chunk at a time, so that the threads finish together and stop soon.
constexpr std::size_t kChunkBins = 256;
// A swap must gain more than rounding can make up.
constexpr double kLeastGain = 1e-12;
// About the difference across one bin of the histogram: a pencil no further than this behind a
// bin's nearest is likely the nearest of some of the bin's own pixels.
constexpr double kBinSpread = 3;
// The costs' share of the progress bar; the search after them is quick.
constexpr double kCostsShare = 0.9;

// Each bin's nearest and second nearest of the chosen pencils.
struct TNearest {
    std::vector<int> slot;      // into chosen
    std::vector<float> first;   // its difference
    std::vector<float> second;  // the next chosen pencil's; infinite when there is one pencil
};

TNearest NearestOf(const TPaletteCosts& costs, std::span<const int> chosen)
{
    const std::size_t bins = costs.Bins();
    constexpr float none = std::numeric_limits<float>::infinity();
    TNearest nearest{std::vector<int>(bins, 0), std::vector<float>(bins, none), std::vector<float>(bins, none)};
    for (std::size_t bin = 0; bin < bins; ++bin)
        for (std::size_t slot = 0; slot < chosen.size(); ++slot) {
            const float d = costs.DeltaE(bin, chosen[slot]);
            if (d < nearest.first[bin]) {
                nearest.second[bin] = nearest.first[bin];
                nearest.first[bin] = d;
                nearest.slot[bin] = int(slot);
            } else if (d < nearest.second[bin]) {
                nearest.second[bin] = d;
            }
        }
    return nearest;
}

struct TSwap {
    double gain = kLeastGain;
    int slot = -1;
    int pencil = -1;
};

// What putting pencil in each slot would gain, for every slot in one pass over the bins: a bin
// nearer to the new pencil than to its own gains the same whichever slot goes; otherwise only the
// removal of its own nearest changes it, to the nearer of the new pencil and its second.
void BestSwapWith(const TPaletteCosts& costs, const TNearest& nearest, int pencil, std::vector<double>& loss,
                  TSwap& best)
{
    std::fill(loss.begin(), loss.end(), 0.0);
    double common = 0;
    for (std::size_t bin = 0; bin < costs.Bins(); ++bin) {
        const float d = costs.DeltaE(bin, pencil);
        const double weight = costs.weights[bin];
        if (d < nearest.first[bin])
            common += weight * double(nearest.first[bin] - d);
        else
            loss[std::size_t(nearest.slot[bin])] +=
                weight * double(std::min(d, nearest.second[bin]) - nearest.first[bin]);
    }
    for (std::size_t slot = 0; slot < loss.size(); ++slot)
        if (common - loss[slot] > best.gain)
            best = {common - loss[slot], int(slot), pencil};
}

}  // namespace

std::optional<TPaletteCosts> PaletteCostsOf(const TColourHistogram& histogram, const TPencilSet& owned,
                                            std::stop_token stop, const TPaletteProgress& progress)
{
    TPaletteCosts costs;
    costs.entries = EntriesOf(owned);
    const std::size_t bins = histogram.bins.size(), pencils = costs.entries.size();
    std::vector<TColor> colours(bins);
    std::vector<TLab> labs(bins);
    for (std::size_t bin = 0; bin < bins; ++bin) {
        colours[bin] = histogram.bins[bin].colour;
        costs.weights.push_back(histogram.bins[bin].weight);
    }
    LabsOf(colours, labs);
    const auto& pencilLabs = PencilLabs();
    costs.deltaE.resize(bins * pencils);

    const std::size_t chunks = (bins + kChunkBins - 1) / kChunkBins;
    std::atomic<std::size_t> next = 0, done = 0;
    const auto work = [&](bool reports) {
        for (std::size_t chunk; !stop.stop_requested() && (chunk = next++) < chunks;) {
            const std::size_t end = std::min(bins, (chunk + 1) * kChunkBins);
            for (std::size_t bin = chunk * kChunkBins; bin < end; ++bin)
                for (std::size_t pencil = 0; pencil < pencils; ++pencil)
                    costs.deltaE[bin * pencils + pencil] =
                        float(DeltaE2000(labs[bin], pencilLabs[std::size_t(costs.entries[pencil] - 1)]));
            const std::size_t finished = ++done;
            if (reports && progress)
                progress(kCostsShare * double(finished) / double(chunks));
        }
    };
    {
        std::vector<std::jthread> helpers;
        const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 1; i < processors && i < chunks; ++i)
            helpers.emplace_back(work, false);
        work(true);
    }
    if (stop.stop_requested())
        return std::nullopt;
    return costs;
}

std::vector<int> GreedyStart(const TPaletteCosts& costs, int k)
{
    const int pencils = int(costs.entries.size());
    std::vector<int> chosen;
    std::vector<float> nearest(costs.Bins(), std::numeric_limits<float>::infinity());
    std::vector<bool> taken(std::size_t(pencils), false);
    while (int(chosen.size()) < std::min(k, pencils)) {
        int best = -1;
        double bestSum = std::numeric_limits<double>::infinity(), bestClose = -1;
        for (int pencil = 0; pencil < pencils; ++pencil) {
            if (taken[std::size_t(pencil)])
                continue;
            // close: how much of the picture the pencil comes close behind the nearest in. Once
            // every bin is taken the rest gain nothing in the bins, yet some do in their pixels.
            double sum = 0, close = 0;
            for (std::size_t bin = 0; bin < costs.Bins(); ++bin) {
                const double d = costs.DeltaE(bin, pencil);
                sum += costs.weights[bin] * std::min(double(nearest[bin]), d);
                if (d >= nearest[bin])
                    close += costs.weights[bin] * std::max(0.0, kBinSpread - (d - double(nearest[bin])));
            }
            if (sum < bestSum || (sum == bestSum && close > bestClose)) {
                bestSum = sum;
                bestClose = close;
                best = pencil;
            }
        }
        if (best < 0)  // no bins: any pencil is as good
            best = int(std::find(taken.begin(), taken.end(), false) - taken.begin());
        taken[std::size_t(best)] = true;
        chosen.push_back(best);
        for (std::size_t bin = 0; bin < costs.Bins(); ++bin)
            nearest[bin] = std::min(nearest[bin], costs.DeltaE(bin, best));
    }
    return chosen;
}

bool ImproveBySwaps(const TPaletteCosts& costs, std::vector<int>& chosen, std::stop_token stop)
{
    std::vector<double> loss(chosen.size());
    for (;;) {
        if (stop.stop_requested())
            return false;
        const TNearest nearest = NearestOf(costs, chosen);
        TSwap best;
        for (int pencil = 0; pencil < int(costs.entries.size()); ++pencil)
            if (std::find(chosen.begin(), chosen.end(), pencil) == chosen.end())
                BestSwapWith(costs, nearest, pencil, loss, best);
        if (best.slot < 0)
            return true;
        chosen[std::size_t(best.slot)] = best.pencil;
    }
}

TPalette PaletteOf(const TPaletteCosts& costs, std::span<const int> chosen)
{
    const TNearest nearest = NearestOf(costs, chosen);
    std::vector<double> shares(chosen.size(), 0.0);
    TPalette palette;
    for (std::size_t bin = 0; bin < costs.Bins(); ++bin) {
        const int slot = nearest.slot[bin];
        shares[std::size_t(slot)] += costs.weights[bin];
        palette.meanDeltaE += costs.weights[bin] * double(nearest.first[bin]);
        palette.entryOfBin.push_back(costs.entries[std::size_t(chosen[std::size_t(slot)])]);
    }
    for (std::size_t slot = 0; slot < chosen.size(); ++slot)
        palette.pencils.push_back({costs.entries[std::size_t(chosen[slot])], shares[slot]});
    std::sort(palette.pencils.begin(), palette.pencils.end(), [](const TPaletteShare& a, const TPaletteShare& b) {
        return a.share != b.share ? a.share > b.share : a.entry < b.entry;
    });
    return palette;
}

std::optional<TPalette> PicturePalette(const TColourHistogram& histogram, const TPencilSet& owned, int k,
                                       std::stop_token stop, const TPaletteProgress& progress)
{
    const std::optional<TPaletteCosts> costs = PaletteCostsOf(histogram, owned, stop, progress);
    if (!costs)
        return std::nullopt;
    if (costs->Bins() == 0 || costs->entries.empty())
        return TPalette{};
    std::vector<int> chosen = GreedyStart(*costs, std::clamp(k, kFewestPaletteColours, kMostPaletteColours));
    if (!ImproveBySwaps(*costs, chosen, stop))
        return std::nullopt;
    if (progress)
        progress(1.0);
    return PaletteOf(*costs, chosen);
}
