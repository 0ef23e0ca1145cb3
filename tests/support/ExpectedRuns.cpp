/*
 * Works out from a gradient's colours, band count and direction which pencils it should show, as a
 * yardstick for the program's results. BandsOf gives the band colours, RunsOf merges them into
 * pencil runs, and the caption functions word those; ExpectedPlan goes from the same bands to a
 * layering plan.
 */
#include "tests/support/ExpectedRuns.h"

#include "colour/NearestPencil.h"
#include "colour/PencilLab.h"
#include "platform/MulDiv.h"

bool StartsFromColorTo(TDirection direction)
{
    switch (int(direction)) {
    case 1:
    case 3:
    case 5:
    case 6:
    case 8:
    case 10:
    case 11:
    case 12:
    case 13:
    case 15: return true;
    default: return false;
    }
}

std::vector<TColor> BandsOf(TColor from, TColor to, int count, TDirection direction)
{
    // The ends are swapped rather than the finished bands reversed, because rounding differs: with
    // halves rounded away from zero, the middle of three bands is 3 from 0 to 5, but 2 from 5 to
    // 0.
    const TColor start = StartsFromColorTo(direction) ? to : from;
    const TColor end = StartsFromColorTo(direction) ? from : to;
    std::vector<TColor> bands;
    for (int i = 0; i < count; ++i) {
        const auto channel = [&](int shift) {
            const int s = (start >> shift) & 0xFF, e = (end >> shift) & 0xFF;
            // A single band would divide by zero, so it takes the start colour.
            return count > 1 ? s + MulDiv(i, e - s, count - 1) : s;
        };
        bands.push_back(channel(0) | channel(8) << 8 | channel(16) << 16);
    }
    return bands;
}

std::vector<ExpectedRun> RunsOf(const std::vector<TColor>& bands)
{
    std::vector<ExpectedRun> runs;
    for (int band = 0; band < int(bands.size()); ++band) {
        const TPencilMatch match = NearestPencilPlain(LabOf(bands[std::size_t(band)]));
        // Only neighbours merge: entries 7, 7, 9, 7 give three runs.
        if (runs.empty() || runs.back().entry != match.entry) {
            runs.push_back({match.entry, band, band, match.deltaE});
            continue;
        }
        runs.back().lastBand = band;
        if (match.deltaE > runs.back().maxDeltaE)
            runs.back().maxDeltaE = match.deltaE;
    }
    return runs;
}

QString Decimal(double value) { return QString::number(value, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')); }

QString BandsCaption(const ExpectedRun& run)
{
    return run.firstBand == run.lastBand ? QStringLiteral("band %1").arg(run.firstBand + 1)
                                         : QStringLiteral("banden %1–%2").arg(run.firstBand + 1).arg(run.lastBand + 1);
}

TLayeringPlan ExpectedPlan(const std::vector<TColor>& bands, const TPencilSet& among, int steps)
{
    TBandCosts costs;
    costs.entries = EntriesOf(among);
    for (const TColor band : bands)
        for (const int entry : costs.entries)
            costs.deltaE.push_back(DeltaE2000(LabOf(band), PencilLabs()[std::size_t(entry - 1)]));
    return LayeringPlan(costs, steps);
}

// The 0 fills maxDeltaE, which the caption does not use.
QString StepBands(const TPlanStep& step) { return BandsCaption({step.entry, step.firstBand, step.lastBand, 0}); }
