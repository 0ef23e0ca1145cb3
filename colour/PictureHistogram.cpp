/*
 * Sums the pixels' channels, weighted by alpha, into fine bins, each thread filling a table of its
 * own. The tables are then added into the first, made coarser if too many bins are in use, and
 * reduced to mean colours and shares. The key layout of BinKey is shared by the counting, the
 * coarsening and the final binOf table, so they must change together.
 */
#include "colour/PictureHistogram.h"

#include <algorithm>
#include <thread>

namespace {

// Weight is a sum of alphas, not a count of pixels. An opaque white pixel adds 255 * 255 = 65025
// to each channel, so 32 bits would overflow after some 66,000 of them.
struct TSums {
    std::uint64_t weight = 0;
    std::uint64_t red = 0, green = 0, blue = 0;

    void Add(const TSums& other)
    {
        weight += other.weight;
        red += other.red;
        green += other.green;
        blue += other.blue;
    }
};

constexpr std::size_t KeysOf(int bits) { return std::size_t(1) << (3 * bits); }

// Below this a thread costs more than it saves.
constexpr std::size_t kLeastPixelsAThread = std::size_t(1) << 20;
// Each part's sums take a megabyte; adding up is bound by memory well before this many threads.
constexpr std::size_t kMostParts = 8;

// Rounds the mean to the nearest; weight must not be 0. Opaque reds 10 and 11 sum to 5355 with
// weight 510, and (5355 + 255) / 510 gives 11.
std::uint32_t Channel(std::uint64_t sum, std::uint64_t weight) { return std::uint32_t((sum + weight / 2) / weight); }

void Add(std::span<const std::uint32_t> pixels, std::vector<TSums>& sums)
{
    for (const std::uint32_t pixel : pixels) {
        TSums& bin = sums[BinKey(pixel, kFineBinBits)];
        const std::uint64_t alpha = pixel >> 24;
        bin.weight += alpha;
        bin.red += alpha * ((pixel >> 16) & 0xFF);
        bin.green += alpha * ((pixel >> 8) & 0xFF);
        bin.blue += alpha * (pixel & 0xFF);
    }
}

// The same pixels in bins of one bit less a channel.
std::vector<TSums> Coarser(const std::vector<TSums>& fine, int fineBits)
{
    const int bits = fineBits - 1;
    const std::uint32_t mask = (1u << fineBits) - 1;
    std::vector<TSums> coarse(KeysOf(bits));
    for (std::uint32_t key = 0; key < fine.size(); ++key) {
        const std::uint32_t red = key >> (2 * fineBits), green = (key >> fineBits) & mask, blue = key & mask;
        // Dropping a channel's lowest bit gives the key BinKey would give at one bit less: red 13
        // goes to 6. Since sums are merged rather than means, nothing is lost to rounding.
        coarse[(red >> 1) << (2 * bits) | (green >> 1) << bits | (blue >> 1)].Add(fine[key]);
    }
    return coarse;
}

}  // namespace

TColourHistogram HistogramOf(std::span<const std::uint32_t> pixels)
{
    // A share of the pixels for every processor (up to kMostParts), each into sums of its own,
    // added up after.
    const std::size_t parts =
        std::clamp<std::size_t>(std::min<std::size_t>(std::thread::hardware_concurrency(), kMostParts), 1,
                                pixels.size() / kLeastPixelsAThread + 1);
    std::vector<std::vector<TSums>> partSums(parts, std::vector<TSums>(KeysOf(kFineBinBits)));
    {
        // The helpers join at the end of this block, so every table is complete before the adding
        // up below.
        std::vector<std::jthread> helpers;
        // Rounded up, so the last part may be shorter; the clamps in part keep it within the
        // pixels.
        const std::size_t share = (pixels.size() + parts - 1) / parts;
        const auto part = [&](std::size_t index) {
            const std::size_t begin = std::min(pixels.size(), index * share);
            return pixels.subspan(begin, std::min(share, pixels.size() - begin));
        };
        for (std::size_t index = 1; index < parts; ++index)
            helpers.emplace_back([&, index] { Add(part(index), partSums[index]); });
        Add(part(0), partSums[0]);
    }
    std::vector<TSums>& sums = partSums[0];
    for (std::size_t part = 1; part < parts; ++part)
        for (std::size_t key = 0; key < sums.size(); ++key)
            sums[key].Add(partSums[part][key]);
    TColourHistogram histogram;
    // Four bits a channel make 4096 keys, so one coarsening is enough to come within kMostBins.
    if (std::ranges::count_if(sums, [](const TSums& bin) { return bin.weight > 0; }) > std::ptrdiff_t(kMostBins)) {
        sums = Coarser(sums, kFineBinBits);
        histogram.bits = kCoarseBinBits;
    }
    std::uint64_t total = 0;
    for (const TSums& bin : sums)
        total += bin.weight;
    // Filled before the early return, so that a wholly transparent picture still has -1 for every
    // key.
    histogram.binOf.assign(sums.size(), -1);
    if (total == 0)
        return histogram;
    for (std::size_t key = 0; key < sums.size(); ++key) {
        const TSums& bin = sums[key];
        if (bin.weight == 0)
            continue;
        histogram.binOf[key] = std::int32_t(histogram.bins.size());
        // TColor holds red in its low byte, the reverse of the pixel word.
        const TColor colour = TColor(Channel(bin.red, bin.weight) | Channel(bin.green, bin.weight) << 8 |
                                     Channel(bin.blue, bin.weight) << 16);
        histogram.bins.push_back({colour, double(bin.weight) / double(total)});
    }
    return histogram;
}
