#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ifc/ByteSource.h"
#include "ifc/IfcModel.h"
#include "ifc/InstanceIdSet.h"

namespace ifc {

// One child-to-parent link that a relationship states.
struct ParentLink {
    ObjectId child = 0;
    ObjectId parent = 0;
    ObjectId relation = 0;
    std::size_t line = 0;  // where the relationship is
    int rank = 0;          // a decomposition outranks a spatial containment
};

// What one pass over a file keeps: the shown elements, the parent links and which instance
// numbers exist.
struct StepContent {
    std::string schema;
    std::vector<Element> elements;
    std::vector<ParentLink> links;
    InstanceIdSet defined;
};

// Raises ReadError, with the line, when the file is not well-formed STEP or not IFC.
StepContent ReadStepContent(ByteSource& source);

}  // namespace ifc
