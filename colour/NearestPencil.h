#pragma once
// The pencils nearest a colour by CIEDE2000.

#include "colour/Lab.h"

#include <vector>

struct TPencilMatch {
    int entry = 0;      // 1..120
    double deltaE = 0;  // CIEDE2000 of the colour looked for and the pencil

    friend bool operator==(const TPencilMatch&, const TPencilMatch&) = default;
};

// Every pencil against the colour; of equal differences the lowest entry wins. The reference
// that the quick search must agree with. Entry 0 when the colour tools do not work (ColourWorks).
TPencilMatch NearestPencilPlain(const TLab& colour);

// The same answer as NearestPencilPlain, difference included, from far fewer differences: the
// pencils are visited in order of lightness away from the colour's, and a lower bound on the
// difference drops those that cannot win. A hint (an entry, or 0 for none), such as the
// answer for a similar colour, only makes the search quicker. Entry 0 when the colour tools do not
// work.
TPencilMatch NearestPencil(const TLab& colour, int hint = 0);

// The k nearest pencils, nearest first; of equal differences the lower entry first. None when the
// colour tools do not work.
std::vector<TPencilMatch> NearestPencils(const TLab& colour, int k);
