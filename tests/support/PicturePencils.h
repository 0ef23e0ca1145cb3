#pragma once
// Pencils for test pictures whose colours the palette search sees one by one.

#include <vector>

// k pencils, drawn by seed, whose colours fall in different bins of the picture histogram, so
// that each colour of a picture made of them is a bin of its own.
std::vector<int> DistinctPencils(int k, unsigned seed);
