#pragma once
// The command line: how many events, and the seed that makes a run repeatable.

#include <cstdint>
#include <optional>

struct SoakOptions {
    long events = 20000;
    std::uint64_t seed = 0;
};

// Nothing on a malformed command line. Without --seed the seed comes from the clock.
std::optional<SoakOptions> ParseOptions(int argc, char** argv);
