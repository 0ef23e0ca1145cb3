#pragma once
// The best way to draw a row of bands in a few layers: the bands split into at most k runs that
// follow each other, each run drawn with one owned pencil, so that the mean difference of each band
// to its run's pencil is the smallest possible. Works on differences already worked out, so it
// does not care how they were computed.

#include <span>
#include <vector>

inline constexpr int kMaxPlanBands = 255;
inline constexpr int kMaxPlanSteps = 9;
// One more step is worth suggesting while it lowers the mean difference by at least this much.
inline constexpr double kPlanHintGain = 0.5;
// Differences above this are refused: CIEDE2000 of two screen colours stays far below it, and the
// bound keeps the plan's exact totals (see LayeringPlan.cpp) within 64 bits.
inline constexpr double kMaxPlanDeltaE = 1000;

// The difference of every band to every owned pencil, filled once by the caller and read by the
// plan and by the band-by-band list alike.
struct TBandCosts {
    std::vector<int> entries;    // the owned pencils' table entries, strictly ascending, 1..120
    std::vector<double> deltaE;  // band by band: band b, pencil p at b * entries.size() + p

    int BandCount() const { return entries.empty() ? 0 : int(deltaE.size() / entries.size()); }
    double At(int band, int pencil) const { return deltaE[std::size_t(band) * entries.size() + std::size_t(pencil)]; }
    std::span<const double> Row(int band) const
    {
        return std::span<const double>(deltaE).subspan(std::size_t(band) * entries.size(), entries.size());
    }
};

struct TPlanStep {
    int entry = 0;      // 1..120
    int firstBand = 0;  // 0-based, as the bands were given
    int lastBand = 0;
    double meanDeltaE = 0;  // of the step's bands to its pencil
    double maxDeltaE = 0;

    friend bool operator==(const TPlanStep&, const TPlanStep&) = default;
};

struct TLayeringPlan {
    std::vector<TPlanStep> steps;  // in band order; neighbouring steps never share a pencil
    double meanDeltaE = 0;         // over every band, each to its step's pencil
    // bestMeans[i]: the mean of the best plan of at most i + 1 steps, for i + 1 = 1..k.
    std::vector<double> bestMeans;
    // The smallest step count after which one more step lowers the mean by less than
    // kPlanHintGain; k when every step up to k gains at least that.
    int hint = 0;

    friend bool operator==(const TLayeringPlan&, const TLayeringPlan&) = default;
};

// The exact best plan in at most maxSteps (1..kMaxPlanSteps) steps. Of plans with the same mean,
// the one with fewer steps; then the lower entries: the sequence of the steps' entries, in band
// order, that is lexicographically smallest; then the earlier changes: the sequence of the steps'
// last bands that is lexicographically smallest. Two means are the same when the sums of their
// differences, each rounded to a multiple of 2^-32, are equal (see LayeringPlan.cpp).
// Input that breaks the rules above (no band or pencil, more than kMaxPlanBands bands, entries
// not ascending or outside 1..120, a matrix of the wrong size, a difference that is not a number
// within 0..kMaxPlanDeltaE) gives a plan with no steps.
TLayeringPlan LayeringPlan(const TBandCosts& costs, int maxSteps);
