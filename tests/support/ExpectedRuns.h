#pragma once
// The pencils between a pair worked out the tests' own way: the panel's band colours from their
// rule, each band's nearest pencil by the plain search, and neighbouring bands of one pencil
// merged here, so that a slip in the program's merging (a run's largest difference, its bands)
// shows up.

#include "colour/LayeringPlan.h"
#include "colour/PencilSet.h"
#include "controls/GradientTypes.h"

#include <QString>
#include <vector>

struct ExpectedRun {
    int entry = 0;
    int firstBand = 0;  // 0-based
    int lastBand = 0;
    double maxDeltaE = 0;
};

// The directions that start from ColorTo: 1, 3, 5, 6, 8, 10 to 13 and 15.
bool StartsFromColorTo(TDirection direction);
// Each channel from the start colour to the end colour: start + MulDiv(i, end - start, count - 1).
std::vector<TColor> BandsOf(TColor from, TColor to, int count, TDirection direction);
std::vector<ExpectedRun> RunsOf(const std::vector<TColor>& bands);

// As the window and the card write them: "banden 1–37" or "band 4", "ΔE 6,2".
QString BandsCaption(const ExpectedRun& run);
QString Decimal(double value);

// The layering plan of the bands from the library's difference of each band to each pencil of
// the set, worked out here band by band.
TLayeringPlan ExpectedPlan(const std::vector<TColor>& bands, const TPencilSet& among, int steps);
// A plan step's bands and differences as the window and the card write them: "banden 1–37",
// "ΔE 6,2" (its mean), "ΔE 7,9" (its largest).
QString StepBands(const TPlanStep& step);
