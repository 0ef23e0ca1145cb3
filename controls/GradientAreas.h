#pragma once
// The gradient's bands as areas to fill, for drawing them as shapes rather than pixels (a card
// printed at any size): the same pixels as the panel paints, gathered into rectangles.

#include "controls/GradientTypes.h"

#include <QRect>
#include <vector>

namespace gradient {

struct TBandArea {
    TColor color;
    std::vector<QRect> rects;  // device pixels of a control of the given size; no two overlap
};

// One area per colour index the paint uses, in index order; pixels that no fill covers belong
// to none.
std::vector<TBandArea> BandAreas(int width, int height, const TGradient& gradient);

}  // namespace gradient
