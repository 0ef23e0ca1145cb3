/*
 * Shuffles all catalogue entries by the seed, then walks through them and keeps an entry only if
 * its coarse histogram bin is still free. When the bins run out before k is reached, the result is
 * shorter than k.
 */
#include "tests/support/PicturePencils.h"

#include "catalogue/Data.h"
#include "colour/PictureHistogram.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>

std::vector<int> DistinctPencils(int k, unsigned seed)
{
    std::vector<int> entries(kPencilCount);
    std::iota(entries.begin(), entries.end(), 1);
    std::shuffle(entries.begin(), entries.end(), std::mt19937(seed));
    std::vector<int> chosen;
    std::vector<std::uint32_t> keys;
    for (const int entry : entries) {
        // For example, 0x00123456 has red 0x56 and blue 0x12, and becomes the pixel 0xFF563412.
        const std::uint32_t colour = std::uint32_t(PencilColor(entry));
        // 0xAARRGGBB from the table's 0x00BBGGRR.
        const std::uint32_t pixel = 0xFF000000u | (colour & 0xFF) << 16 | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
        const std::uint32_t key = BinKey(pixel, kCoarseBinBits);
        if (int(chosen.size()) < k && std::find(keys.begin(), keys.end(), key) == keys.end()) {
            chosen.push_back(entry);
            keys.push_back(key);
        }
    }
    return chosen;
}
