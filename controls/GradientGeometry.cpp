#include "GradientGeometry.h"

#include "MulDiv.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <limits>

namespace {

// Which divisor a direction uses on an axis: none, n + 1 or 2n + 2.
enum class TDivisor : std::uint8_t { Unused, Bands, HalfBands };

struct TStepRule {
    TDivisor X;
    TDivisor Y;
};

using enum TDivisor;
constexpr std::array<TStepRule, kDirectionCount> kStepRules = {{
    {Unused, Bands},               // TopToBottom
    {Unused, Bands},               // BottomToTop
    {Bands, Unused},               // LeftToRight
    {Bands, Unused},               // RightToLeft
    {HalfBands, HalfBands},      // EdgesToCenter
    {HalfBands, HalfBands},      // CenterToEdges
    {Unused, HalfBands},           // HCenterToEdges
    {Unused, HalfBands},           // EdgesToHCenter
    {HalfBands, Unused},           // VCenterToEdges
    {HalfBands, Unused},           // EdgesToVCenter
    {Bands, Bands},              // TopLeft
    {Bands, Bands},              // BottomLeft
    {Bands, Bands},              // TopRight
    {Bands, Bands},              // BottomRight
    {HalfBands, HalfBands},      // EllipticIn
    {HalfBands, HalfBands},      // EllipticOut
}};

constexpr std::array<bool, kDirectionCount> kStartsWithColorTo = {
    false, true, false, true, false, true, true, false,
    true, false, true, true, true, true, false, true,
};

TStepAxis MakeAxis(TDivisor divisor, int size, int count)
{
    switch (divisor) {
    case Bands: return TStepAxis(size, count + 1);
    case HalfBands: return TStepAxis(size, 2 * count + 2);
    case Unused: break;
    }
    return {};
}

// One channel of the band colours: start + MulDiv(i, difference, count - 1) for i = 0, 1, ...
// MulDiv rounds the magnitude half up, so this tracks i * |difference| + (count - 1) / 2 as a
// quotient and remainder of count - 1.
class TChannelRamp {
public:
    TChannelRamp(int start, int end, int count)
        : start_(start), sign_(end < start ? -1 : 1), divisor_(count - 1)
    {
        const int magnitude = sign_ * (end - start);
        stepWhole_ = magnitude / divisor_;
        stepFraction_ = magnitude % divisor_;
    }

    int Next()
    {
        const int value = (start_ + sign_ * whole_) & 0xFF;
        // A mask, not a branch: the carries follow no pattern a branch predictor could learn.
        fraction_ += stepFraction_;
        const int carry = -int(fraction_ >= divisor_);
        fraction_ -= divisor_ & carry;
        whole_ += stepWhole_ - carry;
        return value;
    }

private:
    int start_;
    int sign_;
    int divisor_;
    int stepWhole_ = 0;
    int stepFraction_ = 0;
    int whole_ = 0;
    int fraction_ = divisor_ / 2;  // the rounding half
};

constexpr int kMantissaBits = 53;
constexpr int kDroppedBits = 64 - kMantissaBits;
constexpr std::uint64_t kDroppedMask = (std::uint64_t(1) << kDroppedBits) - 1;
constexpr std::uint64_t kDroppedHalf = std::uint64_t(1) << (kDroppedBits - 1);

// The quotient's first 64 significant bits, the next bit and whether anything follows.
struct TLeadingBits {
    std::uint64_t Top64;
    bool Guard;
    bool Sticky;
};

// Long division in 32-bit digits: the integer part (below 2^31) and three fraction digits give
// at least 65 significant bits, since the quotient is at least 2^-31.
TLeadingBits QuotientBits(std::uint64_t size, std::uint64_t divisor)
{
    std::uint64_t rest = size % divisor;
    std::array<std::uint64_t, 3> digits{};
    for (auto& digit : digits) {
        digit = (rest << 32) / divisor;
        rest = (rest << 32) % divisor;
    }
    const std::uint64_t high = ((size / divisor) << 32) | digits[0];
    const std::uint64_t low = (digits[1] << 32) | digits[2];
    const int lead = std::bit_width(high) - 1;  // 0..62
    return {(high << (63 - lead)) | (low >> (lead + 1)), ((low >> lead) & 1) != 0,
            (low & ((std::uint64_t(1) << lead) - 1)) != 0 || rest != 0};
}

}  // namespace

bool ExtendedQuotientRoundsDown(int size, int divisor)
{
    assert(size >= 0 && divisor >= 1);
    if (size == 0)
        return false;
    const TLeadingBits bits = QuotientBits(std::uint64_t(size), std::uint64_t(divisor));

    // First rounding, to the 64-bit mantissa of the extended format.
    const bool up = bits.Guard && (bits.Sticky || (bits.Top64 & 1) != 0);
    if (up && bits.Top64 == std::numeric_limits<std::uint64_t>::max())
        return false;  // carried into a power of two, which a double holds exactly: above
    const std::uint64_t extended = bits.Top64 + (up ? 1 : 0);
    const bool extendedBelow = !up && (bits.Guard || bits.Sticky);

    // Second rounding, to the double's 53 bits. A change here outweighs the first rounding's.
    const std::uint64_t dropped = extended & kDroppedMask;
    const bool odd = ((extended >> kDroppedBits) & 1) != 0;
    if (dropped == 0)
        return extendedBelow;
    return dropped < kDroppedHalf || (dropped == kDroppedHalf && !odd);
}

TStepAxis::TStepAxis(int size, int divisor)
    : size_(size), divisor_(divisor), roundedDown_(ExtendedQuotientRoundsDown(size, divisor))
{
}

// k * step differs from k * size / divisor by far less than 1 / divisor, so it truncates to the
// exact quotient's integer part, except at an exact multiple with a step rounded down.
int TStepAxis::At(int k) const
{
    if (k < 0)
        return -At(-k);
    const std::int64_t product = std::int64_t(k) * size_;
    const auto whole = int(product / divisor_);
    const bool exact = product % divisor_ == 0;
    return exact && roundedDown_ && k != 0 ? whole - 1 : whole;
}

void TStepAxis::Positions(std::span<int> positions) const
{
    const int quotient = size_ / divisor_;
    const int remainder = size_ % divisor_;
    int whole = 0;
    int fraction = 0;  // in units of 1 / divisor
    for (std::size_t k = 0; k < positions.size(); ++k) {
        positions[k] = fraction == 0 && roundedDown_ && k != 0 ? whole - 1 : whole;
        fraction += remainder;
        const int carry = -int(fraction >= divisor_);  // a mask: see TChannelRamp
        fraction -= divisor_ & carry;
        whole += quotient - carry;
    }
}

TGradientSteps StepsFor(TDirection direction, int width, int height, int count)
{
    const auto index = std::size_t(direction);
    if (index >= kStepRules.size())
        return {};
    const TStepRule rule = kStepRules[index];
    return {MakeAxis(rule.X, width, count), MakeAxis(rule.Y, height, count)};
}

bool StartsWithColorTo(TDirection direction)
{
    const auto index = std::size_t(direction);
    return index < kStartsWithColorTo.size() && kStartsWithColorTo[index];
}

TGradientEnds EndsFor(TDirection direction, TColor colorFrom, TColor colorTo)
{
    if (StartsWithColorTo(direction))
        return {colorTo, colorFrom};
    return {colorFrom, colorTo};
}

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
    if (count <= 1) {
        std::fill(colors.begin(), colors.end(), ends.Start);
        return;
    }
    TChannelRamp red(GetRValue(ends.Start), GetRValue(ends.End), count);
    TChannelRamp green(GetGValue(ends.Start), GetGValue(ends.End), count);
    TChannelRamp blue(GetBValue(ends.Start), GetBValue(ends.End), count);
    for (TColor& color : colors) {
        const int r = red.Next();
        const int g = green.Next();
        color = RGB(r, g, blue.Next());
    }
}
