#include "BandColors.h"

#include "MulDiv.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace {

// One channel of the band colours: start + MulDiv(i, end - start, count - 1). MulDiv rounds the
// magnitude half up, so the magnitude is (i * |end - start| + (count - 1) / 2) / (count - 1).
// That numerator stays below 2^16 and the divisor below 2^8, where multiplying by the rounded
// up reciprocal 2^32 / divisor and dropping 32 bits divides exactly: the excess is below 2^-16
// and a quotient's fraction is at most 1 - 1/254.
class TChannelRamp {
public:
    TChannelRamp(int start, int end, int count)
        : start_(start), sign_(end < start ? -1 : 1), magnitude_(std::uint32_t(sign_ * (end - start))),
          half_(std::uint32_t(count - 1) / 2),
          reciprocal_(((std::uint64_t(1) << 32) + std::uint64_t(count - 2)) / std::uint64_t(count - 1))
    {}

    int At(int band) const
    {
        const std::uint64_t numerator = std::uint32_t(band) * magnitude_ + half_;
        const auto quotient = int((numerator * reciprocal_) >> 32);
        return (start_ + sign_ * quotient) & 0xFF;
    }

private:
    int start_;
    int sign_;
    std::uint32_t magnitude_;
    std::uint32_t half_;
    std::uint64_t reciprocal_;
};

}  // namespace

TColor BandColor(TGradientEnds ends, int band, int count)
{
    if (count <= 1)
        return ends.Start;
    const auto channel = [&](int start, int end) {
        return (start + MulDiv(band, end - start, count - 1)) & 0xFF;
    };
    return RGB(channel(GetRValue(ends.Start), GetRValue(ends.End)),
               channel(GetGValue(ends.Start), GetGValue(ends.End)),
               channel(GetBValue(ends.Start), GetBValue(ends.End)));
}

void BandColors(TGradientEnds ends, int count, std::span<TColor> colors)
{
    assert(count <= 255);
    if (count <= 1) {
        std::fill(colors.begin(), colors.end(), ends.Start);
        return;
    }
    const TChannelRamp red(GetRValue(ends.Start), GetRValue(ends.End), count);
    const TChannelRamp green(GetGValue(ends.Start), GetGValue(ends.End), count);
    const TChannelRamp blue(GetBValue(ends.Start), GetBValue(ends.End), count);
    for (std::size_t i = 0; i < colors.size(); ++i)
        colors[i] = RGB(red.At(int(i)), green.At(int(i)), blue.At(int(i)));
}
