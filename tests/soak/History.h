#pragma once
// The last events sent, so that a violation can be read together with what led to it.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class History {
public:
    static constexpr std::size_t kLength = 20;

    void Add(std::string line)
    {
        lines_[next_ % kLength] = std::move(line);
        ++next_;
    }

    // Oldest first.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> out;
        const std::size_t first = next_ > kLength ? next_ - kLength : 0;
        for (std::size_t i = first; i < next_; ++i)
            out.push_back(lines_[i % kLength]);
        return out;
    }

private:
    std::array<std::string, kLength> lines_;
    std::size_t next_ = 0;
};
