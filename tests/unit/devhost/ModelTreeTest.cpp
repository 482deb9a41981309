/*
 * Checks devhost::ModelTree, which lays out the elements of an ifc::Model as rows with depths in
 * parent-then-children order. It finds rows by element id or by whole name, and it must cope with
 * a chain far deeper than a recursive walk would allow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ModelTree.h"
#include "devhost/IfcText.h"

namespace {

using devhost::ModelTree;
using ifctest::IfcFile;
using ifctest::Shown;

// "name@depth" for every row, in list order.
std::vector<std::string> Lines(const ifc::Model& model, const ModelTree& tree) {
    std::vector<std::string> lines;
    for (const devhost::TreeRow& row : tree.Rows()) {
        // A row holds an index into Elements() and a depth, and an unnamed element prints as an
        // empty name.
        const ifc::Element& element = model.Elements()[row.Element];
        lines.push_back(ToUtf8(element.Name.value_or(u"")) + "@" + std::to_string(row.Depth));
    }
    return lines;
}

TEST(ModelTree, ListsEachElementUnderItsParentInFileOrder) {
    ifc::Model model = ifc::LoadModel(FromUtf8(ifctest::Fixture("escapes-and-tree.ifc")));
    ModelTree tree(model);
    std::vector<std::string> expected = {
        "Escapes 'quoted'@0",   "Se\u00F1or@1",     "B\u00FCro \u65E5\u672C@2",
        "\U0001F3E0 Level 1@3", "Room 1@4",         "Wall W-01@4",
        "Door D-01@4",          "Roof truss T-1@4", "Top chord@5",
        "Gusset plate@6",       "Bottom chord@5",   "Lonely chair@0"};
    EXPECT_EQ(Lines(model, tree), expected);
    // RowOf must invert Rows: each shown element's id leads back to its own row.
    for (std::size_t row = 0; row < tree.Rows().size(); ++row) {
        EXPECT_EQ(tree.RowOf(model.Elements()[tree.Rows()[row].Element].Id), static_cast<int>(row));
    }
    EXPECT_EQ(tree.RowOf(112), -1) << "an opening is not shown";
    // The whole model is not a row; its top-level children sit at depth 0.
    EXPECT_EQ(tree.RowOf(ifc::Model::kWholeModelId), -1);
}

TEST(ModelTree, FindsElementsByTheirWholeName) {
    ifc::Model model = ifc::ReadModelText(
        IfcFile(Shown(1, "IFCDOOR", "Door D-01") + Shown(2, "IFCDOOR", "Door D-01") +
                Shown(3, "IFCDOOR", "Door D-010") + "#4=IFCDOOR('g4',$,$,$,$,$,$,$);\n"));
    ModelTree tree(model);
    // Only an exact whole name matches. Both doors named Door D-01 give rows 0 and 1, while Door
    // D-010 and the prefix Door match nothing. The empty name does not find the unnamed #4, and a
    // default tree finds nothing.
    EXPECT_EQ(tree.RowsNamed(u"Door D-01"), (std::vector<int>{0, 1}));
    EXPECT_EQ(tree.RowsNamed(u"Door"), std::vector<int>{});
    EXPECT_EQ(tree.RowsNamed(u""), std::vector<int>{}) << "an element without a name";
    EXPECT_EQ(ModelTree().RowsNamed(u"Door D-01"), std::vector<int>{});
}

TEST(ModelTree, ADeepDecompositionNeedsNoDeepStack) {
    // Each part is aggregated by the one before, a chain 20000 deep, so the last part sits at
    // depth 19999. Relationship ids start at kDepth + 2 and so never clash with element ids 1 to
    // 20000.
    constexpr int kDepth = 20000;
    std::string data;
    for (int id = 1; id <= kDepth; ++id) {
        data += Shown(id, "IFCBUILDINGELEMENTPART", "P" + std::to_string(id));
    }
    for (int id = 2; id <= kDepth; ++id) {
        data += "#" + std::to_string(kDepth + id) + "=IFCRELAGGREGATES('r',$,$,$,#" +
                std::to_string(id - 1) + ",(#" + std::to_string(id) + "));\n";
    }
    ifc::Model model = ifc::ReadModelText(IfcFile(data));
    ModelTree tree(model);
    ASSERT_EQ(tree.Rows().size(), static_cast<std::size_t>(kDepth));
    EXPECT_EQ(tree.Rows().back().Depth, kDepth - 1);
}

}  // namespace
