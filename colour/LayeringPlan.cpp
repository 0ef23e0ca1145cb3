#include "colour/LayeringPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// Why the plan is exact: a plan is, band by band, the pencil of the run that holds the band and
// whether the run ends there. What the bands from b on can still cost depends only on the runs
// left and on the pencil of the run holding b, not on how the bands before b were drawn. So the
// best completion of every (runs left, band, pencil) is worked out once, from the states of the
// next band, and every plan is one path through these states: nothing is pruned or estimated, and
// the least total found is the least over all plans. O(bands x steps x pencils).
//
// Ties: each difference is rounded to a multiple of 2^-32 and totals are summed as 64-bit integers.
// Integer sums do not depend on the order of addition, so two plans tie exactly when their
// rounded totals are equal, and one input always gives one plan. 2^-32 is far below a difference
// anyone can see, and kMaxPlanBands x kMaxPlanDeltaE x 2^32 stays below 2^63.
//
// The lower entries among tied plans of one step count: the entry sequence of the best completion
// of a state is its own pencil followed by the sequence of the state where its run ends. Those are
// ranked per step count, once a count is done, so a later choice compares two sequences by two
// integers. Of equal sequences, ending the run sooner gives the earlier change.

namespace {

using TTotal = std::int64_t;
constexpr TTotal kNone = std::numeric_limits<TTotal>::max();  // no plan reaches this state
constexpr double kUnitsPerDeltaE = 4294967296.0;              // 2^32

// The best completion from one band on, with a given number of runs left.
struct TBest {
    TTotal total = kNone;
    int pencil = 0;  // of the run starting at the band
    int rank = 0;    // of its entry sequence among the same run count's best completions
};

// The planner's tables, kept from one plan to the next on each thread: a new pair's plan would
// otherwise touch about 130 pages of memory for the first time, which cost this machine three
// times the planning itself. They are bounded by the largest plan, about half a megabyte.
struct TScratch {
    std::vector<std::int64_t> units;
    std::vector<std::uint8_t> ends;
    std::vector<TBest> best;
};
thread_local TScratch scratch;

bool IsValid(const TBandCosts& costs, int maxSteps)
{
    const std::size_t pencils = costs.entries.size();
    if (maxSteps < 1 || maxSteps > kMaxPlanSteps || pencils == 0 || costs.deltaE.size() % pencils != 0)
        return false;
    const int bands = costs.BandCount();
    if (bands < 1 || bands > kMaxPlanBands)
        return false;
    for (std::size_t p = 0; p < pencils; ++p) {
        const int entry = costs.entries[p];
        if (entry < 1 || entry > 120 || (p > 0 && entry <= costs.entries[p - 1]))
            return false;
    }
    return std::all_of(costs.deltaE.begin(), costs.deltaE.end(),
                       [](double d) { return d >= 0 && d <= kMaxPlanDeltaE; });  // false for NaN too
}

class TPlanner {
public:
    TPlanner(const TBandCosts& costs, int maxSteps)
        : costs_(costs), bands_(costs.BandCount()), pencils_(int(costs.entries.size())), units_(scratch.units),
          ends_(scratch.ends), best_(scratch.best)
    {
        units_.resize(costs.deltaE.size());
        ends_.assign(std::size_t(maxSteps) * std::size_t(bands_) * std::size_t(pencils_), 0);
        best_.assign(std::size_t(maxSteps + 1) * std::size_t(bands_ + 1), TBest{});
        std::transform(costs.deltaE.begin(), costs.deltaE.end(), units_.begin(),
                       [](double d) { return std::llround(d * kUnitsPerDeltaE); });
        Best(0, bands_).total = 0;  // no runs left over no bands left
        for (int runs = 1; runs <= maxSteps; ++runs)
            SolveRuns(runs);
    }

    // The best plan of at most maxSteps steps, with its figures.
    TLayeringPlan Plan(int maxSteps) const
    {
        int runs = 1;
        for (int r = 2; r <= maxSteps; ++r)
            if (Best(r, 0).total < Best(runs, 0).total)
                runs = r;
        TLayeringPlan plan;
        double sum = 0;  // band by band, in band order
        int pencil = Best(runs, 0).pencil;
        int first = 0;
        for (int band = 0; band < bands_; ++band) {
            if (!Ends(runs, band, pencil))
                continue;
            plan.steps.push_back(Step(pencil, first, band, sum));
            --runs;
            first = band + 1;
            if (first < bands_)
                pencil = Best(runs, first).pencil;
        }
        plan.meanDeltaE = sum / bands_;
        return plan;
    }

private:
    TBest& Best(int runs, int band) { return best_[std::size_t(runs) * std::size_t(bands_ + 1) + std::size_t(band)]; }
    const TBest& Best(int runs, int band) const
    {
        return best_[std::size_t(runs) * std::size_t(bands_ + 1) + std::size_t(band)];
    }
    std::size_t StateIndex(int runs, int band, int pencil) const
    {
        return (std::size_t(runs - 1) * std::size_t(bands_) + std::size_t(band)) * std::size_t(pencils_) +
               std::size_t(pencil);
    }
    bool Ends(int runs, int band, int pencil) const { return ends_[StateIndex(runs, band, pencil)] != 0; }

    // Every state with this many runs left, from the last band back, then their ranks.
    void SolveRuns(int runs)
    {
        std::vector<TTotal> total(std::size_t(pencils_), kNone), nextTotal(total);
        std::vector<int> tail(std::size_t(pencils_), 0), nextTail(tail);
        std::vector<int> bestTail(std::size_t(bands_), 0);
        for (int band = bands_ - 1; band >= 0; --band) {
            const TBest& after = Best(runs - 1, band + 1);  // the run ends here and the next one starts
            const TTotal* units = &units_[std::size_t(band) * std::size_t(pencils_)];
            TBest& best = Best(runs, band);
            for (int p = 0; p < pencils_; ++p) {
                const TTotal go = nextTotal[std::size_t(p)];  // the run goes on
                // Of equal totals the lower entries; of equal entries too, the sooner change.
                const bool end =
                    after.total != kNone &&
                    (go == kNone || after.total < go || (after.total == go && after.rank <= nextTail[std::size_t(p)]));
                ends_[StateIndex(runs, band, p)] = end;
                const TTotal rest = end ? after.total : go;
                total[std::size_t(p)] = rest == kNone ? kNone : rest + units[p];
                tail[std::size_t(p)] = end ? after.rank : nextTail[std::size_t(p)];
                if (total[std::size_t(p)] < best.total) {  // strict: the lowest entry of equal totals
                    best.total = total[std::size_t(p)];
                    best.pencil = p;
                    bestTail[std::size_t(band)] = tail[std::size_t(p)];
                }
            }
            std::swap(total, nextTotal);
            std::swap(tail, nextTail);
        }
        RankSequences(runs, bestTail);
    }

    // The entry sequence of a best completion is its pencil and then its tail's sequence, whose
    // rank is known: order by the pair, equal pairs sharing a rank.
    void RankSequences(int runs, const std::vector<int>& bestTail)
    {
        std::vector<std::int64_t> keys;
        const auto key = [&](int band) {
            return std::int64_t(Best(runs, band).pencil) * (bands_ + 1) + bestTail[std::size_t(band)];
        };
        for (int band = 0; band < bands_; ++band)
            if (Best(runs, band).total != kNone)
                keys.push_back(key(band));
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        for (int band = 0; band < bands_; ++band)
            if (Best(runs, band).total != kNone)
                Best(runs, band).rank = int(std::lower_bound(keys.begin(), keys.end(), key(band)) - keys.begin());
    }

    // The step's figures; its differences are added to the plan's sum as well.
    TPlanStep Step(int pencil, int first, int last, double& planSum) const
    {
        TPlanStep step{costs_.entries[std::size_t(pencil)], first, last, 0, 0};
        double sum = 0;
        for (int band = first; band <= last; ++band) {
            const double d = costs_.At(band, pencil);
            sum += d;
            planSum += d;
            step.maxDeltaE = std::max(step.maxDeltaE, d);
        }
        step.meanDeltaE = sum / (last - first + 1);
        return step;
    }

    const TBandCosts& costs_;
    int bands_;
    int pencils_;
    std::vector<TTotal>& units_;       // the differences in units of 2^-32
    std::vector<std::uint8_t>& ends_;  // per state: the run ends at this band
    std::vector<TBest>& best_;         // per (runs left, band): the best completion
};

}  // namespace

TLayeringPlan LayeringPlan(const TBandCosts& costs, int maxSteps)
{
    if (!IsValid(costs, maxSteps))
        return {};
    const TPlanner planner(costs, maxSteps);
    TLayeringPlan plan = planner.Plan(maxSteps);
    for (int steps = 1; steps <= maxSteps; ++steps)
        plan.bestMeans.push_back(steps == maxSteps ? plan.meanDeltaE : planner.Plan(steps).meanDeltaE);
    plan.hint = maxSteps;
    for (int steps = 1; steps < maxSteps; ++steps)
        if (plan.bestMeans[std::size_t(steps - 1)] - plan.bestMeans[std::size_t(steps)] < kPlanHintGain) {
            plan.hint = steps;
            break;
        }
    return plan;
}
