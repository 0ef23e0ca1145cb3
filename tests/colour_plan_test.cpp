// The layering plan against every split of the bands and every assignment of pencils to the
// runs, on small seeded cost matrices; a plan known by construction; the edges.

#include "colour/LayeringPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <tuple>

namespace {

// How a case's differences are drawn. Sixty-fourths and small integers add up exactly in a
// double, so the search below and the plan must agree to the last bit, ties included.
enum class Draw { Sixtyfourths, SmallIntegers, ZeroOrOne, DuplicatedColumns, Flat, Reals };

TBandCosts DrawCosts(int bands, int pencils, Draw draw, unsigned seed)
{
    std::mt19937 random(seed);
    TBandCosts costs;
    std::vector<int> all(120);
    for (int i = 0; i < 120; ++i)
        all[std::size_t(i)] = i + 1;
    std::shuffle(all.begin(), all.end(), random);
    costs.entries.assign(all.begin(), all.begin() + pencils);
    std::sort(costs.entries.begin(), costs.entries.end());
    std::uniform_int_distribution<int> sixtyfourths(0, 40 * 64), smallIntegers(0, 3), zeroOrOne(0, 1);
    std::uniform_real_distribution<double> reals(0, 30);
    for (int i = 0; i < bands * pencils; ++i) {
        switch (draw) {
        case Draw::Sixtyfourths:
        case Draw::DuplicatedColumns: costs.deltaE.push_back(sixtyfourths(random) / 64.0); break;
        case Draw::SmallIntegers: costs.deltaE.push_back(smallIntegers(random)); break;
        case Draw::ZeroOrOne: costs.deltaE.push_back(zeroOrOne(random)); break;
        case Draw::Flat: costs.deltaE.push_back(2.5); break;
        case Draw::Reals: costs.deltaE.push_back(reals(random)); break;
        }
    }
    if (draw == Draw::DuplicatedColumns) {
        // The last pencils copy the first ones: of two equal plans the lower entry must win.
        for (int band = 0; band < bands; ++band)
            for (int p = 0; p < pencils / 2; ++p)
                costs.deltaE[std::size_t(band * pencils + pencils - 1 - p)] =
                    costs.deltaE[std::size_t(band * pencils + p)];
    }
    return costs;
}

// A plan as the search sees it; ordered by total, then step count, then entries, then last bands.
struct Candidate {
    double total = std::numeric_limits<double>::infinity();
    std::vector<int> entries;
    std::vector<int> lastBands;

    bool operator<(const Candidate& other) const
    {
        return std::tuple(total, entries.size(), entries, lastBands) <
               std::tuple(other.total, other.entries.size(), other.entries, other.lastBands);
    }
};

// best[m]: the best plan of at most m runs, found by trying every split into m runs and every
// pencil for each run, adjacent runs of one pencil included.
std::vector<Candidate> SearchEveryPlan(const TBandCosts& costs, int maxSteps)
{
    const int bands = costs.BandCount();
    const int pencils = int(costs.entries.size());
    std::vector<Candidate> best(std::size_t(maxSteps) + 1);
    for (int runs = 1; runs <= std::min(maxSteps, bands); ++runs) {
        // The cut after band i, for every choice of runs - 1 cuts among bands - 1 places.
        std::vector<bool> cut(std::size_t(bands - 1), false);
        std::fill(cut.end() - (runs - 1), cut.end(), true);
        do {
            std::vector<int> lastBands;
            for (int i = 0; i < bands - 1; ++i)
                if (cut[std::size_t(i)])
                    lastBands.push_back(i);
            lastBands.push_back(bands - 1);
            std::vector<int> pencilOf(std::size_t(runs), 0);
            for (;;) {
                double total = 0;
                int run = 0;
                for (int band = 0; band < bands; ++band) {
                    total += costs.At(band, pencilOf[std::size_t(run)]);
                    if (band == lastBands[std::size_t(run)])
                        ++run;
                }
                if (total <= best[std::size_t(runs)].total) {  // the rest of the order only for a tie or better
                    Candidate c{total, {}, lastBands};
                    for (int p : pencilOf)
                        c.entries.push_back(costs.entries[std::size_t(p)]);
                    if (c < best[std::size_t(runs)])
                        best[std::size_t(runs)] = c;
                }
                int digit = 0;
                while (digit < runs && ++pencilOf[std::size_t(digit)] == pencils)
                    pencilOf[std::size_t(digit++)] = 0;
                if (digit == runs)
                    break;
            }
        } while (std::next_permutation(cut.begin(), cut.end()));
    }
    for (int runs = 2; runs <= maxSteps; ++runs)
        best[std::size_t(runs)] = std::min(best[std::size_t(runs)], best[std::size_t(runs - 1)]);
    return best;
}

struct SearchCase {
    int bands;
    int pencils;
    int maxSteps;
    Draw draw;
    unsigned seed;
};

constexpr SearchCase kSearchCases[] = {
    {12, 3, 6, Draw::Sixtyfourths, 1},
    {12, 8, 3, Draw::Sixtyfourths, 2},
    {12, 8, 4, Draw::SmallIntegers, 3},
    {12, 3, 6, Draw::SmallIntegers, 4},
    {10, 5, 5, Draw::SmallIntegers, 5},
    {10, 6, 5, Draw::DuplicatedColumns, 6},
    {8, 4, 9, Draw::DuplicatedColumns, 7},
    {8, 4, 9, Draw::SmallIntegers, 8},
    {6, 8, 6, Draw::Sixtyfourths, 9},
    {9, 5, 4, Draw::Flat, 10},
    {11, 4, 5, Draw::Reals, 11},
    {12, 6, 3, Draw::Reals, 12},
    {1, 4, 2, Draw::SmallIntegers, 13},
    {3, 2, 9, Draw::SmallIntegers, 14},
    {7, 1, 5, Draw::Sixtyfourths, 15},
    // Seeds where two tied plans first differ in a later step's pencil, behind steps that change
    // at different bands: a rule that looked at the first pencil only would take the wrong one.
    {6, 3, 4, Draw::SmallIntegers, 1045},
    {10, 3, 4, Draw::SmallIntegers, 1534},
    {10, 4, 5, Draw::ZeroOrOne, 3299},
};

TEST(LayeringPlan, IsTheBestOfEveryPlanWithTheTieRules)
{
    for (const SearchCase& t : kSearchCases) {
        SCOPED_TRACE(testing::Message() << t.bands << " bands, " << t.pencils << " pencils, k " << t.maxSteps
                                        << ", draw " << int(t.draw) << ", seed " << t.seed);
        const TBandCosts costs = DrawCosts(t.bands, t.pencils, t.draw, t.seed);
        // Exact sums agree to the bit; sums of reals only up to the order of addition.
        const double tolerance = t.draw == Draw::Reals ? 1e-9 : 0;
        const std::vector<Candidate> best = SearchEveryPlan(costs, t.maxSteps);
        const TLayeringPlan plan = LayeringPlan(costs, t.maxSteps);

        const Candidate& expected = best[std::size_t(t.maxSteps)];
        ASSERT_EQ(plan.steps.size(), expected.entries.size());
        int first = 0;
        for (std::size_t i = 0; i < plan.steps.size(); ++i) {
            const TPlanStep& step = plan.steps[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(step.entry, expected.entries[i]);
            EXPECT_EQ(step.firstBand, first);
            EXPECT_EQ(step.lastBand, expected.lastBands[i]);
            if (i > 0) {
                EXPECT_NE(step.entry, plan.steps[i - 1].entry);
            }
            const int p =
                int(std::find(costs.entries.begin(), costs.entries.end(), step.entry) - costs.entries.begin());
            double sum = 0, largest = 0;
            for (int band = step.firstBand; band <= step.lastBand; ++band) {
                sum += costs.At(band, p);
                largest = std::max(largest, costs.At(band, p));
            }
            EXPECT_NEAR(step.meanDeltaE, sum / (step.lastBand - step.firstBand + 1), tolerance);
            EXPECT_EQ(step.maxDeltaE, largest);
            first = step.lastBand + 1;
        }
        EXPECT_NEAR(plan.meanDeltaE, expected.total / t.bands, tolerance);

        ASSERT_EQ(plan.bestMeans.size(), std::size_t(t.maxSteps));
        int hint = t.maxSteps;
        for (int steps = 1; steps <= t.maxSteps; ++steps) {
            const double mean = best[std::size_t(steps)].total / t.bands;
            EXPECT_NEAR(plan.bestMeans[std::size_t(steps - 1)], mean, tolerance) << steps << " steps";
            if (steps < t.maxSteps && hint == t.maxSteps && mean - best[std::size_t(steps + 1)].total / t.bands < 0.5)
                hint = steps;
        }
        EXPECT_EQ(plan.hint, hint);
    }
}

TEST(LayeringPlan, FindsThreePencilsThatMatchThreeRunsExactly)
{
    // Bands 0-9 are pencil 2's colour, 10-19 pencil 7's, 20-29 pencil 4's; every other difference
    // is 10. One pencil leaves 20 bands at 10, two leave 10, three leave none.
    const int bands = 30, pencils = 10;
    TBandCosts costs;
    for (int p = 0; p < pencils; ++p)
        costs.entries.push_back(11 * p + 3);
    const int exact[] = {2, 7, 4};
    for (int band = 0; band < bands; ++band)
        for (int p = 0; p < pencils; ++p)
            costs.deltaE.push_back(p == exact[band / 10] ? 0 : 10);

    const TLayeringPlan plan = LayeringPlan(costs, 5);
    const std::vector<TPlanStep> expected = {
        {costs.entries[2], 0, 9, 0, 0}, {costs.entries[7], 10, 19, 0, 0}, {costs.entries[4], 20, 29, 0, 0}};
    EXPECT_EQ(plan.steps, expected);
    EXPECT_EQ(plan.meanDeltaE, 0);
    EXPECT_EQ(plan.bestMeans, (std::vector<double>{200.0 / 30, 100.0 / 30, 0, 0, 0}));
    EXPECT_EQ(plan.hint, 3);
}

TEST(LayeringPlan, EdgesOfBandsStepsAndPencils)
{
    struct Edge {
        const char* what;
        int bands;
        int pencils;
        int maxSteps;
        std::vector<TPlanStep> steps;
        std::vector<double> bestMeans;
        int hint;
    };
    // Pencil p's difference to band b is (b + 1) * (p + 1) % 4; the entries are 10, 20, 30...
    const Edge edges[] = {
        {"one band", 1, 3, 2, {{10, 0, 0, 1, 1}}, {1, 1}, 1},
        {"more steps than bands", 3, 2, 9, {{10, 0, 0, 1, 1}, {20, 1, 2, 1, 2}}, {4.0 / 3, 1, 1, 1, 1, 1, 1, 1, 1}, 1},
        {"one pencil", 5, 1, 4, {{10, 0, 4, 1.4, 3}}, {1.4, 1.4, 1.4, 1.4}, 1},
        {"one step", 4, 2, 1, {{20, 0, 3, 1, 2}}, {1}, 1},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.what);
        TBandCosts costs;
        for (int p = 0; p < e.pencils; ++p)
            costs.entries.push_back(10 * (p + 1));
        for (int b = 0; b < e.bands; ++b)
            for (int p = 0; p < e.pencils; ++p)
                costs.deltaE.push_back((b + 1) * (p + 1) % 4);
        const TLayeringPlan plan = LayeringPlan(costs, e.maxSteps);
        EXPECT_EQ(plan.steps, e.steps);
        EXPECT_EQ(plan.bestMeans, e.bestMeans);
        EXPECT_EQ(plan.hint, e.hint);
    }
}

TEST(LayeringPlan, RefusesInputOutsideItsRules)
{
    const TBandCosts good{{5, 9}, {1, 2, 3, 4}};
    ASSERT_FALSE(LayeringPlan(good, 2).steps.empty());
    struct Bad {
        const char* what;
        TBandCosts costs;
        int maxSteps;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Bad bad[] = {
        {"no pencils", {{}, {}}, 2},
        {"no bands", {{5, 9}, {}}, 2},
        {"matrix of the wrong size", {{5, 9}, {1, 2, 3}}, 2},
        {"entries not ascending", {{9, 5}, {1, 2, 3, 4}}, 2},
        {"an entry twice", {{5, 5}, {1, 2, 3, 4}}, 2},
        {"entry 0", {{0, 9}, {1, 2, 3, 4}}, 2},
        {"entry 121", {{5, 121}, {1, 2, 3, 4}}, 2},
        {"a negative difference", {{5, 9}, {1, -2, 3, 4}}, 2},
        {"not a number", {{5, 9}, {1, nan, 3, 4}}, 2},
        {"a difference too large", {{5, 9}, {1, 2, kMaxPlanDeltaE * 2, 4}}, 2},
        {"no steps", good, 0},
        {"too many steps", good, kMaxPlanSteps + 1},
        {"too many bands", {{5}, std::vector<double>(kMaxPlanBands + 1, 1.0)}, 2},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        EXPECT_EQ(LayeringPlan(b.costs, b.maxSteps), TLayeringPlan{});
    }
}

}  // namespace
