#pragma once
// How often the run reached the states worth reaching, so that a quiet run can be told from one
// whose input never got anywhere.

#include <map>
#include <string>

class Tally {
public:
    void Add(const std::string& what) { ++counts_[what]; }

    std::string Summary() const
    {
        std::string out;
        for (const auto& [what, count] : counts_)
            out += (out.empty() ? "" : ", ") + std::to_string(count) + " " + what;
        return out;
    }

private:
    std::map<std::string, long> counts_;
};
