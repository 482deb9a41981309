#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/HostAbi.h"
#include "ifc/ByteSource.h"

namespace ifc {

// One entry of the model: the project, a spatial element or an element.
struct Element {
    ObjectId Id = 0;                     // the STEP instance number
    std::string_view TypeName;           // "IfcWallStandardCase"
    std::optional<std::u16string> Name;  // IfcRoot.Name; none for $
    std::optional<std::u16string> Description;
    std::optional<std::string> NarrowText;  // IfcRoot.GlobalId, ISO 8859-1
    ObjectId ParentId = 0;                  // an element, or the whole-model id
};

// An IFC model as a development host shows it and hands it to the plug-in. It never changes
// once read, so every text pointer that it gives stays valid for the model's life.
class Model {
public:
    // No instance number reaches it (they stay below 2^63).
    static constexpr ObjectId kWholeModelId = ~ObjectId{0};

    Model() = default;
    Model(Model&&) = default;
    Model& operator=(Model&&) = default;
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    // The first schema that FILE_SCHEMA names: "IFC2X3", "IFC4"...
    const std::string& Schema() const { return schema_; }
    ObjectId WholeModelId() const { return kWholeModelId; }
    // In file order.
    const std::vector<Element>& Elements() const { return elements_; }
    const Element* Find(ObjectId id) const;
    // Positions in Elements() of the children of an element, in file order; the whole-model id
    // gives the top level. Empty for an unknown id.
    std::span<const std::size_t> ChildrenOf(ObjectId id) const;
    // What was mended while reading (a parent cycle broken), one sentence each.
    const std::vector<std::string>& Warnings() const { return warnings_; }

    // The answers of the host functions get_all_objects and get_object_info.
    // Gives the element count and writes up to `capacity` ids in file order.
    std::int32_t GetAllObjects(ObjectId* ids, std::int32_t capacity) const;
    // Record i describes ids[i]; an unknown id gets no texts and the whole model as parent.
    void GetObjectInfo(const ObjectId* ids, ObjectInfo* infos, std::int32_t count) const;

private:
    friend class ModelBuilder;

    std::string schema_;
    std::vector<Element> elements_;
    std::vector<std::pair<ObjectId, std::size_t>> index_;  // by id
    // Children as one array: those of slot s are children_[childStart_[s]..childStart_[s+1]);
    // slot 0 is the whole model, slot i + 1 the element at position i.
    std::vector<std::size_t> childStart_;
    std::vector<std::size_t> children_;
    std::vector<std::string> warnings_;
};

// Each raises ReadError with the line and what was expected when the file is not a readable
// IFC model; LoadModel's message also names the file.
Model ReadModel(ByteSource& source);
Model ReadModelText(std::string_view text);
Model LoadModel(const std::u16string& path);

}  // namespace ifc
