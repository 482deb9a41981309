/*
 * Records defined instance numbers as ascending runs plus out-of-order strays. Every number goes
 * through Add, then Finish once, and only then Contains, which needs the strays sorted.
 */
#include "ifc/InstanceIdSet.h"

#include <algorithm>
#include <string>

#include "ifc/ReadError.h"

namespace ifc {

void InstanceIdSet::Add(std::uint64_t id, std::size_t line) {
    // Extends the last run when id follows it: run 1..5 and id 6 become 1..6.
    if (!runs_.empty() && id == runs_.back().last + 1) {
        runs_.back().last = id;
    } else if (runs_.empty() || id > runs_.back().last) {
        runs_.push_back({id, id});
    } else {
        // Any number at or below the last run's end lands here, duplicates included.
        strays_.push_back({id, line});
    }
}

void InstanceIdSet::Finish() {
    std::stable_sort(strays_.begin(), strays_.end(),
                     [](const Stray& a, const Stray& b) { return a.id < b.id; });
    auto inRuns = [this](std::uint64_t id) {
        auto after =
            std::upper_bound(runs_.begin(), runs_.end(), id,
                             [](std::uint64_t value, const Run& run) { return value < run.first; });
        return after != runs_.begin() && id <= (after - 1)->last;
    };
    const Stray* repeated = nullptr;
    for (std::size_t i = 0; i < strays_.size(); ++i) {
        const Stray& stray = strays_[i];
        // A stray repeats when a run covers it or the previous sorted stray has the same id.
        bool twice = inRuns(stray.id) || (i > 0 && strays_[i - 1].id == stray.id);
        if (twice && (!repeated || stray.line < repeated->line)) {
            repeated = &stray;
        }
    }
    if (repeated) {
        throw ReadError(repeated->line,
                        "#" + std::to_string(repeated->id) + " is defined a second time");
    }
}

bool InstanceIdSet::Contains(std::uint64_t id) const {
    auto after =
        std::upper_bound(runs_.begin(), runs_.end(), id,
                         [](std::uint64_t value, const Run& run) { return value < run.first; });
    if (after != runs_.begin() && id <= (after - 1)->last) {
        return true;
    }
    // Relies on Finish having sorted strays_ by id.
    return std::binary_search(strays_.begin(), strays_.end(), Stray{id, 0},
                              [](const Stray& a, const Stray& b) { return a.id < b.id; });
}

}  // namespace ifc
