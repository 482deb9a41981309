#pragma once
// An in-process host for the window's benchmarks: the host functions that the plug-in binds by
// name, exported by the benchmark program, answered from a model held in plain arrays so that
// the host's own part of each call costs next to nothing. Every call is counted.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/HostAbi.h"

namespace benchhost {

struct Element {
    std::u16string Name;
    std::u16string Description;
    ObjectId Parent = 0;
};

enum Function { GetSelected, GetObjectInfo, GetText, GetAllObjects, Select, Other, kFunctions };

struct Host {
    // Element i has the id i + 1; the whole model has an id of its own.
    std::vector<Element> Elements;
    ObjectId WholeModelId = 0;
    std::vector<ObjectId> Selection;
    std::array<long, kFunctions> Calls{};
};

Host& TheHost();

}  // namespace benchhost
