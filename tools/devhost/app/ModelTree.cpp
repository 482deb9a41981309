/*
 * Lays a model's elements out as tree rows in depth-first order below the whole-model root, each
 * with its depth. It keeps each element's row index, so RowOf maps an id to a row and RowsNamed
 * maps a name to rows. Elements the walk never reaches are added at depth 0 after the rest.
 */
#include "app/ModelTree.h"

#include <utility>

namespace devhost {

ModelTree::ModelTree(const ifc::Model& model)
    : model_(&model), rowOfElement_(model.Elements().size(), -1) {
    // An explicit stack: a deep decomposition must not exhaust the thread's stack.
    std::vector<std::pair<std::span<const std::size_t>, int>> stack;
    // Each stack frame holds one parent's children that are not yet visited, and the depth those
    // children get; the root's children get depth 0.
    stack.emplace_back(model.ChildrenOf(model.WholeModelId()), 0);
    while (!stack.empty()) {
        auto& [children, depth] = stack.back();
        if (children.empty()) {
            stack.pop_back();
            continue;
        }
        std::size_t element = children.front();
        int childDepth = depth;
        // Shrinking the span in place moves that parent's cursor on. The frame reference is not
        // used after the emplace_back below, which may reallocate the stack.
        children = children.subspan(1);
        // An element reached through a second parent, or through a cycle, keeps its first row, so
        // the walk ends.
        if (rowOfElement_[element] >= 0) {
            continue;
        }
        rowOfElement_[element] = static_cast<int>(rows_.size());
        rows_.push_back({element, childDepth});
        stack.emplace_back(model.ChildrenOf(model.Elements()[element].Id), childDepth + 1);
    }
    // The reader hangs every element somewhere; whatever the walk missed still gets a row.
    for (std::size_t element = 0; element < rowOfElement_.size(); ++element) {
        // Leftover elements are appended in element order at depth 0.
        if (rowOfElement_[element] < 0) {
            rowOfElement_[element] = static_cast<int>(rows_.size());
            rows_.push_back({element, 0});
        }
    }
}

// Turns the found element's address into its index by subtracting the start of Elements(); an
// unknown id or no model gives -1.
int ModelTree::RowOf(ObjectId id) const {
    const ifc::Element* element = model_ ? model_->Find(id) : nullptr;
    return element ? rowOfElement_[static_cast<std::size_t>(element - model_->Elements().data())]
                   : -1;
}

// Rows come back in ascending order; an element with no name never matches.
std::vector<int> ModelTree::RowsNamed(const UnicodeString& name) const {
    std::vector<int> found;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        const ifc::Element& element = model_->Elements()[rows_[row].Element];
        if (element.Name && *element.Name == name) {
            found.push_back(static_cast<int>(row));
        }
    }
    return found;
}

}  // namespace devhost
