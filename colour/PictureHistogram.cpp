#include "colour/PictureHistogram.h"

namespace {

struct TSums {
    std::uint64_t weight = 0;
    std::uint64_t red = 0, green = 0, blue = 0;
};

std::uint32_t Channel(std::uint64_t sum, std::uint64_t weight) { return std::uint32_t((sum + weight / 2) / weight); }

}  // namespace

TColourHistogram HistogramOf(std::span<const std::uint32_t> pixels)
{
    std::vector<TSums> sums(kBinKeys);
    for (const std::uint32_t pixel : pixels) {
        TSums& bin = sums[BinKey(pixel)];
        const std::uint64_t alpha = pixel >> 24;
        bin.weight += alpha;
        bin.red += alpha * ((pixel >> 16) & 0xFF);
        bin.green += alpha * ((pixel >> 8) & 0xFF);
        bin.blue += alpha * (pixel & 0xFF);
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
