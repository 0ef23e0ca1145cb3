/*
 * Draws all numbers from one shared generator, which Random seeds on first use unless Randomize or
 * SeedRandom already has.
 */
#include "platform/Random.h"

#include <random>

namespace {
std::mt19937_64& Generator()
{
    static std::mt19937_64 generator;
    return generator;
}
bool seeded = false;
}  // namespace

void Randomize()
{
    if (seeded)
        return;
    std::random_device entropy;
    std::seed_seq seq{entropy(), entropy(), entropy(), entropy()};
    Generator().seed(seq);
    seeded = true;
}

int Random(int range)
{
    Randomize();
    return std::uniform_int_distribution<int>(0, range - 1)(Generator());
}

void SeedRandom(std::uint64_t seed)
{
    Generator().seed(seed);
    // Keeps the next Random call from replacing this seed with entropy.
    seeded = true;
}
