/*
 * Works on unsigned 64-bit magnitudes and restores the sign last, so halves round alike on both
 * sides: 5 / 2 gives 3 and -5 / 2 gives -3.
 */
#include "platform/MulDiv.h"

#include <cstdint>
#include <limits>

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const std::int64_t product = std::int64_t(a) * b;
    const bool negative = (product < 0) != (c < 0);
    // |a * b| < 2^62 and |c| <= 2^31, so the rounding addition cannot overflow.
    const std::uint64_t magnitude = product < 0 ? 0 - std::uint64_t(product) : std::uint64_t(product);
    const std::uint64_t divisor = c < 0 ? 0 - std::uint64_t(std::int64_t(c)) : std::uint64_t(c);
    const std::uint64_t rounded = (magnitude + divisor / 2) / divisor;  // halves away from zero

    constexpr std::uint64_t kMaxPositive = std::numeric_limits<int>::max();
    // The negative side reaches one further: -2147483648 fits, +2147483648 returns -1.
    if (rounded > kMaxPositive + (negative ? 1 : 0))
        return -1;
    return negative ? int(-std::int64_t(rounded)) : int(rounded);
}
