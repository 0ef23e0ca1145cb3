#pragma once
// The difference of every band of a row to every pencil of a set, worked out once for the
// layering plan and the band-by-band list alike.

#include "colour/LayeringPlan.h"
#include "colour/PencilSet.h"
#include "platform/ColorValues.h"

#include <span>
#include <vector>

// Neighbouring bands often share a colour (the channels step by less than one a band): such a
// stretch is one colour to look up.
struct TBandStretch {
    TColor colour;  // the top byte cleared
    int first;
    int last;
};
std::vector<TBandStretch> BandStretches(std::span<const TColor> bands);

// Neighbouring bands of one colour share their differences, and the rest are shared out over the
// processor's cores. Empty (no entries) when the set is empty or the colour tools do not work.
TBandCosts BandCostsOf(std::span<const TColor> bands, const TPencilSet& among);
// The same into costs, whose memory is used again: a tool that follows the pair keeps one.
void BandCostsOf(std::span<const TColor> bands, const TPencilSet& among, TBandCosts& costs);
