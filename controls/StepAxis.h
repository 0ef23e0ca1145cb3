#pragma once
// A step along one axis: size / divisor, formed at extended precision (64-bit mantissa) and
// stored as a double; a position is k * step truncated toward zero. Done exactly in integers,
// so the positions do not depend on the width of the compiler's long double.

#include <span>

namespace gradient {

class TStepAxis {
public:
    TStepAxis() = default;             // an axis the direction does not step along: every position is 0
    TStepAxis(int size, int divisor);  // size >= 0, divisor >= 1

    // T(k * step), for any k whose position fits in an int.
    int At(int k) const;
    // At(0) .. At(positions.size() - 1), without a division per position.
    void Positions(std::span<int> positions) const;

private:
    int size_ = 0;
    int divisor_ = 1;
    // The stored double lies below size / divisor, so exact multiples of the quotient
    // truncate to the integer below.
    bool roundedDown_ = false;
};

// Whether size / divisor, rounded first to a 64-bit and then to a 53-bit mantissa (nearest,
// ties to even, both times), ends up below the exact quotient.
bool ExtendedQuotientRoundsDown(int size, int divisor);

}  // namespace gradient
