#pragma once
// The pencils along a row of band colours: the nearest pencil of each band by CIEDE2000, with
// neighbouring bands of the same pencil merged into one run.

#include "colour/LayeringPlan.h"
#include "colour/NearestPencil.h"

#include <span>
#include <vector>

struct TPencilRun {
    int entry = 0;      // 1..120
    int firstBand = 0;  // 0-based, as the bands were given
    int lastBand = 0;
    double maxDeltaE = 0;  // the largest difference of a band of the run to the pencil

    friend bool operator==(const TPencilRun&, const TPencilRun&) = default;
};

// Quick: each distinct colour searched once, seeded with its neighbour's answer. None when the
// colour tools do not work (ColourWorks) or the set is empty.
std::vector<TPencilRun> PencilRuns(std::span<const TColor> bands, const TPencilSet& among = AllPencils());
// The same from differences already worked out: each band's nearest of the costs' pencils.
std::vector<TPencilRun> PencilRuns(const TBandCosts& costs);
// Plain: every band against every pencil. The same answers, for tests and the benchmark.
std::vector<TPencilRun> PencilRunsPlain(std::span<const TColor> bands, const TPencilSet& among = AllPencils());
