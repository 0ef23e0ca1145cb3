#pragma once
// The pencils between the window's pair: for each band the gradient panel paints, its difference
// to every pencil of a set by CIEDE2000, worked out once; from those the nearest pencil of each
// band (neighbouring bands of one pencil merged) and the layering plan.

#include "colour/BandCosts.h"
#include "colour/PencilRuns.h"
#include "controls/GradientTypes.h"

#include <QString>
#include <vector>

// The steps a plan starts with, and the most it may have.
inline constexpr int kDefaultPlanSteps = 5;
inline constexpr int kFewestPlanSteps = 2;

// The band colours exactly as the panel paints them: its start and end colour for the
// direction, stepped over the count.
std::vector<TColor> PanelBandColours(const TGradient& gradient);

std::vector<TPencilRun> PencilsBetween(const TGradient& gradient, const TPencilSet& among = AllPencils());

// Everything the tools show of a gradient, from one table of differences.
struct TBetweenAnswer {
    TBandCosts costs;
    std::vector<TPencilRun> runs;  // band by band
    TLayeringPlan plan;            // in at most the steps asked for
    int hint = 0;                  // the steps worth taking, judged over every count up to the most
};

// Into answer, whose memory is used again.
void AnswerBetween(const TGradient& gradient, const TPencilSet& among, int steps, TBetweenAnswer& answer);
// The plan again for another count of steps, from the same differences.
void ReplanBetween(TBetweenAnswer& answer, int steps);

// The plan as the clipboard gets it: a line a step, its pencil's name, a tab, #RRGGBB, a tab and
// its bands.
QString PlanText(const TLayeringPlan& plan);
