#include "controls/BandColors.h"

#include "platform/MulDiv.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace gradient {

namespace {

// One channel of the band colours: start + MulDiv(i, end - start, count - 1). MulDiv rounds the
// magnitude half up, so the magnitude is n div d with n = i * |end - start| + (count - 1) div 2
// and d = count - 1. Written n = q d + r, (n + 0.5) / d = q + (r + 0.5) / d stays at least
// 0.5 / d away from the integers around it, while single-precision floats carry n + 0.5
// (below 2^16) exactly and err in (n + 0.5) * (1 / d) by at most 2^-7 / d. So truncating that
// product gives q, and every band is worked out on its own in floats, several at once.
class TChannelRamp {
public:
    TChannelRamp(int start, int end, int count)
        : start_(start), falling_(end < start), magnitude_(float(falling_ ? start - end : end - start)),
          offset_(float((count - 1) / 2) + 0.5f), reciprocal_(1.0f / float(count - 1))
    {}

    int At(int band) const
    {
        const auto quotient = int((float(band) * magnitude_ + offset_) * reciprocal_);
        return (falling_ ? start_ - quotient : start_ + quotient) & 0xFF;
    }

private:
    int start_;
    bool falling_;
    float magnitude_;
    float offset_;
    float reciprocal_;
};

}  // namespace

TColor BandColor(TGradientEnds ends, int band, int count)
{
    if (count <= 1)
        return ends.start;
    const auto channel = [&](int start, int end) { return (start + MulDiv(band, end - start, count - 1)) & 0xFF; };
    return RGB(channel(GetRValue(ends.start), GetRValue(ends.end)), channel(GetGValue(ends.start), GetGValue(ends.end)),
               channel(GetBValue(ends.start), GetBValue(ends.end)));
}

void BandColors(TGradientEnds ends, int count, std::span<TColor> colors)
{
    assert(count <= 255);
    if (count <= 1) {
        std::fill(colors.begin(), colors.end(), ends.start);
        return;
    }
    const TChannelRamp red(GetRValue(ends.start), GetRValue(ends.end), count);
    const TChannelRamp green(GetGValue(ends.start), GetGValue(ends.end), count);
    const TChannelRamp blue(GetBValue(ends.start), GetBValue(ends.end), count);
    // All 256 one-byte band numbers: a fixed trip count, which the compiler vectorises at -O2.
    std::array<TColor, 256> all;
    for (int i = 0; i < int(all.size()); ++i)
        all[std::size_t(i)] = RGB(red.At(i), green.At(i), blue.At(i));
    std::copy_n(all.begin(), std::min(colors.size(), all.size()), colors.begin());
}

}  // namespace gradient
