#include "controls/StepAxis.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <limits>

namespace gradient {

namespace {

constexpr int kMantissaBits = 53;
constexpr int kDroppedBits = 64 - kMantissaBits;
constexpr std::uint64_t kDroppedMask = (std::uint64_t(1) << kDroppedBits) - 1;
constexpr std::uint64_t kDroppedHalf = std::uint64_t(1) << (kDroppedBits - 1);

// The quotient's first 64 significant bits, the next bit and whether anything follows.
struct TLeadingBits {
    std::uint64_t top64;
    bool guard;
    bool sticky;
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
    const bool up = bits.guard && (bits.sticky || (bits.top64 & 1) != 0);
    if (up && bits.top64 == std::numeric_limits<std::uint64_t>::max())
        return false;  // carried into a power of two, which a double holds exactly: above
    const std::uint64_t extended = bits.top64 + (up ? 1 : 0);
    const bool extendedBelow = !up && (bits.guard || bits.sticky);

    // Second rounding, to the double's 53 bits. A change here outweighs the first rounding's.
    const std::uint64_t dropped = extended & kDroppedMask;
    const bool odd = ((extended >> kDroppedBits) & 1) != 0;
    if (dropped == 0)
        return extendedBelow;
    return dropped < kDroppedHalf || (dropped == kDroppedHalf && !odd);
}

TStepAxis::TStepAxis(int size, int divisor)
    : size_(size), divisor_(divisor), roundedDown_(ExtendedQuotientRoundsDown(size, divisor))
{}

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
    if (size_ == 0) {
        std::fill(positions.begin(), positions.end(), 0);
        return;
    }
    const int quotient = size_ / divisor_;
    const int remainder = size_ % divisor_;
    int whole = 0;
    int fraction = 0;  // in units of 1 / divisor
    for (std::size_t k = 0; k < positions.size(); ++k) {
        positions[k] = fraction == 0 && roundedDown_ && k != 0 ? whole - 1 : whole;
        // Written for conditional moves: the carries follow no pattern a branch could learn.
        const int reduced = fraction + remainder - divisor_;
        const bool carry = reduced >= 0;
        fraction = carry ? reduced : fraction + remainder;
        whole += carry ? quotient + 1 : quotient;
    }
}

}  // namespace gradient
