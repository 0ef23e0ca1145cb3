// The gradient's geometry and colours: MulDiv, step positions, middle lines, steps per
// direction, start and end colour, band colours.

#include "controls/GradientGeometry.h"
#include "platform/MulDiv.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace gradient {
namespace {

struct TMulDivCase {
    int a, b, c, expected;
};

// A result of -1 is ambiguous: it reports a zero divisor or a quotient that doesn't fit an int,
// but it is also the honest answer for -1 * 1 / 2, where -0.5 rounds away from zero. A caller
// can't detect failure from the value alone.
TEST(MulDiv, RoundsHalvesAwayFromZeroAndReportsFailureAsMinusOne)
{
    // The last row overflows by exactly one: 0x40000000 * 4 / 2 is 2^31, and the largest int is
    // 2^31 - 1.
    constexpr std::array<TMulDivCase, 16> kCases = {{
        {1, 1, 2, 1},
        {-1, 1, 2, -1},
        {1, -1, 2, -1},
        {3, 1, 2, 2},
        {-3, 1, 2, -2},
        {5, 1, 3, 2},
        {4, 1, 3, 1},
        {-4, 1, 3, -1},
        {1, 255, 2, 128},
        {1, -255, 2, -128},
        {7, 3, -2, -11},
        {-7, 3, -2, 11},
        {0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF},  // the product needs 62 bits
        {12, 34, 0, -1},
        {0x7FFFFFFF, 2, 1, -1},
        {0x40000000, 4, 2, -1},
    }};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.a << " * " << c.b << " / " << c.c);
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected);
    }
}

// Expected values worked out with exact rational arithmetic, rounding the quotient to 64 and
// then to 53 significant bits.
struct TPositionCase {
    int size, divisor, k, expected;
};

// The product must be truncated as if exact. Multiplied in plain double arithmetic, the stored 1/3
// times 3 rounds up to 1.0, while the table expects 0. A simpler At that rounds the product first
// would move such positions by a pixel.
TEST(StepAxis, PositionIsTheTruncatedProductWithTheStoredStep)
{
    // Most rows sit where k steps land on or very near a whole number, since only there does the
    // rounding of the stored step show. For 94 / 6 and k = 3 the true product is 47, but the
    // stored step is slightly low, so the result is 46.
    constexpr std::array<TPositionCase, 17> kCases = {{
        {387, 256, 0, 0},
        {387, 256, 1, 1},  // 387 / 256 = 1.51171875 exactly
        {387, 256, 2, 3},
        {387, 256, 3, 4},
        {387, 256, 128, 193},
        {387, 256, 254, 383},
        {387, 256, 255, 385},
        {1, 3, 3, 0},  // the double below 1/3 times 3 lies just below 1
        {2, 3, 3, 1},
        {94, 6, 3, 46},  // 94/6 rounds down: 3 steps fall just short of 47
        {94, 12, 6, 46},
        {94, 141, 3, 1},
        {94, 282, 3, 0},
        {100, 65, 13, 20},  // 100/65 rounds up: 13 steps give 20 exactly
        {6, 3, 3, 6},       // exact quotient
        {0, 7, 5, 0},
        {94, 6, -3, -46},  // truncation toward zero is symmetric
    }};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.size << " / " << c.divisor << " * " << c.k);
        EXPECT_EQ(TStepAxis(c.size, c.divisor).At(c.k), c.expected);
    }
}

// Only agreement with At is checked here; the values themselves rest on the test above.
TEST(StepAxis, PositionTableMatchesSinglePositions)
{
    constexpr std::array<std::array<int, 2>, 6> kAxes = {{{387, 256}, {94, 6}, {94, 512}, {1, 3}, {4096, 511}, {0, 2}}};
    for (const auto& [size, divisor] : kAxes) {
        SCOPED_TRACE(testing::Message() << size << " / " << divisor);
        const TStepAxis axis(size, divisor);
        // One entry more than the divisor, because positions run from 0 to the divisor inclusive.
        std::vector<int> table(std::size_t(divisor) + 1);
        axis.Positions(table);
        for (int k = 0; k <= divisor; ++k)
            EXPECT_EQ(table[std::size_t(k)], axis.At(k)) << "k = " << k;
    }
}

// The flag below is true when the stored step is less than the true quotient. An exact quotient
// counts as not below.
struct TRoundingCase {
    int size, divisor;
    bool below;
};

// This direction decides positions whose true product is whole: a step rounded down falls one
// short (94 / 6 at k = 3 gives 46), while one rounded up or exact reaches it (100 / 65 at k = 13
// gives 20).
TEST(StepAxis, FindsTheDirectionOfTheDoubleRounding)
{
    constexpr std::array<TRoundingCase, 9> kCases = {{
        {1, 3, true},
        {2, 3, true},
        {1, 7, true},
        {5, 3, false},
        {100, 65, false},
        {387, 256, false},  // exact
        {0, 9, false},
        // Rounding straight to 53 bits would give the opposite answer for these two.
        {1665337320, 2827, true},
        {960967948, 3603, false},
    }};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.size << " / " << c.divisor);
        EXPECT_EQ(ExtendedQuotientRoundsDown(c.size, c.divisor), c.below);
    }
}

// Directions that move along one axis only rely on this: a default axis answers 0 for a k outside
// the usual range too, so no caller has to ask whether the axis is in use.
TEST(StepAxis, UnusedAxisIsZeroEverywhere)
{
    const TStepAxis unused;
    for (const int k : {-1, 0, 1, 255})
        EXPECT_EQ(unused.At(k), 0);
}

TEST(MiddleLine, DropsTheRemainderOfHalf)
{
    constexpr std::array<std::array<int, 2>, 6> kCases = {{{0, 0}, {1, 0}, {2, 1}, {94, 47}, {387, 193}, {775, 387}}};
    for (const auto& [size, middle] : kCases)
        EXPECT_EQ(MiddleLine(size), middle) << "size " << size;
}

// Which step each direction uses, seen through step 1 on 1000 x 600 with 9 bands:
// W / (n + 1) = 100, W / (2n + 2) = 50, H / (n + 1) = 60, H / (2n + 2) = 30.
TEST(Steps, EachDirectionUsesItsDivisors)
{
    // Rows are indexed by the direction's numeric value, so their order must follow the enum. The
    // four possible steps are whole and all different, so a swapped axis or divisor shows up
    // without rounding playing a part.
    constexpr std::array<std::array<int, 2>, kDirectionCount + 1> kSteps = {{
        {0, 60},    // TopToBottom
        {0, 60},    // BottomToTop
        {100, 0},   // LeftToRight
        {100, 0},   // RightToLeft
        {50, 30},   // EdgesToCenter
        {50, 30},   // CenterToEdges
        {0, 30},    // HCenterToEdges
        {0, 30},    // EdgesToHCenter
        {50, 0},    // VCenterToEdges
        {50, 0},    // EdgesToVCenter
        {100, 60},  // TopLeft
        {100, 60},  // BottomLeft
        {100, 60},  // TopRight
        {100, 60},  // BottomRight
        {50, 30},   // EllipticIn
        {50, 30},   // EllipticOut
        {0, 0},     // above 15: no steps
    }};
    for (int d = 0; d <= kDirectionCount; ++d) {
        SCOPED_TRACE(testing::Message() << "direction " << d);
        const TGradientSteps steps = StepsFor(TDirection(d), 1000, 600, 9);
        EXPECT_EQ(steps.x.At(1), kSteps[std::size_t(d)][0]);
        EXPECT_EQ(steps.y.At(1), kSteps[std::size_t(d)][1]);
    }
}

TEST(Ends, TenDirectionsStartFromColorTo)
{
    constexpr TColor kFrom = 0x112233;
    constexpr TColor kTo = 0x445566;
    // 1, 3, 5, 6, 8, 10..13 and 15; note 6 and 8 but not 7 and 9.
    constexpr std::array<bool, kDirectionCount + 2> kStartsWithTo = {
        false, true,  false, true,   // TopToBottom .. RightToLeft
        false, true,                 // EdgesToCenter, CenterToEdges
        true,  false, true,  false,  // HCenterToEdges .. EdgesToVCenter
        true,  true,  true,  true,   // the corners
        false, true,                 // EllipticIn, EllipticOut
        false, false,                // above 15: ColorFrom first
    };
    // Both ends are checked, since they must swap together; changing one alone would give a
    // gradient from a colour to itself.
    for (int d = 0; d < int(kStartsWithTo.size()); ++d) {
        SCOPED_TRACE(testing::Message() << "direction " << d);
        const TGradientEnds ends = EndsFor(TDirection(d), kFrom, kTo);
        EXPECT_EQ(ends.start, kStartsWithTo[std::size_t(d)] ? kTo : kFrom);
        EXPECT_EQ(ends.end, kStartsWithTo[std::size_t(d)] ? kFrom : kTo);
    }
}

// With fewer than three bands the spare entries of firstBands are filler and are not compared.
struct TBandCase {
    TColor start, end;
    int count;
    std::array<TColor, 3> firstBands;
};

// Each channel is its start plus the change times i / (count - 1), with halves rounded away from
// zero. The middle of three bands therefore depends on the direction: 0 to 255 gives 0 + 128 =
// 128, but 255 to 0 gives 255 - 128 = 127.
TEST(BandColor, StepsEachChannelWithMulDiv)
{
    const std::array<TBandCase, 6> kCases = {{
        {clBlack, RGB(255, 0, 0), 3, {RGB(0, 0, 0), RGB(128, 0, 0), RGB(255, 0, 0)}},
        {RGB(255, 0, 0), clBlack, 3, {RGB(255, 0, 0), RGB(127, 0, 0), RGB(0, 0, 0)}},
        {RGB(0, 255, 10), RGB(0, 0, 20), 3, {RGB(0, 255, 10), RGB(0, 127, 15), RGB(0, 0, 20)}},
        {RGB(1, 2, 3), RGB(9, 8, 7), 2, {RGB(1, 2, 3), RGB(9, 8, 7), 0}},
        {RGB(0, 0, 0), RGB(0, 0, 255), 255, {RGB(0, 0, 0), RGB(0, 0, 1), RGB(0, 0, 2)}},
        {RGB(0, 0, 0), RGB(255, 0, 0), 4, {RGB(0, 0, 0), RGB(85, 0, 0), RGB(170, 0, 0)}},
    }};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.start << " -> " << c.end << " in " << std::dec << c.count);
        for (int i = 0; i < std::min(c.count, 3); ++i)
            EXPECT_EQ(BandColor({c.start, c.end}, i, c.count), c.firstBands[std::size_t(i)]) << "band " << i;
    }
}

// Holds because the change is scaled by 0 at the first band and by (n - 1) / (n - 1) at the last,
// so no rounding is left over.
TEST(BandColor, FirstAndLastBandAreExactlyTheEnds)
{
    constexpr std::array<TColor, 4> kColors = {0x000000, 0xFFFFFF, 0x12AB9C, 0x7F8081};
    for (const TColor s : kColors) {
        for (const TColor e : kColors) {
            for (const int n : {2, 3, 64, 254, 255}) {
                SCOPED_TRACE(testing::Message() << std::hex << s << " -> " << e << std::dec << " in " << n);
                EXPECT_EQ(BandColor({s, e}, 0, n), s);
                EXPECT_EQ(BandColor({s, e}, n - 1, n), e);
            }
        }
    }
}

// A count of 1 would make the divisor count - 1 zero, for which MulDiv answers -1, so the start
// colour is returned as it is. Its top byte survives here, unlike with more bands.
TEST(BandColor, OneBandIsTheStartColourItself)
{
    constexpr TColor kSystemColour = static_cast<TColor>(0xFF000008u);
    EXPECT_EQ(BandColor({kSystemColour, clWhite}, 0, 1), kSystemColour);
    EXPECT_EQ(BandColor({0x123456, clWhite}, 0, 0), 0x123456);
}

// The one-pass colours against MulDiv band by band, for every count and, across the pairs
// below, every channel difference from -255 to 255.
TEST(BandColor, OnePassEqualsBandByBand)
{
    std::vector<TColor> colors;
    for (int difference = -255; difference <= 255; difference += 1) {
        // Chosen so that low and low + difference both stay within 0 to 255: a difference of -100
        // runs red from 100 to 0. Green runs the opposite way, from 155 to 255, so both signs are
        // tried at once.
        const int low = difference < 0 ? -difference : 0;
        const TGradientEnds ends{RGB(low, 255 - low, (low * 7) % 256),
                                 RGB(low + difference, 255 - low - difference, 200)};
        for (int n = 0; n <= 255; ++n) {
            // Resized and cleared for each count, so colours left by the previous count can't pass
            // for new ones.
            colors.assign(std::size_t(n), 0);
            BandColors(ends, n, colors);
            for (int i = 0; i < n; ++i) {
                // Stops at the first mismatch, as the loops make over 16 million comparisons and
                // one mistake could fail a great many of them.
                if (colors[std::size_t(i)] != BandColor(ends, i, n)) {
                    ADD_FAILURE() << "difference " << difference << ", " << n << " bands, band " << i;
                    return;
                }
            }
        }
    }
}

// Five bands take the per-channel path, which reads only the three colour bytes, so even band 0
// loses the top byte that a single band would keep.
TEST(BandColor, IgnoresTheTopByte)
{
    const TColor system = static_cast<TColor>(0xFF000000u | 0x000040);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(BandColor({system, clWhite}, i, 5), BandColor({0x000040, clWhite}, i, 5)) << "band " << i;
}

}  // namespace
}  // namespace gradient
