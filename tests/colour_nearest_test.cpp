// The pencils nearest a colour by CIEDE2000: the answers of an independent computation, and the
// quick search against the plain one.

#include "colour/NearestPencil.h"
#include "colour/PencilLab.h"

#include <gtest/gtest.h>
#include <random>

namespace {

constexpr TColor FromHex(std::uint32_t rrggbb)
{
    return TColor(((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) | ((rrggbb & 0xFF) << 16));
}

struct NearestCase {
    std::uint32_t rgb;  // #RRGGBB
    int entry;
    double deltaE;
};

// Worked out once by a small Python script of ours (standard library only), independent of
// LittleCMS and of this program's code: the pencil table's colour codes read as text, the
// textbook sRGB -> XYZ (D65) -> Bradford D50 -> CIELAB, and CIEDE2000 written out after Sharma,
// Wu and Dalal (2005), every pencil tried. Each runner-up there is at least 0.14 further away,
// so the small difference of the two Lab conversions cannot change the answer.
constexpr NearestCase kNearest[] = {
    {0xFF0000, 17, 5.1359},   {0x00FF00, 66, 13.2273}, {0x0000FF, 40, 11.9522}, {0xFFFFFF, 1, 4.3618},
    {0x000000, 117, 18.1016}, {0x808080, 114, 3.0485}, {0xFFA500, 12, 6.5408},  {0x8B4513, 97, 7.3545},
    {0x40E0D0, 60, 11.4309},  {0xFFC0CB, 83, 12.3618}, {0x6A5ACD, 38, 7.8935},  {0x556B2F, 76, 9.7369},
    {0xC0C0C0, 112, 4.2957},  {0xFFD700, 93, 6.1720},  {0x800000, 21, 15.9294}, {0x2E8B57, 68, 8.9961},
};

TEST(NearestPencil, AgreesWithAnIndependentComputation)
{
    for (const NearestCase& c : kNearest) {
        SCOPED_TRACE(testing::Message() << "#" << std::hex << c.rgb);
        const TLab lab = LabOf(FromHex(c.rgb));
        const TPencilMatch plain = NearestPencilPlain(lab);
        EXPECT_EQ(plain.entry, c.entry);
        EXPECT_NEAR(plain.deltaE, c.deltaE, 0.03);
        EXPECT_EQ(NearestPencil(lab), plain);
        const std::vector<TPencilMatch> five = NearestPencils(lab, 5);
        ASSERT_EQ(five.size(), 5u);
        EXPECT_EQ(five.front(), plain);
    }
}

// No two pencils of the range share a colour, so a pencil's own colour has one answer.
TEST(NearestPencil, OfAPencilsOwnColourIsThatPencilAtNoDifference)
{
    for (int entry = 1; entry <= kPencilCount; ++entry) {
        SCOPED_TRACE(entry);
        for (int other = 1; other < entry; ++other)
            ASSERT_NE(PencilColor(other), PencilColor(entry)) << other;
        const TPencilMatch match = NearestPencil(PencilLabs()[std::size_t(entry - 1)]);
        EXPECT_EQ(match.deltaE, 0.0);
        EXPECT_EQ(match.entry, entry);
    }
}

TEST(NearestPencils, AreTheKSmallestDifferencesInOrder)
{
    std::mt19937 random(3);
    for (int trial = 0; trial < 200; ++trial) {
        const TLab lab = LabOf(TColor(random() & 0xFFFFFF));
        const int k = 1 + trial % 7;
        const std::vector<TPencilMatch> nearest = NearestPencils(lab, k);
        ASSERT_EQ(int(nearest.size()), k);
        std::vector<bool> listed(kPencilCount + 1);
        for (std::size_t i = 0; i < nearest.size(); ++i) {
            EXPECT_DOUBLE_EQ(nearest[i].deltaE, DeltaE2000(lab, PencilLabs()[std::size_t(nearest[i].entry - 1)]));
            if (i > 0) {
                EXPECT_TRUE(nearest[i - 1].deltaE < nearest[i].deltaE ||
                            (nearest[i - 1].deltaE == nearest[i].deltaE && nearest[i - 1].entry < nearest[i].entry));
            }
            listed[std::size_t(nearest[i].entry)] = true;
        }
        for (int entry = 1; entry <= kPencilCount; ++entry) {
            if (!listed[std::size_t(entry)]) {
                EXPECT_GE(DeltaE2000(lab, PencilLabs()[std::size_t(entry - 1)]), nearest.back().deltaE) << entry;
            }
        }
    }
    EXPECT_TRUE(NearestPencils(LabOf(0), 0).empty());
    EXPECT_EQ(NearestPencils(LabOf(0), 500).size(), std::size_t(kPencilCount));
}

// The quick search must give the plain search's pencil and difference, its tie rule included,
// whatever the hint: random colours, colours a step away from a pencil, and exact pencil colours
// (a difference of zero).
TEST(NearestPencil, GivesThePlainSearchsAnswerForAnyColourAndHint)
{
    std::mt19937 random(17);
    std::uniform_int_distribution<int> entry(1, kPencilCount), hint(-2, kPencilCount + 2), step(-3, 3);
    for (int i = 0; i < 30000; ++i) {
        TColor colour = TColor(random() & 0xFFFFFF);
        if (i % 3 == 1) {
            const TColor p = PencilColor(entry(random));
            const auto channel = [&](int shift) {
                return std::clamp(((p >> shift) & 0xFF) + step(random), 0, 255) << shift;
            };
            colour = channel(0) | channel(8) | channel(16);
        } else if (i % 3 == 2) {
            colour = PencilColor(entry(random));
        }
        const TLab lab = LabOf(colour);
        const int h = hint(random);
        ASSERT_EQ(NearestPencil(lab, h), NearestPencilPlain(lab)) << std::hex << colour << std::dec << " hint " << h;
    }
}

// A set of pencils drawn at random, about `share` of the range in it.
TPencilSet RandomSet(std::mt19937& random, double share)
{
    std::bernoulli_distribution in(share);
    TPencilSet set;
    for (std::size_t bit = 0; bit < set.size(); ++bit)
        set.set(bit, in(random));
    return set;
}

// The artist's own box: every search answers from the set alone, the quick one as the plain
// one, and an empty box gives no pencil.
TEST(NearestPencil, AnswersFromASetOfPencilsOnly)
{
    std::mt19937 random(25);
    std::uniform_int_distribution<int> hint(0, kPencilCount);
    TPencilSet one;
    one.set(42);
    const double shares[] = {0.02, 0.3, 0.7, 0.97};
    for (int i = 0; i < 4000; ++i) {
        const TPencilSet set = i % 500 == 0 ? one : RandomSet(random, shares[i % 4]);
        const TLab lab = LabOf(TColor(random() & 0xFFFFFF));
        const int h = hint(random);
        const TPencilMatch plain = NearestPencilPlain(lab, set);
        if (set.none()) {
            EXPECT_EQ(plain.entry, 0);
            EXPECT_EQ(NearestPencil(lab, h, set).entry, 0);
            continue;
        }
        ASSERT_TRUE(Holds(set, plain.entry));
        // No pencil of the set is nearer.
        for (int entry : EntriesOf(set)) {
            ASSERT_LE(plain.deltaE, DeltaE2000(lab, PencilLabs()[std::size_t(entry - 1)]));
        }
        ASSERT_EQ(NearestPencil(lab, h, set), plain) << "case " << i << " hint " << h;
        const std::vector<TPencilMatch> three = NearestPencils(lab, 3, set);
        ASSERT_EQ(three.size(), std::min<std::size_t>(3, set.count()));
        EXPECT_EQ(three.front(), plain);
        for (const TPencilMatch& match : three)
            EXPECT_TRUE(Holds(set, match.entry));
    }
    const TLab grey = LabOf(0x808080);
    EXPECT_EQ(NearestPencil(grey, 0, TPencilSet()).entry, 0);
    EXPECT_EQ(NearestPencil(grey, 0, one).entry, 43);
    EXPECT_TRUE(NearestPencils(grey, 5, TPencilSet()).empty());
}

}  // namespace
