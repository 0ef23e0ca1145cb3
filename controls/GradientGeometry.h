#pragma once
// What each direction makes of the size, the count and the two colours: its steps, its middle
// lines and its start and end colour. No widget, no image: the painters and the tests share
// these, with the step axis and the band colours.

#include "controls/BandColors.h"
#include "controls/GradientTypes.h"
#include "controls/StepAxis.h"

namespace gradient {

struct TGradientSteps {
    TStepAxis x;
    TStepAxis y;
};

// The three kinds of shape the sixteen directions draw.
enum class TShapeFamily { Stripes, Frames, Ellipses };
TShapeFamily FamilyOf(TDirection direction);

// The steps the direction uses; a direction above 15 uses none.
TGradientSteps StepsFor(TDirection direction, int width, int height, int count);

// The middle line of a size: size / 2.0 truncated.
constexpr int MiddleLine(int size) { return size / 2; }

// Which of the two colours the first band takes: ColorTo for 1, 3, 5, 6, 8 and 10-13, 15.
TGradientEnds EndsFor(TDirection direction, TColor colorFrom, TColor colorTo);

}  // namespace gradient
