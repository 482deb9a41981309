/*
 * Answers lookups on a model that is already built. An id goes through the id-sorted index to an
 * element's position, and children come from one flat array cut into slots by childStart_.
 * GetAllObjects and GetObjectInfo fill the plug-in's buffers from these lookups. The load
 * functions put a memory or file source around ReadModel, and a file load adds the path to any
 * ReadError.
 */
#include "ifc/IfcModel.h"

#include <algorithm>

#include "ifc/ReadError.h"

namespace ifc {

const Element* Model::Find(ObjectId id) const {
    // index_ is sorted by id, so a binary search finds the first entry not below id.
    auto found = std::lower_bound(index_.begin(), index_.end(), id,
                                  [](const std::pair<ObjectId, std::size_t>& entry,
                                     ObjectId value) { return entry.first < value; });
    return found != index_.end() && found->first == id ? &elements_[found->second] : nullptr;
}

std::span<const std::size_t> Model::ChildrenOf(ObjectId id) const {
    std::size_t slot = 0;
    if (id != kWholeModelId) {
        const Element* element = Find(id);
        if (!element) {
            return {};
        }
        // Slot 0 is the whole model, so the element at position 4 uses slot 5.
        slot = static_cast<std::size_t>(element - elements_.data()) + 1;
    }
    // A default-constructed model has an empty childStart_ and lands here.
    if (slot + 1 >= childStart_.size()) {
        return {};
    }
    return std::span<const std::size_t>(children_.data() + childStart_[slot],
                                        childStart_[slot + 1] - childStart_[slot]);
}

std::int32_t Model::GetAllObjects(ObjectId* ids, std::int32_t capacity) const {
    auto count = static_cast<std::int32_t>(std::min<std::size_t>(elements_.size(), INT32_MAX));
    if (ids) {
        // A null ids asks only for the count; a negative capacity writes nothing.
        std::int32_t written = std::min(count, std::max(capacity, 0));
        for (std::int32_t i = 0; i < written; ++i) {
            ids[i] = elements_[static_cast<std::size_t>(i)].Id;
        }
    }
    return count;
}

void Model::GetObjectInfo(const ObjectId* ids, ObjectInfo* infos, std::int32_t count) const {
    if (!ids || !infos) {
        return;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        // Read before any record is written: the plug-in passes ids that lie inside records.
        ObjectId id = ids[i];
        ObjectInfo info{};
        info.ParentId = kWholeModelId;
        if (const Element* element = Find(id)) {
            // The pointers point into the element's own strings, which live as long as the model.
            info.Name = element->Name ? element->Name->c_str() : nullptr;
            info.Description = element->Description ? element->Description->c_str() : nullptr;
            info.NarrowText = element->NarrowText ? element->NarrowText->c_str() : nullptr;
            info.ParentId = element->ParentId;
        }
        infos[i] = info;
    }
}

Model ReadModelText(std::string_view text) {
    MemorySource source(text);
    return ReadModel(source);
}

Model LoadModel(const std::u16string& path) {
    FileSource source(path);
    try {
        return ReadModel(source);
    } catch (const ReadError& error) {
        // Rethrows what InFile makes of the error, naming the file.
        throw error.InFile(DisplayPath(path));
    }
}

}  // namespace ifc
