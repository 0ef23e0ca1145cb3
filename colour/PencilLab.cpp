#include "colour/PencilLab.h"

#include <atomic>
#include <charconv>
#include <stdexcept>

TColor PencilColour(int entry)
{
    const std::string_view code = PencilTable[entry].ColorCode;
    std::uint32_t value = 0;
    // Past the leading "$": eight hexadecimal digits.
    const auto [end, error] = std::from_chars(code.data() + 1, code.data() + code.size(), value, 16);
    if (code.empty() || code.front() != '$' || error != std::errc() || end != code.data() + code.size())
        throw std::logic_error("pencil table: a colour code that is not $ and hexadecimal digits");
    return TColor(value);
}

namespace {
std::atomic<bool> labsWorkedOut = false;
}  // namespace

bool PencilLabsWorkedOut() { return labsWorkedOut; }

const std::array<TLab, kPencilCount>& PencilLabs()
{
    static const std::array<TLab, kPencilCount> labs = [] {
        std::array<TColor, kPencilCount> colours;
        for (int entry = 1; entry <= kPencilCount; ++entry)
            colours[std::size_t(entry - 1)] = PencilColour(entry);
        std::array<TLab, kPencilCount> result;
        LabsOf(colours, result);
        labsWorkedOut = true;
        return result;
    }();
    return labs;
}
