// The panel's gradient painter against the cheapest thing that touches every pixel once: a
// solid fill of the same image. For every direction at 100 %, 200 % and 400 % of the main
// window's panel with 255 bands, it reports both median times and their ratio, and at the end
// the worst ratio. "paint" is the everyday repaint: new colours on a shape painted before (a
// click on "Rnd" or a colour button); "first" is the first paint of a size, count and direction,
// which also works out the shape. --portable runs the painter as on a processor without
// AVX-512 VBMI.

#include "controls/GradientPainter.h"
#include "tests/support/GradientOracle.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr std::array<QSize, 3> kSizes = {QSize(387, 94), QSize(774, 188), QSize(1548, 376)};
constexpr TCountOfColor kBands = 255;
// Two pairs, taken in turn, so that every timed repaint writes new colours.
constexpr std::array<std::array<TColor, 2>, 2> kColourPairs = {{
    {RGB(250, 3, 128), RGB(7, 255, 60)},
    {RGB(12, 90, 200), RGB(240, 220, 16)},
}};
constexpr std::uint32_t kFillPixel = 0xFF3F79D9;
constexpr double kMinSeconds = 0.3;

constexpr std::array<const char*, kDirectionCount> kDirectionNames = {
    "TopToBottom",    "BottomToTop",    "LeftToRight",    "RightToLeft",    "EdgesToCenter", "CenterToEdges",
    "HCenterToEdges", "EdgesToHCenter", "VCenterToEdges", "EdgesToVCenter", "TopLeft",       "BottomLeft",
    "TopRight",       "BottomRight",    "EllipticIn",     "EllipticOut",
};

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

struct TCase {
    int Direction;
    QSize size;
};

struct TMeasured {
    double paintSeconds = 0;
    double ratio = 0;
};

gradient::TLookupKernel kernel = gradient::FastestKernel();

// Per kind of paint, direction and width. The library runs each case a few times while it
// settles the iteration count; the last run overwrites the earlier ones.
enum class TPaintKind { Repaint, First };
std::map<std::tuple<TPaintKind, int, int>, TMeasured> measured;

TGradient GradientFor(TCase c, std::size_t iteration)
{
    const auto& [from, to] = kColourPairs[iteration % kColourPairs.size()];
    return {from, to, kBands, TDirection(c.Direction)};
}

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
void PaintVersusFill(benchmark::State& state, TCase c, TPaintKind kind)
{
    QImage image = BlankImage(c.size);
    gradient::TGradientPainter painter(kernel);
    painter.Paint(image, GradientFor(c, 1));  // the shape, for the repaints
    std::vector<double> paints;
    std::vector<double> fills;
    for (auto _ : state) {
        const TGradient gradient = GradientFor(c, paints.size());
        const auto start = Clock::now();
        if (kind == TPaintKind::First)
            gradient::TGradientPainter(kernel).Paint(image, gradient);
        else
            painter.Paint(image, gradient);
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
    measured[{kind, c.Direction, c.size.width()}] = {paint, ratio};
}

// The canvas-call painter, band after band, for reference: how much the single pass saves.
void CanvasCalls(benchmark::State& state, TCase c)
{
    QImage image = BlankImage(c.size);
    const TGradient gradient = GradientFor(c, 0);
    const auto start = Clock::now();
    for (auto _ : state) {
        TCanvas canvas(image);
        PaintGradientByCanvas(canvas, c.size.width(), c.size.height(), gradient);
        benchmark::ClobberMemory();
    }
    const double canvas = SecondsSince(start) / double(state.iterations());
    const auto fast = measured.find({TPaintKind::Repaint, c.Direction, c.size.width()});
    if (fast != measured.end() && fast->second.paintSeconds > 0)
        state.counters["canvas/paint"] = canvas / fast->second.paintSeconds;
}

std::string CaseName(const char* kind, TCase c)
{
    return std::string(kind) + "/" + kDirectionNames[std::size_t(c.Direction)] + "/" + std::to_string(c.size.width()) +
           "x" + std::to_string(c.size.height());
}

void RegisterAll()
{
    for (const auto& [name, kind] : {std::pair{"paint", TPaintKind::Repaint}, std::pair{"first", TPaintKind::First}}) {
        for (const QSize size : kSizes) {
            for (int d = 0; d < kDirectionCount; ++d) {
                const TCase c{d, size};
                benchmark::RegisterBenchmark(CaseName(name, c).c_str(), PaintVersusFill, c, kind)
                    ->UseManualTime()
                    ->MinTime(kMinSeconds)
                    ->Unit(benchmark::kMicrosecond);
            }
        }
    }
    for (int d = 0; d < kDirectionCount; ++d) {
        const TCase c{d, kSizes.front()};
        benchmark::RegisterBenchmark(CaseName("canvas", c).c_str(), CanvasCalls, c)
            ->MinTime(kMinSeconds)
            ->Unit(benchmark::kMicrosecond);
    }
}

// The worst ratio of one kind of paint, as "R (direction NAME, W x H)".
std::string Worst(TPaintKind kind)
{
    const TMeasured* worst = nullptr;
    std::string where;
    for (const auto& [key, m] : measured) {
        const auto [k, direction, width] = key;
        if (k != kind || (worst && worst->ratio >= m.ratio))
            continue;
        worst = &m;
        const auto size = std::find_if(kSizes.begin(), kSizes.end(), [&](QSize s) { return s.width() == width; });
        where = " (direction " + std::string(kDirectionNames[std::size_t(direction)]) + ", " + std::to_string(width) +
                " x " + std::to_string(size->height()) + ")";
    }
    if (!worst)
        return "none";
    char ratio[32];
    std::snprintf(ratio, sizeof ratio, "%.2f", worst->ratio);
    return ratio + where;
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--portable")
            kernel = gradient::TLookupKernel::Portable;
        else
            return benchmark::ReportUnrecognizedArguments(argc, argv) ? 1 : 0;
    }
    std::printf("lookup kernel: %s\n", kernel == gradient::TLookupKernel::Portable ? "portable" : "AVX-512 VBMI");
    RegisterAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("worst first-paint/fill ratio: %s\n", Worst(TPaintKind::First).c_str());
    std::printf("worst paint/fill ratio: %s\n", Worst(TPaintKind::Repaint).c_str());
    return 0;
}
