#pragma once
// A set of pencils of the range, such as the ones in the artist's own box: bit entry - 1.

#include "catalogue/Data.h"

#include <bitset>
#include <vector>

using TPencilSet = std::bitset<kPencilCount>;

inline TPencilSet AllPencils() { return TPencilSet().set(); }

inline bool Holds(const TPencilSet& set, int entry)
{
    return entry >= 1 && entry <= kPencilCount && set.test(std::size_t(entry - 1));
}

// The set's table entries, ascending.
inline std::vector<int> EntriesOf(const TPencilSet& set)
{
    std::vector<int> entries;
    entries.reserve(set.count());
    for (int entry = 1; entry <= kPencilCount; ++entry)
        if (set.test(std::size_t(entry - 1)))
            entries.push_back(entry);
    return entries;
}
