// The fast gradient painter against the cheapest thing that touches every pixel once: a solid
// fill of the same image. For every direction at 100 %, 200 % and 400 % of the main window's
// panel with 255 bands, it reports both median times and their ratio, and at the end the worst
// ratio.

#include "GradientOracle.h"
#include "GradientRaster.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::array<QSize, 3> kSizes = {QSize(387, 94), QSize(774, 188), QSize(1548, 376)};
constexpr TCountOfColor kBands = 255;
constexpr TColor kFrom = RGB(250, 3, 128);
constexpr TColor kTo = RGB(7, 255, 60);
constexpr std::uint32_t kFillPixel = 0xFF3F79D9;
constexpr double kMinSeconds = 0.3;

constexpr std::array<const char*, kDirectionCount> kDirectionNames = {
    "TopToBottom",    "BottomToTop",    "LeftToRight",    "RightToLeft",    "EdgesToCenter", "CenterToEdges",
    "HCenterToEdges", "EdgesToHCenter", "VCenterToEdges", "EdgesToVCenter", "TopLeft",       "BottomLeft",
    "TopRight",       "BottomRight",    "EllipticIn",     "EllipticOut",
};

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct TCase {
    int Direction;
    QSize Size;
};

struct TMeasured {
    double PaintSeconds = 0;
    double Ratio = 0;
};

// Per direction and width. The library runs each case a few times while it settles the
// iteration count; the last run overwrites the earlier ones.
std::map<std::pair<int, int>, TMeasured> measured;

QImage BlankImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    return image;
}

double Median(std::vector<double>& samples)
{
    const auto middle = samples.begin() + std::ptrdiff_t(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

// Paint and fill alternate on one image, so both meet the same caches. Medians of the single
// timings, so that other work on a shared machine skews neither side.
void PaintVersusFill(benchmark::State& state, TCase c)
{
    QImage image = BlankImage(c.Size);
    const TGradient gradient{kFrom, kTo, kBands, TDirection(c.Direction)};
    std::vector<double> paints;
    std::vector<double> fills;
    for (auto _ : state) {
        const auto start = Clock::now();
        PaintGradient(image, gradient);
        benchmark::ClobberMemory();
        const double painted = SecondsSince(start);
        const auto fillStart = Clock::now();
        image.fill(kFillPixel);
        benchmark::ClobberMemory();
        fills.push_back(SecondsSince(fillStart));
        paints.push_back(painted);
        state.SetIterationTime(painted);
    }
    const double paint = Median(paints);
    const double ratio = paint / Median(fills);
    state.counters["paint_us"] = 1e6 * paint;
    state.counters["fill_us"] = 1e6 * Median(fills);
    state.counters["paint/fill"] = ratio;
    measured[{c.Direction, c.Size.width()}] = {paint, ratio};
}

// The canvas-call painter, band after band, for reference: how much the single pass saves.
void CanvasCalls(benchmark::State& state, TCase c)
{
    QImage image = BlankImage(c.Size);
    const TGradient gradient{kFrom, kTo, kBands, TDirection(c.Direction)};
    const auto start = Clock::now();
    for (auto _ : state) {
        TCanvas canvas(image);
        PaintGradientByCanvas(canvas, c.Size.width(), c.Size.height(), gradient);
        benchmark::ClobberMemory();
    }
    const double canvas = SecondsSince(start) / double(state.iterations());
    const auto fast = measured.find({c.Direction, c.Size.width()});
    if (fast != measured.end() && fast->second.PaintSeconds > 0)
        state.counters["canvas/paint"] = canvas / fast->second.PaintSeconds;
}

std::string CaseName(const char* kind, TCase c)
{
    return std::string(kind) + "/" + kDirectionNames[std::size_t(c.Direction)] + "/" +
           std::to_string(c.Size.width()) + "x" + std::to_string(c.Size.height());
}

void RegisterAll()
{
    for (const QSize size : kSizes) {
        for (int d = 0; d < kDirectionCount; ++d) {
            const TCase c{d, size};
            benchmark::RegisterBenchmark(CaseName("paint", c).c_str(), PaintVersusFill, c)
                ->UseManualTime()
                ->MinTime(kMinSeconds)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    for (int d = 0; d < kDirectionCount; ++d) {
        const TCase c{d, kSizes.front()};
        benchmark::RegisterBenchmark(CaseName("canvas", c).c_str(), CanvasCalls, c)
            ->MinTime(kMinSeconds)
            ->Unit(benchmark::kMicrosecond);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RegisterAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto worst = std::max_element(measured.begin(), measured.end(), [](const auto& a, const auto& b) {
        return a.second.Ratio < b.second.Ratio;
    });
    if (worst != measured.end()) {
        const auto [direction, width] = worst->first;
        const auto size =
            std::find_if(kSizes.begin(), kSizes.end(), [&](QSize s) { return s.width() == width; });
        std::printf("worst paint/fill ratio: %.2f (direction %s, %d x %d)\n", worst->second.Ratio,
                    kDirectionNames[std::size_t(direction)], width, size->height());
    }
    return 0;
}
