#pragma once
// The resident memory of this process, and whether it stays flat over a run.

#include <optional>
#include <string>
#include <utility>
#include <vector>

// VmRSS in KiB, or -1 where /proc does not tell.
long ResidentKiB();

// Resident memory read every 100 events once the warm-up, the first quarter of the run, is over
// (fonts, caches, the tools' first opening, the swatches of pencils not shown before): the trend
// of those readings, per 100,000 events, must stay under a limit. A trend, not the last reading
// less the first: the allocator gives pages back and takes them again by hundreds of KiB from one
// event to the next. A short run says too little, and AddressSanitizer holds freed memory back
// on purpose: there the figures are printed and not judged.
class ResidentGrowth {
public:
    explicit ResidentGrowth(long events);

    // Called after every event, numbered from 1.
    void After(long event);
    // Prints the figures; a finding when the growth is past the limit.
    std::optional<std::string> Judge();

private:
    long warmUp_;
    long events_;
    long atWarm_ = -1;
    std::vector<std::pair<long, long>> readings_;  // event, KiB
};
