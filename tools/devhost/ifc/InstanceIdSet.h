#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ifc {

// The instance numbers that a file defines, kept as runs of consecutive numbers: a file written
// in ascending order costs a few runs whatever its size.
class InstanceIdSet {
public:
    void Add(std::uint64_t id, std::size_t line);
    // Sorts what came out of order; raises ReadError at the first number defined twice.
    void Finish();
    // Only after Finish.
    bool Contains(std::uint64_t id) const;

private:
    struct Run {
        std::uint64_t first;
        std::uint64_t last;
    };
    struct Stray {
        std::uint64_t id;
        std::size_t line;
    };
    std::vector<Run> runs_;
    // Numbers below the highest one seen so far; every repeated number lands here.
    std::vector<Stray> strays_;
};

}  // namespace ifc
