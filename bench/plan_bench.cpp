// The layering plan for 9 steps over 255 bands and all 120 pencils, from the differences of a
// real pair's bands (111 Cadmium orange to 249 Mauve, channels stepped evenly), worked out once
// beforehand as the window does. Prints the median of many runs of each.
//
//   build/bench/plan_bench

#include "colour/LayeringPlan.h"
#include "colour/PencilLab.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kBands = 255;
constexpr int kSteps = 9;
constexpr int kFromEntry = 11;  // 111 Cadmium orange
constexpr int kToEntry = 38;    // 249 Mauve
constexpr int kSamples = 201;

TColor Channel(TColor from, TColor to, int shift, int band)
{
    const int a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF;
    return TColor(a + (b - a) * band / (kBands - 1)) << shift;
}

TBandCosts BandCosts()
{
    const TColor from = PencilColor(kFromEntry), to = PencilColor(kToEntry);
    TBandCosts costs;
    for (int entry = 1; entry <= kPencilCount; ++entry)
        costs.entries.push_back(entry);
    for (int band = 0; band < kBands; ++band) {
        const TLab lab = LabOf(Channel(from, to, 0, band) | Channel(from, to, 8, band) | Channel(from, to, 16, band));
        for (const TLab& pencil : PencilLabs())
            costs.deltaE.push_back(DeltaE2000(lab, pencil));
    }
    return costs;
}

double MedianMicroseconds(const std::function<void()>& action)
{
    std::vector<double> times;
    for (int i = 0; i < kSamples; ++i) {
        const auto start = std::chrono::steady_clock::now();
        action();
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + kSamples / 2, times.end());
    return times[kSamples / 2];
}

}  // namespace

int main()
{
    TBandCosts costs = BandCosts();  // the first call also opens the colour library
    TLayeringPlan plan;
    const double costsTime = MedianMicroseconds([&] { costs = BandCosts(); });
    const double planTime = MedianMicroseconds([&] { plan = LayeringPlan(costs, kSteps); });
    for (const TPlanStep& step : plan.steps)
        std::printf("  entry %3d  bands %3d-%3d  mean %5.2f  largest %5.2f\n", step.entry, step.firstBand,
                    step.lastBand, step.meanDeltaE, step.maxDeltaE);
    std::printf("plan mean %.2f, hint %d steps\n", plan.meanDeltaE, plan.hint);
    std::printf("band costs (%d x %d differences): %.0f us\n", kBands, kPencilCount, costsTime);
    std::printf("layering plan: %.0f us\n", planTime);
    return plan.steps.empty() ? 1 : 0;
}
