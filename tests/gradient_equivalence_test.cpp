// The fast painter against the canvas-call painter: the same pixels, painted or left alone,
// for every direction over a table of sizes and counts and a seeded random sweep.

#include "GradientOracle.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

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
                return testing::AssertionFailure()
                       << "pixel " << x << ", " << y << ": canvas " << std::hex << expected.pixel(x, y)
                       << ", painter " << actual.pixel(x, y);
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult PaintersAgree(int w, int h, const TGradient& gradient)
{
    const QImage expected = GradientByCanvas(w, h, gradient);
    const QImage actual = GradientByPainter(w, h, gradient);
    if (expected == actual)  // the fast path; SamePixels says where they differ
        return testing::AssertionSuccess();
    return SamePixels(expected, actual);
}

TEST(Equivalence, EveryDirectionOnATableOfSizesAndCounts)
{
    constexpr std::array<std::array<int, 2>, 20> kSizes = {{
        {0, 0},    {0, 5},     {5, 0},      {1, 1},   {2, 2},   {3, 3},     {1, 37},
        {37, 1},   {2, 9},     {9, 2},      {5, 7},   {17, 13}, {99, 41},   {100, 100},
        {387, 94}, {774, 188}, {1548, 376}, {3, 700}, {900, 3}, {255, 257},
    }};
    for (const auto& [w, h] : kSizes) {
        for (const int n : {1, 2, 3, 64, 254, 255}) {
            for (int d = 0; d < kDirectionCount; ++d) {
                const TGradient gradient{kFrom, kTo, TCountOfColor(n), TDirection(d)};
                EXPECT_TRUE(PaintersAgree(w, h, gradient))
                    << w << " x " << h << ", " << n << " bands, direction " << d;
            }
        }
    }
}

TEST(Equivalence, RawCountZeroAndDirectionsAbove15)
{
    constexpr std::array<std::array<int, 2>, 5> kSizes = {{{1, 1}, {2, 3}, {50, 40}, {387, 94}, {7, 300}}};
    for (const auto& [w, h] : kSizes) {
        for (int d = 0; d < kDirectionCount; ++d)
            EXPECT_TRUE(PaintersAgree(w, h, {kFrom, kTo, 0, TDirection(d)}))
                << w << " x " << h << ", direction " << d;
        for (const int d : {16, 17, 128, 255})
            EXPECT_TRUE(PaintersAgree(w, h, {kFrom, kTo, 9, TDirection(d)}))
                << w << " x " << h << ", direction " << d;
    }
}

// Sides mostly small, sometimes one long and one short; any count, direction and colours
// (top byte included); now and then a raw count of 0 or a direction above 15.
TEST(Equivalence, SeededRandomSweep)
{
    std::cout << "[ random   ] seed " << kRandomSeed << ", " << kRandomCases << " cases\n";
    std::mt19937 random(kRandomSeed);
    const auto below = [&](int bound) {
        return int(std::uniform_int_distribution<int>(0, bound - 1)(random));
    };
    for (int i = 0; i < kRandomCases; ++i) {
        int w = below(kRandomLargestSide);
        int h = below(kRandomLargestSide);
        if (below(8) == 0)
            (below(2) == 0 ? w : h) = below(6);
        const int n = below(16) == 0 ? 0 : 1 + below(255);
        const int d = below(40) == 0 ? 16 + below(240) : below(kDirectionCount);
        const auto from = TColor(std::uint32_t(random()));
        const auto to = below(10) == 0 ? from : TColor(std::uint32_t(random()));
        const TGradient gradient{from, to, TCountOfColor(n), TDirection(d)};
        ASSERT_TRUE(PaintersAgree(w, h, gradient))
            << "case " << i << ": " << w << " x " << h << ", " << n << " bands, direction " << d << std::hex
            << ", from " << from << " to " << to;
    }
}

}  // namespace
