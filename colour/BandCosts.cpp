/*
 * Works out the colour difference between each band of a gradient and each pencil of a set.
 * Neighbouring bands of one colour are joined into stretches, so a difference is computed once per
 * stretch and copied to its other bands. The result is one flat array, a row per band: band b and
 * the pencil at entries[p] meet at deltaE[b * width + p].
 */
#include "colour/BandCosts.h"

#include "colour/PencilLab.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace {

// Fewer differences than this are quicker worked out than a thread is started.
constexpr std::size_t kWorthAThread = 4000;
constexpr unsigned kMostThreads = 4;

}  // namespace

std::vector<TBandStretch> BandStretches(std::span<const TColor> bands)
{
    std::vector<TBandStretch> stretches;
    for (int i = 0; i < int(bands.size()); ++i) {
        // The top byte is masked off, so it can't split a stretch. Colours A A B A give three
        // stretches, as only neighbours join.
        const TColor colour = bands[std::size_t(i)] & 0xFFFFFF;
        if (!stretches.empty() && stretches.back().colour == colour)
            stretches.back().last = i;
        else
            stretches.push_back({colour, i, i});
    }
    return stretches;
}

TBandCosts BandCostsOf(std::span<const TColor> bands, const TPencilSet& among)
{
    TBandCosts costs;
    BandCostsOf(bands, among, costs);
    return costs;
}

void BandCostsOf(std::span<const TColor> bands, const TPencilSet& among, TBandCosts& costs)
{
    // Cleared first, so an early return leaves no results of a previous call.
    costs.entries.clear();
    costs.deltaE.clear();
    if (bands.empty() || among.none() || !ColourWorks())
        return;
    costs.entries = EntriesOf(among);
    const std::size_t width = costs.entries.size();
    std::vector<TLab> pencils;
    pencils.reserve(width);
    for (int entry : costs.entries)
        pencils.push_back(PencilLabs()[std::size_t(entry - 1)]);

    const std::vector<TBandStretch> stretches = BandStretches(bands);
    std::vector<TColor> colours(stretches.size());
    std::transform(stretches.begin(), stretches.end(), colours.begin(), [](const TBandStretch& s) { return s.colour; });
    std::vector<TLab> labs(colours.size());
    LabsOf(colours, labs);

    // Each stretch's row written at its first band, then copied to the stretch's other bands.
    costs.deltaE.resize(bands.size() * width);
    // Stretches don't share bands, so threads with separate ranges write separate rows and need no
    // lock.
    const auto fill = [&](std::size_t from, std::size_t to) {
        for (std::size_t s = from; s < to; ++s) {
            double* row = costs.deltaE.data() + std::size_t(stretches[s].first) * width;
            for (std::size_t p = 0; p < width; ++p)
                row[p] = DeltaE2000(labs[s], pencils[p]);
            for (int band = stretches[s].first + 1; band <= stretches[s].last; ++band)
                std::copy_n(row, width, costs.deltaE.data() + std::size_t(band) * width);
        }
    };
    const std::size_t work = stretches.size() * width;
    // hardware_concurrency may return 0, which the clamp turns into 1.
    const unsigned threads =
        work < kWorthAThread ? 1 : std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
    std::vector<std::jthread> helpers;
    // With 50 stretches and 4 threads the helpers take 12-25, 25-37 and 37-50, and this thread
    // 0-12.
    for (unsigned t = 1; t < threads; ++t)
        helpers.emplace_back(fill, stretches.size() * t / threads, stretches.size() * (t + 1) / threads);
    fill(0, stretches.size() / threads);
    helpers.clear();  // joined: every row is written
}
