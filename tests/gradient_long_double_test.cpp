// The integer step positions against the computation they stand for, done literally in an
// extended-precision long double, where the compiler has one.

#include "controls/GradientGeometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace gradient {
namespace {

constexpr int kLargestSize = 4096;
constexpr int kLargestCount = 255;
constexpr bool kExtendedLongDouble = std::numeric_limits<long double>::digits == 64;

// The step as the original arithmetic stores it.
double ExtendedStep(int size, int divisor)
{
    return static_cast<double>(static_cast<long double>(size) / static_cast<long double>(divisor));
}

// x == T(k * step) for a non-negative product, checked without a float-to-integer conversion.
bool IsTruncatedProduct(int x, int k, double step)
{
    const long double product = static_cast<long double>(k) * step;  // exact: 62 bits at most
    return static_cast<long double>(x) <= product && product < static_cast<long double>(x) + 1;
}

// The largest k a paint asks for with this divisor: n + 1 for n + 1 = divisor, n + 1 for
// 2n + 2 = divisor. An even divisor up to 256 serves both, with the larger range.
int LargestK(int divisor)
{
    if (divisor <= kLargestCount + 1)
        return divisor;
    return divisor % 2 == 0 ? divisor / 2 : -1;
}

TEST(StepAxisLongDouble, MatchesExtendedPrecisionForAllPanelSizesAndCounts)
{
    if (!kExtendedLongDouble)
        GTEST_SKIP() << "long double has no 64-bit mantissa here";
    int mismatches = 0;
    std::vector<int> positions;
    for (int divisor = 2; divisor <= 2 * kLargestCount + 2; ++divisor) {
        const int last = LargestK(divisor);
        if (last < 0)
            continue;
        for (int size = 0; size <= kLargestSize; ++size) {
            const double step = ExtendedStep(size, divisor);
            const TStepAxis axis(size, divisor);
            positions.resize(std::size_t(last) + 1);
            axis.Positions(positions);
            for (int k = 0; k <= last; ++k) {
                if (!IsTruncatedProduct(positions[std::size_t(k)], k, step) && ++mismatches <= 10)
                    ADD_FAILURE() << size << " / " << divisor << " * " << k << ": " << positions[std::size_t(k)];
            }
            // Single positions use the division instead; the last one is the hardest.
            if (!IsTruncatedProduct(axis.At(last), last, step) && ++mismatches <= 10)
                ADD_FAILURE() << size << " / " << divisor << " * " << last << " (single)";
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace gradient
