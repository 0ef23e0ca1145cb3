#pragma once
// The colours of the bands: each channel stepped from the start colour to the end colour with
// MulDiv, the top byte of both ignored.

#include "platform/Colors.h"

#include <span>

namespace gradient {

struct TGradientEnds {
    TColor start;
    TColor end;
};

// Band i of count: start + MulDiv(i, end - start, count - 1) per channel; start itself when
// count <= 1.
TColor BandColor(TGradientEnds ends, int band, int count);
// BandColor of bands 0 .. colors.size() - 1 (count <= 255), without a division per band.
void BandColors(TGradientEnds ends, int count, std::span<TColor> colors);

}  // namespace gradient
