#pragma once

#include <cstddef>
#include <vector>

#include "ifc/IfcModel.h"
#include "platform/rtl/UnicodeString.h"

namespace devhost {

// One line of the host's element list: an element and how deep it hangs in the model's tree.
struct TreeRow {
    std::size_t Element = 0;  // position in Model::Elements()
    int Depth = 0;            // 0 for the elements under the whole model
};

// The model's elements in tree order: each element followed by its children, in file order.
class ModelTree {
public:
    ModelTree() = default;
    explicit ModelTree(const ifc::Model& model);

    const std::vector<TreeRow>& Rows() const { return rows_; }
    // The row of an element id, or -1.
    int RowOf(ObjectId id) const;
    // The rows of the elements whose name is exactly `name`, in tree order.
    std::vector<int> RowsNamed(const UnicodeString& name) const;

private:
    const ifc::Model* model_ = nullptr;
    std::vector<TreeRow> rows_;
    std::vector<int> rowOfElement_;  // by position in Model::Elements()
};

}  // namespace devhost
