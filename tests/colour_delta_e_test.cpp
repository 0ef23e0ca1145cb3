// CIELAB of screen colours and CIEDE2000 through LittleCMS, against published figures.

#include "colour/Lab.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

struct SharmaPair {
    TLab first;
    TLab second;
    double deltaE;
};

// Sharma, Wu and Dalal (2005), "The CIEDE2000 color-difference formula: implementation notes,
// supplementary test data, and mathematical observations", Table 1: all 34 pairs, to 4 decimals.
constexpr std::array<SharmaPair, 34> kSharma{{
    {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
    {{50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},
    {{50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
    {{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -1.1848, -84.8006}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -0.9009, -85.5211}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
    {{50.0000, -1.0000, 2.0000}, {50.0000, 0.0000, 0.0000}, 2.3669},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0010, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
    {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
    {{50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
    {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
    {{50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.1736, 0.5854}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2972, 0.0000}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 1.8634, 0.5757}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2592, 0.3350}, 1.0000},
    {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
    {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
    {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
    {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
    {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
    {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
    {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
}};

TEST(DeltaE2000, MatchesThePublishedTestDataToFourDecimalsEitherWayRound)
{
    for (std::size_t i = 0; i < kSharma.size(); ++i) {
        const SharmaPair& p = kSharma[i];
        SCOPED_TRACE(testing::Message() << "pair " << i + 1);
        EXPECT_NEAR(DeltaE2000(p.first, p.second), p.deltaE, 0.00005);
        EXPECT_NEAR(DeltaE2000(p.second, p.first), p.deltaE, 0.00005);
    }
}

TEST(DeltaE2000, OfTwoColoursIsTheDifferenceOfTheirLab)
{
    EXPECT_EQ(DeltaE2000(0x3366CC, 0x3366CC), 0.0);
    EXPECT_EQ(DeltaE2000(0x3366CC, 0x1234AB), DeltaE2000(LabOf(0x3366CC), LabOf(0x1234AB)));
    // Black against white: lightness 0 against 100, no chroma, S_L = 1 + 0.015 * 0 = 1.
    EXPECT_NEAR(DeltaE2000(0x000000, 0xFFFFFF), 100.0, 0.01);
}

struct LabCase {
    TColor colour;  // 0x00BBGGRR
    TLab lab;
};

// The textbook conversion (sRGB companding, the sRGB matrix to XYZ under D65, Bradford to D50,
// CIELAB against the D50 white 0.96422, 1, 0.82521), worked out in Python with its standard
// library. The profile's primaries are adapted by the library itself, so agreement is to a few
// hundredths, not to the last digit.
constexpr LabCase kLabCases[] = {
    {0x0000FF, {54.2917, 80.8124, 69.8851}},    // red
    {0x00FF00, {87.8181, -79.2873, 80.9903}},   // green
    {0xFF0000, {29.5676, 68.2986, -112.0294}},  // blue
    {0xFFFFFF, {100.0, 0.0, 0.0}},              // white: the D50 white itself
    {0x808080, {53.5850, 0.0, 0.0}},            // grey: no chroma
    {0x000000, {0.0, 0.0, 0.0}},
    {0x00A5FF, {75.5904, 27.5193, 79.1162}},  // orange
};

TEST(LabOf, GivesTheTextbookD50LabOfScreenColours)
{
    for (const LabCase& c : kLabCases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.colour);
        const TLab lab = LabOf(c.colour);
        EXPECT_NEAR(lab.L, c.lab.L, 0.02);
        EXPECT_NEAR(lab.a, c.lab.a, 0.02);
        EXPECT_NEAR(lab.b, c.lab.b, 0.02);
        // The top byte of a colour is not looked at.
        const TLab topped = LabOf(c.colour | TColor(0x7F000000));
        EXPECT_EQ(topped.L, lab.L);
        EXPECT_EQ(topped.a, lab.a);
        EXPECT_EQ(topped.b, lab.b);
    }
}

TEST(LabOf, GivesInOnePassWhatItGivesOneByOne)
{
    std::mt19937 random(5);
    std::vector<TColor> colours(300);
    for (TColor& c : colours)
        c = TColor(random() & 0xFFFFFF);
    std::vector<TLab> labs(colours.size());
    LabsOf(colours, labs);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const TLab one = LabOf(colours[i]);
        ASSERT_EQ(labs[i].L, one.L);
        ASSERT_EQ(labs[i].a, one.a);
        ASSERT_EQ(labs[i].b, one.b);
    }
}

// The quick pencil search drops a pencil when a lower bound already exceeds the best difference
// found. |dL| / S_L: the rest of the CIEDE2000 sum, (dC'/SC)^2 + (dH'/SH)^2 + RT (dC'/SC)(dH'/SH),
// is never negative since |RT| < 2. With the chroma: that rest is at least (1 - sqrt 3 / 2) times
// the squared CIELAB distance in a and b over (1 + 0.0675 C)^2, C the mean chroma. S_L here is the
// textbook's, from the mean of the two lightnesses.
TEST(DeltaE2000, IsNeverBelowItsLightnessTermNorTheChromaBound)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> lightness(0, 100), axis(-128, 128), small(-3, 3);
    for (int i = 0; i < 200000; ++i) {
        const TLab first{lightness(random), axis(random), axis(random)};
        // Half the pairs close together, where the lightness term is most of the sum.
        const TLab second = i % 2 ? TLab{lightness(random), axis(random), axis(random)}
                                  : TLab{std::clamp(first.L + small(random), 0.0, 100.0), first.a + small(random),
                                         first.b + small(random)};
        const double meanL = (first.L + second.L) / 2;
        const double sl = 1 + 0.015 * (meanL - 50) * (meanL - 50) / std::sqrt(20 + (meanL - 50) * (meanL - 50));
        const double bound = std::fabs(first.L - second.L) / sl;
        const double deltaE = DeltaE2000(first, second);
        ASSERT_GE(deltaE, bound * (1 - 1e-12))
            << first.L << " " << first.a << " " << first.b << " / " << second.L << " " << second.a << " " << second.b;
        const double meanC = (std::hypot(first.a, first.b) + std::hypot(second.a, second.b)) / 2;
        const double sc = 1 + 0.0675 * meanC;
        const double da = first.a - second.a, db = first.b - second.b;
        const double withChroma = std::sqrt(bound * bound + (1 - std::sqrt(3.0) / 2) * (da * da + db * db) / (sc * sc));
        ASSERT_GE(deltaE, withChroma * (1 - 1e-12))
            << first.L << " " << first.a << " " << first.b << " / " << second.L << " " << second.a << " " << second.b;
    }
}

}  // namespace
