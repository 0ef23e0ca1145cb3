/*
 * Reads the command line as pairs of an option and its number; one unknown, incomplete or
 * malformed pair refuses the whole line.
 */
#include "tests/soak/Options.h"

#include <charconv>
#include <chrono>
#include <cstring>

namespace {
template <typename T>
bool ParseNumber(const char* text, T& value)
{
    const char* end = text + std::strlen(text);
    const auto [at, error] = std::from_chars(text, end, value);
    // The number must fill the whole argument: in "20k" reading stops at the k, so it is refused.
    return error == std::errc() && at == end;
}
}  // namespace

std::optional<SoakOptions> ParseOptions(int argc, char** argv)
{
    SoakOptions options;
    // Set before the loop, so a given --seed replaces it.
    options.seed = std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--events") == 0 && hasValue && ParseNumber(argv[i + 1], options.events) &&
            options.events >= 0)
            ++i;
        else if (std::strcmp(argv[i], "--seed") == 0 && hasValue && ParseNumber(argv[i + 1], options.seed))
            ++i;
        else
            return std::nullopt;
    }
    return options;
}
