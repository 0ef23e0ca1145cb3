#pragma once
// One pseudo-random generator for the run, seeded once from a real entropy source.

#include <cstdint>

// Seeds from the entropy source the first time only; later calls keep the sequence going.
void Randomize();
// A uniform integer in 0 .. range-1 (range >= 1).
int Random(int range);
// For tests and reproducible pictures: restart the sequence from a fixed seed.
void SeedRandom(std::uint64_t seed);
