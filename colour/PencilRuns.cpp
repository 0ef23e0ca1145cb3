/*
 * Turns bands into runs by finding a nearest pencil for each band, or for each stretch of bands,
 * and handing the matches to Extend in band order. The three entry points differ in where the
 * differences come from: a hinted search, a table of costs or an exhaustive search.
 */
#include "colour/PencilRuns.h"

#include "colour/BandCosts.h"

#include <algorithm>

namespace {

// Expects bands in ascending order, as only the last run can grow. With a last run of entry 7 over
// bands 0 to 2 at 1.5, a match of 7 for bands 3 to 4 at 2.0 makes it 0 to 4 at 2.0.
void Extend(std::vector<TPencilRun>& runs, const TPencilMatch& match, int first, int last)
{
    if (!runs.empty() && runs.back().entry == match.entry && runs.back().lastBand == first - 1) {
        runs.back().lastBand = last;
        runs.back().maxDeltaE = std::max(runs.back().maxDeltaE, match.deltaE);
        return;
    }
    runs.push_back({match.entry, first, last, match.deltaE});
}

}  // namespace

std::vector<TPencilRun> PencilRuns(std::span<const TColor> bands, const TPencilSet& among)
{
    if (!ColourWorks() || among.none())
        return {};
    const std::vector<TBandStretch> stretches = BandStretches(bands);
    std::vector<TColor> colours(stretches.size());
    std::transform(stretches.begin(), stretches.end(), colours.begin(), [](const TBandStretch& s) { return s.colour; });
    std::vector<TLab> labs(colours.size());
    LabsOf(colours, labs);

    std::vector<TPencilRun> runs;
    int hint = 0;
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        const TPencilMatch match = NearestPencil(labs[i], hint, among);
        Extend(runs, match, stretches[i].first, stretches[i].last);
        // The hint affects speed alone, so a poor one after a sharp change of colour leaves the
        // runs unchanged.
        hint = match.entry;
    }
    return runs;
}

std::vector<TPencilRun> PencilRuns(const TBandCosts& costs)
{
    std::vector<TPencilRun> runs;
    for (int band = 0; band < costs.BandCount(); ++band) {
        const std::span<const double> row = costs.Row(band);
        // The first of equal differences: the lower entry, as the entries ascend.
        const auto nearest = std::min_element(row.begin(), row.end());
        Extend(runs, {costs.entries[std::size_t(nearest - row.begin())], *nearest}, band, band);
    }
    return runs;
}

std::vector<TPencilRun> PencilRunsPlain(std::span<const TColor> bands, const TPencilSet& among)
{
    if (!ColourWorks())
        return {};
    std::vector<TPencilRun> runs;
    for (int i = 0; i < int(bands.size()); ++i) {
        const TPencilMatch match = NearestPencilPlain(LabOf(bands[std::size_t(i)]), among);
        // Entry 0 means an empty set, which is the same for every band, so this can only happen at
        // the first.
        if (match.entry == 0)
            return {};
        Extend(runs, match, i, i);
    }
    return runs;
}
