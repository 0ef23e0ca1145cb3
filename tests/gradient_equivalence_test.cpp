// The panel's painter against the canvas-call painter: the same pixels, painted or left alone,
// for every direction over a table of sizes and counts and a seeded random sweep, with every
// lookup kernel this processor runs, on fresh painters and on painters that keep the shape of
// their last paint.

#include "tests/support/GradientOracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace gradient {
namespace {

constexpr TColor kFrom = RGB(250, 3, 128);
constexpr TColor kTo = RGB(7, 255, 60);
constexpr std::uint32_t kRandomSeed = 20240611;
constexpr int kRandomCases = 1500;
constexpr int kRandomLargestSide = 320;

// The first pixel where the two images differ, for a readable failure.
testing::AssertionResult SamePixels(const QImage& expected, const QImage& actual)
{
    if (expected.size() != actual.size())
        return testing::AssertionFailure() << "sizes differ";
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (expected.pixel(x, y) != actual.pixel(x, y))
                return testing::AssertionFailure() << "pixel " << x << ", " << y << ": canvas " << std::hex
                                                   << expected.pixel(x, y) << ", painter " << actual.pixel(x, y);
        }
    }
    return testing::AssertionSuccess();
}

const char* KernelName(TLookupKernel kernel) { return kernel == TLookupKernel::Portable ? "portable" : "AVX-512 VBMI"; }

testing::AssertionResult Agree(const QImage& expected, const QImage& actual, TLookupKernel kernel)
{
    if (expected == actual)  // the fast path; SamePixels says where they differ
        return testing::AssertionSuccess();
    return SamePixels(expected, actual) << " (" << KernelName(kernel) << " kernel)";
}

// A fresh painter with each kernel.
testing::AssertionResult PaintersAgree(int w, int h, const TGradient& gradient)
{
    const QImage expected = GradientByCanvas(w, h, gradient);
    for (const TLookupKernel kernel : AvailableKernels()) {
        const auto agree = Agree(expected, GradientByPainter(w, h, gradient, kUntouched, kernel), kernel);
        if (!agree)
            return agree;
    }
    return testing::AssertionSuccess();
}

TEST(Equivalence, KernelsAvailableHere)
{
    const std::vector<TLookupKernel> kernels = AvailableKernels();
    ASSERT_FALSE(kernels.empty());
    EXPECT_EQ(kernels.front(), TLookupKernel::Portable);
    EXPECT_EQ(kernels.back(), FastestKernel());
    for (const TLookupKernel kernel : kernels)
        std::cout << "[ kernel   ] " << KernelName(kernel) << "\n";
}

TEST(Equivalence, EveryDirectionOnATableOfSizesAndCounts)
{
    constexpr std::array<std::array<int, 2>, 20> kSizes = {{
        {0, 0}, {0, 5},   {5, 0},   {1, 1},     {2, 2},    {3, 3},     {1, 37},     {37, 1},  {2, 9},   {9, 2},
        {5, 7}, {17, 13}, {99, 41}, {100, 100}, {387, 94}, {774, 188}, {1548, 376}, {3, 700}, {900, 3}, {255, 257},
    }};
    for (const auto& [w, h] : kSizes) {
        for (const int n : {1, 2, 3, 64, 254, 255}) {
            for (int d = 0; d < kDirectionCount; ++d) {
                const TGradient gradient{kFrom, kTo, TCountOfColor(n), TDirection(d)};
                EXPECT_TRUE(PaintersAgree(w, h, gradient)) << w << " x " << h << ", " << n << " bands, direction " << d;
            }
        }
    }
}

TEST(Equivalence, RawCountZeroAndDirectionsAbove15)
{
    constexpr std::array<std::array<int, 2>, 5> kSizes = {{{1, 1}, {2, 3}, {50, 40}, {387, 94}, {7, 300}}};
    for (const auto& [w, h] : kSizes) {
        for (int d = 0; d < kDirectionCount; ++d)
            EXPECT_TRUE(PaintersAgree(w, h, {kFrom, kTo, 0, TDirection(d)})) << w << " x " << h << ", direction " << d;
        for (const int d : {16, 17, 128, 255})
            EXPECT_TRUE(PaintersAgree(w, h, {kFrom, kTo, 9, TDirection(d)})) << w << " x " << h << ", direction " << d;
    }
}

// Sides mostly small, sometimes one long and one short; any count, direction and colours
// (top byte included); now and then a raw count of 0 or a direction above 15. One painter per
// kernel paints every case, and a quarter of the cases keep the last shape with new colours,
// as a colour click does.
TEST(Equivalence, SeededRandomSweep)
{
    std::cout << "[ random   ] seed " << kRandomSeed << ", " << kRandomCases << " cases\n";
    std::mt19937 random(kRandomSeed);
    const auto below = [&](int bound) { return int(std::uniform_int_distribution<int>(0, bound - 1)(random)); };
    const std::vector<TLookupKernel> kernels = AvailableKernels();
    std::vector<TGradientPainter> painters(kernels.begin(), kernels.end());
    int w = 0, h = 0, n = 0, d = 0;
    for (int i = 0; i < kRandomCases; ++i) {
        if (i == 0 || below(4) != 0) {
            w = below(kRandomLargestSide);
            h = below(kRandomLargestSide);
            if (below(8) == 0)
                (below(2) == 0 ? w : h) = below(6);
            n = below(16) == 0 ? 0 : 1 + below(255);
            d = below(40) == 0 ? 16 + below(240) : below(kDirectionCount);
        }
        const auto from = TColor(std::uint32_t(random()));
        const auto to = below(10) == 0 ? from : TColor(std::uint32_t(random()));
        const TGradient gradient{from, to, TCountOfColor(n), TDirection(d)};
        const QImage expected = GradientByCanvas(w, h, gradient);
        for (std::size_t k = 0; k < kernels.size(); ++k) {
            ASSERT_TRUE(Agree(expected, PaintedBy(painters[k], w, h, gradient), kernels[k]))
                << "case " << i << ": " << w << " x " << h << ", " << n << " bands, direction " << d << std::hex
                << ", from " << from << " to " << to;
        }
    }
}

// An image whose rows have a gap after them (an image over someone else's buffer): every row is
// painted like the oracle's and the gaps keep what they held.
TEST(Equivalence, RowsWithGapsBetweenThem)
{
    constexpr int kWidth = 61, kHeight = 23, kGap = 5;
    constexpr std::uint32_t kGapMarker = 0x12345678;
    for (const TLookupKernel kernel : AvailableKernels()) {
        for (int d = 0; d < kDirectionCount; ++d) {
            const TGradient gradient{kFrom, kTo, 40, TDirection(d)};
            std::vector<std::uint32_t> buffer(std::size_t((kWidth + kGap) * kHeight), kGapMarker);
            for (int y = 0; y < kHeight; ++y)
                std::fill_n(buffer.begin() + y * (kWidth + kGap), kWidth, kUntouched);
            QImage image(reinterpret_cast<uchar*>(buffer.data()), kWidth, kHeight,
                         (kWidth + kGap) * int(sizeof(std::uint32_t)), QImage::Format_ARGB32_Premultiplied);
            TGradientPainter painter(kernel);
            painter.Paint(image, gradient);
            EXPECT_TRUE(Agree(GradientByCanvas(kWidth, kHeight, gradient), image, kernel)) << "direction " << d;
            for (int y = 0; y < kHeight; ++y) {
                for (int x = kWidth; x < kWidth + kGap; ++x)
                    ASSERT_EQ(buffer[std::size_t(y * (kWidth + kGap) + x)], kGapMarker)
                        << "gap after row " << y << ", direction " << d << ", " << KernelName(kernel) << " kernel";
            }
        }
    }
}

// A painter that kept a shape must notice when any part of the shape changes: each row changes
// one of size, count and direction from the row before, colours staying the same.
TEST(Equivalence, KeptShapeFollowsEveryChange)
{
    struct TStep {
        int width, height, count, direction;
    };
    constexpr std::array<TStep, 9> kSteps = {{
        {387, 94, 255, int(EllipticOut)},
        {387, 94, 255, int(EllipticIn)},  // direction
        {387, 94, 254, int(EllipticIn)},  // count
        {386, 94, 254, int(EllipticIn)},  // width
        {386, 95, 254, int(EllipticIn)},  // height
        {95, 386, 254, int(EllipticIn)},  // the same number of pixels, turned
        {95, 386, 254, int(TopLeft)},     // another family
        {95, 386, 254, 200},              // nothing painted
        {95, 386, 254, int(TopLeft)},     // and back
    }};
    const std::vector<TLookupKernel> kernels = AvailableKernels();
    for (const TLookupKernel kernel : kernels) {
        TGradientPainter painter(kernel);
        for (const TStep& step : kSteps) {
            const TGradient gradient{kFrom, kTo, TCountOfColor(step.count), TDirection(step.direction)};
            EXPECT_TRUE(Agree(GradientByCanvas(step.width, step.height, gradient),
                              PaintedBy(painter, step.width, step.height, gradient), kernel))
                << step.width << " x " << step.height << ", " << step.count << " bands, direction " << step.direction;
        }
    }
}

}  // namespace
}  // namespace gradient
