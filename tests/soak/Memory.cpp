#include "tests/soak/Memory.h"

#include <algorithm>
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <fstream>
#include <sstream>

namespace {

constexpr long kLimitKiBPer100k = 2048;
constexpr long kPer = 100000;
// At least this many events after the warm-up before a figure per 100,000 means anything.
constexpr long kLeastJudged = 10000;
constexpr long kLeastWarmUp = 2000;
constexpr long kReadEvery = 100;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

}  // namespace

long ResidentKiB()
{
#if defined(__GLIBC__)
    // Free heap given back first: a saved PDF's page buffers (16 MB, freed at once) raise the C
    // library's threshold for giving memory back, so freed pages would otherwise stay resident by
    // chance of the last event, and the trend would measure that rather than what is kept.
    malloc_trim(0);
#endif
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) != 0)
            continue;
        std::istringstream fields(line.substr(6));
        long kib = -1;
        fields >> kib;
        return kib;
    }
    return -1;
}

ResidentGrowth::ResidentGrowth(long events) : warmUp_(std::max(kLeastWarmUp, events / 4)), events_(events) {}

void ResidentGrowth::After(long event)
{
    if (event == warmUp_)
        atWarm_ = ResidentKiB();
    if (event >= warmUp_ && (event - warmUp_) % kReadEvery == 0)
        readings_.emplace_back(event, ResidentKiB());
}

namespace {

// Least squares: KiB per event.
double Slope(const std::vector<std::pair<long, long>>& readings)
{
    double meanX = 0, meanY = 0;
    for (const auto& [x, y] : readings) {
        meanX += double(x);
        meanY += double(y);
    }
    meanX /= double(readings.size());
    meanY /= double(readings.size());
    double xy = 0, xx = 0;
    for (const auto& [x, y] : readings) {
        xy += (double(x) - meanX) * (double(y) - meanY);
        xx += (double(x) - meanX) * (double(x) - meanX);
    }
    return xx > 0 ? xy / xx : 0;
}

}  // namespace

std::optional<std::string> ResidentGrowth::Judge()
{
    const long atEnd = ResidentKiB();
    const long measured = events_ - warmUp_;
    if (atWarm_ < 0 || atEnd < 0 || measured <= 0 || readings_.size() < 2) {
        std::printf("rss growth: not measured (%ld events, warm-up %ld)\n", events_, warmUp_);
        return std::nullopt;
    }
    const long grown = atEnd - atWarm_;
    const double per100k = Slope(readings_) * double(kPer);
    std::printf(
        "rss after the warm-up of %ld events: %ld KiB, at end: %ld KiB (%+ld KiB over %ld events); "
        "trend of %zu readings: %+.0f KiB per 100,000 events (limit %ld)\n",
        warmUp_, atWarm_, atEnd, grown, measured, readings_.size(), per100k, kLimitKiBPer100k);
    if (kSanitized || measured < kLeastJudged) {
        std::printf("rss growth not judged: %s\n",
                    kSanitized ? "AddressSanitizer keeps freed memory" : "too few events after the warm-up");
        return std::nullopt;
    }
    if (per100k < double(kLimitKiBPer100k))
        return std::nullopt;
    return "resident memory grew " + std::to_string(long(per100k)) + " KiB per 100,000 events after the warm-up";
}
