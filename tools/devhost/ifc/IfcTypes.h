#pragma once

#include <string_view>

namespace ifc {

// What the reader does with an instance of a given entity type.
enum class EntityRole {
    Skipped,     // geometry, properties, openings and everything else a model tree does not show
    Shown,       // the project, a spatial element or an element: an entry of the model
    Aggregates,  // IfcRelAggregates: RelatingObject, then RelatedObjects
    Nests,       // IfcRelNests: the same order
    Contains,    // IfcRelContainedInSpatialStructure: RelatedElements, then RelatingStructure
};

struct EntityKind {
    EntityRole role = EntityRole::Skipped;
    std::string_view displayName;  // "IfcWallStandardCase"; empty when skipped
};

// The role of a type by its name as a file writes it, in capitals (IFCWALLSTANDARDCASE).
EntityKind ClassifyEntity(std::string_view upperName);

}  // namespace ifc
