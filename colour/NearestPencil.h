#pragma once
// The pencils nearest a colour by CIEDE2000.

#include "colour/Lab.h"
#include "colour/PencilSet.h"

#include <vector>

struct TPencilMatch {
    int entry = 0;      // 1..120
    double deltaE = 0;  // CIEDE2000 of the colour looked for and the pencil

    friend bool operator==(const TPencilMatch&, const TPencilMatch&) = default;
};

// Each search looks among a set of pencils, the whole range unless told: entry 0 when the set is
// empty, as when the colour tools do not work (ColourWorks).

// Every pencil against the colour; of equal differences the lowest entry wins. The reference
// that the quick search must agree with.
TPencilMatch NearestPencilPlain(const TLab& colour, const TPencilSet& among = AllPencils());

// The same answer as NearestPencilPlain, difference included, from far fewer differences: the
// pencils are visited in order of lightness away from the colour's, and a lower bound on the
// difference drops those that cannot win. A hint (an entry, or 0 for none), such as the
// answer for a similar colour, only makes the search quicker.
TPencilMatch NearestPencil(const TLab& colour, int hint = 0, const TPencilSet& among = AllPencils());

// The k nearest pencils, nearest first; of equal differences the lower entry first.
std::vector<TPencilMatch> NearestPencils(const TLab& colour, int k, const TPencilSet& among = AllPencils());
