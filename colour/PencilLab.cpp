/*
 * Converts the range's colours to Lab in one batch inside a function-local static, so the first
 * caller pays for it and later callers share the same array.
 */
#include "colour/PencilLab.h"

#include <atomic>
#include <charconv>
#include <stdexcept>

namespace {
std::atomic<bool> labsWorkedOut = false;
}  // namespace

bool PencilLabsWorkedOut() { return labsWorkedOut; }

const std::array<TLab, kPencilCount>& PencilLabs()
{
    static const std::array<TLab, kPencilCount> labs = [] {
        std::array<TColor, kPencilCount> colours;
        for (int entry = 1; entry <= kPencilCount; ++entry)
            colours[std::size_t(entry - 1)] = PencilColor(entry);
        std::array<TLab, kPencilCount> result;
        LabsOf(colours, result);
        // Set within the initialiser, so PencilLabsWorkedOut can be asked without starting the
        // work.
        labsWorkedOut = true;
        return result;
    }();
    return labs;
}
