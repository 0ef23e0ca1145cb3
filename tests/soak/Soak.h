#pragma once
// What every part of the soak shares: the generator that chooses the input, the list of problems
// found, and one event as it goes into the log.

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

class TMyForm;
class Tally;
class UrlLog;
class Watchers;

using Rng = std::mt19937_64;
using Findings = std::vector<std::string>;

// Plain modulo on the standard 64-bit engine: the same seed picks the same events with every
// standard library, which the library's distributions do not promise.
inline int Below(Rng& rng, int n) { return int(rng() % std::uint64_t(n)); }
inline int Between(Rng& rng, int low, int high) { return low + Below(rng, high - low + 1); }
inline bool OneIn(Rng& rng, int n) { return Below(rng, n) == 0; }

struct SoakContext {
    TMyForm& form;
    Rng& rng;
    Watchers& watchers;
    UrlLog& urls;
    Tally& tally;
};

// An input already sent, its line for the log, and what it promises once the window has settled.
struct Event {
    std::string description;
    std::function<void(Findings&)> check;
};
