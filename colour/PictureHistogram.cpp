#include "colour/PictureHistogram.h"

#include <algorithm>
#include <thread>

namespace {

struct TSums {
    std::uint64_t weight = 0;
    std::uint64_t red = 0, green = 0, blue = 0;
};

// Below this a thread costs more than it saves.
constexpr std::size_t kLeastPixelsAThread = std::size_t(1) << 20;

std::uint32_t Channel(std::uint64_t sum, std::uint64_t weight) { return std::uint32_t((sum + weight / 2) / weight); }

void Add(std::span<const std::uint32_t> pixels, std::vector<TSums>& sums)
{
    for (const std::uint32_t pixel : pixels) {
        TSums& bin = sums[BinKey(pixel)];
        const std::uint64_t alpha = pixel >> 24;
        bin.weight += alpha;
        bin.red += alpha * ((pixel >> 16) & 0xFF);
        bin.green += alpha * ((pixel >> 8) & 0xFF);
        bin.blue += alpha * (pixel & 0xFF);
    }
}

}  // namespace

TColourHistogram HistogramOf(std::span<const std::uint32_t> pixels)
{
    // A share of the pixels for every processor, each into sums of its own, added up after.
    const std::size_t parts =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, pixels.size() / kLeastPixelsAThread + 1);
    std::vector<std::vector<TSums>> partSums(parts, std::vector<TSums>(kBinKeys));
    {
        std::vector<std::jthread> helpers;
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
        for (std::size_t key = 0; key < kBinKeys; ++key) {
            sums[key].weight += partSums[part][key].weight;
            sums[key].red += partSums[part][key].red;
            sums[key].green += partSums[part][key].green;
            sums[key].blue += partSums[part][key].blue;
        }
    std::uint64_t total = 0;
    for (const TSums& bin : sums)
        total += bin.weight;
    TColourHistogram histogram;
    histogram.binOf.assign(kBinKeys, -1);
    if (total == 0)
        return histogram;
    for (std::size_t key = 0; key < kBinKeys; ++key) {
        const TSums& bin = sums[key];
        if (bin.weight == 0)
            continue;
        histogram.binOf[key] = std::int32_t(histogram.bins.size());
        const TColor colour = TColor(Channel(bin.red, bin.weight) | Channel(bin.green, bin.weight) << 8 |
                                     Channel(bin.blue, bin.weight) << 16);
        histogram.bins.push_back({colour, double(bin.weight) / double(total)});
    }
    return histogram;
}
