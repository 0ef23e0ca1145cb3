// The pencils between the window's pair: the panel's band colours, each band's nearest pencil,
// runs merged, and the quick search against the plain one.

#include "colour/PencilLab.h"
#include "controls/BandMap.h"
#include "pencil_tools/PencilColours.h"
#include "pencil_tools/PencilsBetween.h"
#include "platform/SysUtils.h"

#include <gtest/gtest.h>
#include <random>
#include <unordered_map>

namespace {

TEST(PencilsBetween, UseTheBandColoursThePanelPaints)
{
    const TGradient gradients[] = {
        {PencilColor(68), PencilColor(47), 255, LeftToRight},
        {PencilColor(68), PencilColor(47), 255, BottomToTop},  // starts with ColorTo
        {PencilColor(5), PencilColor(117), 17, EllipticIn},
        {0x102030, 0xF0E0D0, 1, CenterToEdges},
    };
    for (const TGradient& g : gradients) {
        SCOPED_TRACE(testing::Message() << int(g.Direction) << " count " << int(g.Count));
        const std::vector<TColor> bands = PanelBandColours(g);
        ASSERT_EQ(bands.size(), std::size_t(g.Count));
        const gradient::TColourTable painted = gradient::ColourTable(g);
        for (std::size_t i = 0; i < bands.size(); ++i)
            EXPECT_EQ(ToPixel(bands[i]), painted[i]) << "band " << i;
    }
}

TEST(PencilsBetween, RunFromTheStartPencilToTheEndPencilInBandOrder)
{
    // Two different pencils, each its own nearest: the first band is the start pencil at 0, the
    // last the end pencil at 0.
    const int left = 68, right = 47;
    for (const TDirection direction : {LeftToRight, BottomToTop}) {
        SCOPED_TRACE(int(direction));
        const bool swapped = direction == BottomToTop;
        const std::vector<TPencilRun> runs = PencilsBetween({PencilColor(left), PencilColor(right), 255, direction});
        ASSERT_GE(runs.size(), 2u);
        EXPECT_EQ(runs.front().entry, swapped ? right : left);
        EXPECT_EQ(runs.front().firstBand, 0);
        EXPECT_EQ(runs.back().entry, swapped ? left : right);
        EXPECT_EQ(runs.back().lastBand, 254);
        for (std::size_t i = 1; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].firstBand, runs[i - 1].lastBand + 1);
            EXPECT_NE(runs[i].entry, runs[i - 1].entry) << "neighbouring runs of one pencil are merged";
        }
    }
    // One pencil at both ends: one run over every band, difference 0.
    EXPECT_EQ(PencilsBetween({PencilColor(30), PencilColor(30), 40, LeftToRight}),
              (std::vector<TPencilRun>{{30, 0, 39, 0.0}}));
    // Two bands: the two pencils themselves.
    EXPECT_EQ(PencilsBetween({PencilColor(3), PencilColor(90), 2, LeftToRight}),
              (std::vector<TPencilRun>{{3, 0, 0, 0.0}, {90, 1, 1, 0.0}}));
    EXPECT_TRUE(PencilsBetween({PencilColor(3), PencilColor(90), 0, LeftToRight}).empty());
}

// The table's one reader gives what the run time's text-to-integer makes of the colour text.
TEST(PencilsBetween, ReadThePencilColoursAsTheRunTimeDoes)
{
    for (int entry = 1; entry <= kPencilCount; ++entry)
        EXPECT_EQ(PencilColor(entry), StrToInt(QString::fromLatin1(PencilTable[entry].ColorCode))) << entry;
}

// Every band against every pencil with the library's difference, written out here: the plain
// answer of a colour is kept once worked out (it depends on the colour only), and runs are
// merged by this test's own loop.
class PlainReference {
public:
    std::vector<TPencilRun> Runs(const std::vector<TColor>& bands)
    {
        std::vector<TPencilRun> runs;
        for (int band = 0; band < int(bands.size()); ++band) {
            const TPencilMatch m = Nearest(bands[std::size_t(band)]);
            if (!runs.empty() && runs.back().entry == m.entry) {
                runs.back().lastBand = band;
                runs.back().maxDeltaE = std::max(runs.back().maxDeltaE, m.deltaE);
            } else {
                runs.push_back({m.entry, band, band, m.deltaE});
            }
        }
        return runs;
    }

private:
    TPencilMatch Nearest(TColor colour)
    {
        const auto [it, added] = known_.try_emplace(colour);
        if (added)
            it->second = NearestPencilPlain(LabOf(colour));
        return it->second;
    }

    std::unordered_map<TColor, TPencilMatch> known_;
};

TEST(PencilsBetween, GiveThePlainSearchsRunsForRandomPairsAndCounts)
{
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> entry(1, kPencilCount), count(1, 255), direction(0, kDirectionCount - 1);
    PlainReference plain;
    for (int i = 0; i < 10000; ++i) {
        // Mostly pencil pairs, as the window shows; every fourth pair two arbitrary colours.
        const bool pencils = i % 4 != 3;
        const TGradient g{pencils ? PencilColor(entry(random)) : TColor(random() & 0xFFFFFF),
                          pencils ? PencilColor(entry(random)) : TColor(random() & 0xFFFFFF),
                          TCountOfColor(count(random)), TDirection(direction(random))};
        const std::vector<TPencilRun> quick = PencilsBetween(g);
        ASSERT_EQ(quick, plain.Runs(PanelBandColours(g)))
            << "case " << i << ": " << std::hex << g.ColorFrom << " -> " << g.ColorTo << std::dec << ", "
            << int(g.Count) << " bands, direction " << int(g.Direction);
    }
}

// The differences worked out once for the plan and the list: each band's row is the library's
// difference to each pencil of the set, repeated colours and the rows shared over the cores
// included, and the band-by-band list read from them is the plain search's.
TEST(PencilsBetween, BandCostsAreEachBandsDifferenceToEachPencilOfTheSet)
{
    std::mt19937 random(31);
    std::bernoulli_distribution owned(0.6);
    const TGradient gradients[] = {
        {PencilColor(11), PencilColor(38), 255, LeftToRight},  // many repeated colours
        {0x000000, 0xFFFFFF, 255, BottomToTop},                // none repeated
        {PencilColor(5), PencilColor(117), 17, EllipticIn},
        {0x102030, 0x102030, 40, CenterToEdges},  // one colour
        {PencilColor(3), PencilColor(90), 1, LeftToRight},
    };
    for (const TGradient& g : gradients) {
        SCOPED_TRACE(testing::Message() << std::hex << g.ColorFrom << " -> " << g.ColorTo << std::dec);
        TPencilSet set;
        for (std::size_t bit = 0; bit < set.size(); ++bit)
            set.set(bit, owned(random));
        const std::vector<TColor> bands = PanelBandColours(g);
        const TBandCosts costs = BandCostsOf(bands, set);
        ASSERT_EQ(costs.entries, EntriesOf(set));
        ASSERT_EQ(costs.BandCount(), int(bands.size()));
        for (int band = 0; band < costs.BandCount(); ++band)
            for (std::size_t p = 0; p < costs.entries.size(); ++p)
                ASSERT_EQ(costs.At(band, int(p)),
                          DeltaE2000(LabOf(bands[std::size_t(band)]), PencilLabs()[std::size_t(costs.entries[p] - 1)]))
                    << "band " << band << " pencil " << costs.entries[p];
        EXPECT_EQ(PencilRuns(costs), PencilRunsPlain(bands, set));
        EXPECT_EQ(PencilsBetween(g, set), PencilRunsPlain(bands, set));
    }
    EXPECT_TRUE(BandCostsOf(PanelBandColours(gradients[0]), TPencilSet()).entries.empty());
    EXPECT_TRUE(PencilsBetween(gradients[0], TPencilSet()).empty());
}

}  // namespace
