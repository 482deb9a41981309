#pragma once
// The benchmark's model for the host kit, held in plain arrays so that the host's own part of
// each call costs next to nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "hostkit/HostState.h"

struct BenchElement {
    std::u16string Name;
    std::u16string Description;
    ObjectId Parent = 0;
};

class BenchModel : public hostkit::ModelSource {
public:
    // Element i has the id i + 1; the whole model has an id of its own.
    std::vector<BenchElement> Elements;
    ObjectId WholeModelId = 0;

    std::int32_t GetAllObjects(ObjectId* ids, std::int32_t capacity) const override;
    void GetObjectInfo(const ObjectId* ids, ObjectInfo* infos, std::int32_t count) const override;
};
