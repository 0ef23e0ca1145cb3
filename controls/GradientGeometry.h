#pragma once
// The gradient's geometry and band colours as plain functions of size, count, direction and
// colours. No widget, no image: the painters and the tests share these.

#include "Colors.h"
#include "GradientTypes.h"

#include <span>

// A step along one axis: size / divisor, formed at extended precision (64-bit mantissa) and
// stored as a double; a position is k * step truncated toward zero. Done exactly in integers,
// so the positions do not depend on the width of the compiler's long double.
class TStepAxis {
public:
    TStepAxis() = default;  // an axis the direction does not step along: every position is 0
    TStepAxis(int size, int divisor);  // size >= 0, divisor >= 1

    // T(k * step), for any k whose position fits in an int.
    int At(int k) const;
    // At(0) .. At(positions.size() - 1), without a division per position.
    void Positions(std::span<int> positions) const;

    // The stored double lies below size / divisor, so exact multiples of the quotient
    // truncate to the integer below.
    bool RoundedDown() const { return roundedDown_; }

private:
    int size_ = 0;
    int divisor_ = 1;
    bool roundedDown_ = false;
};

// Whether size / divisor, rounded first to a 64-bit and then to a 53-bit mantissa (nearest,
// ties to even, both times), ends up below the exact quotient.
bool ExtendedQuotientRoundsDown(int size, int divisor);

struct TGradientSteps {
    TStepAxis X;
    TStepAxis Y;
};

// The steps the direction uses; a direction above 15 uses none.
TGradientSteps StepsFor(TDirection direction, int width, int height, int count);

// The middle line of a size: size / 2.0 truncated.
constexpr int MiddleLine(int size) { return size / 2; }

struct TGradientEnds {
    TColor Start;
    TColor End;
};

// Which of the two colours the first band takes: ColorTo for 1, 3, 5, 6, 8 and 10-13, 15.
bool StartsWithColorTo(TDirection direction);
TGradientEnds EndsFor(TDirection direction, TColor colorFrom, TColor colorTo);

// Band i of count: start + MulDiv(i, end - start, count - 1) per channel; start itself when
// count <= 1.
TColor BandColor(TGradientEnds ends, int band, int count);
// BandColor of bands 0 .. colors.size() - 1 in one pass, without a division per band.
void BandColors(TGradientEnds ends, int count, std::span<TColor> colors);
