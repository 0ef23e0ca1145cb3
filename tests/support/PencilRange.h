#pragma once
// The range of 120 pencils as the catalogue is meant to hold it, kept apart from the program's
// own table so that a slip in either shows up.

#include <array>
#include <string_view>

struct RangePencil {
    int entry;
    std::string_view name;
    std::string_view colorCode;
    std::string_view darkFlag;
};

inline constexpr int kRangeSize = 120;
extern const std::array<RangePencil, kRangeSize> kPencilRange;
