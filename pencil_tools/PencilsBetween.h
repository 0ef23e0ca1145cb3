#pragma once
// The pencils between the window's pair: the nearest pencil of each band the gradient panel
// paints, by CIEDE2000, neighbouring bands of one pencil merged, in band order.

#include "colour/PencilRuns.h"
#include "controls/GradientTypes.h"

#include <vector>

// The band colours exactly as the panel paints them: its start and end colour for the
// direction, stepped over the count.
std::vector<TColor> PanelBandColours(const TGradient& gradient);

std::vector<TPencilRun> PencilsBetween(const TGradient& gradient);
