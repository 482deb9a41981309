/*
 * Answers the host kit's model queries from Elements, giving element i the id i + 1, in the same
 * way as the exported host functions read the benchmark Host.
 */
#include "BenchModel.h"

std::int32_t BenchModel::GetAllObjects(ObjectId* ids, std::int32_t capacity) const {
    const auto count = static_cast<std::int32_t>(Elements.size());
    for (std::int32_t i = 0; ids != nullptr && i < count && i < capacity; ++i) {
        ids[i] = static_cast<ObjectId>(i + 1);
    }
    return count;
}

void BenchModel::GetObjectInfo(const ObjectId* ids, ObjectInfo* infos, std::int32_t count) const {
    for (std::int32_t i = 0; i < count; ++i) {
        ObjectInfo& info = infos[i];
        info = ObjectInfo{};
        // Ids outside 1 to size, such as 0, get null texts and WholeModelId as parent.
        if (ids[i] >= 1 && ids[i] <= Elements.size()) {
            const BenchElement& element = Elements[static_cast<std::size_t>(ids[i] - 1)];
            info.Name = element.Name.c_str();
            info.Description = element.Description.c_str();
            info.ParentId = element.Parent;
        } else {
            info.ParentId = WholeModelId;
        }
    }
}
