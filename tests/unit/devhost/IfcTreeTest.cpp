/*
 * Checks how ifc::ReadModelText and ifc::ReadModel build an element tree from IFC text. The tests
 * cover which argument of each relationship names the parent, which link wins when several apply,
 * how hidden instances and cycles are passed over, and how children are ordered. Each test builds
 * a small file with IfcFile and Shown and queries the result through Model::Find,
 * Model::ChildrenOf and Model::Elements. The last tests check that the reader copes with unusual
 * STEP framing, very long lines and input that arrives a few bytes at a time.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "devhost/IfcText.h"
#include "ifc/IfcModel.h"

namespace {

using ifc::Model;
using ifctest::IfcFile;
using ifctest::Shown;

// Gives 0 when the model holds no element with that id, otherwise that element's ParentId.
ObjectId ParentOf(const Model& model, ObjectId id) {
    const ifc::Element* element = model.Find(id);
    return element ? element->ParentId : 0;
}

const ObjectId kTop = Model::kWholeModelId;

TEST(IfcTree, EachRelationshipReadsItsOwnArgumentOrder) {
    Model model = ifc::ReadModelText(
        IfcFile(Shown(1, "IFCBUILDINGSTOREY", "Storey") + Shown(2, "IFCWALL", "Wall") +
                Shown(3, "IFCBUILDINGELEMENTPART", "Part") + Shown(4, "IFCSPACE", "Space") +
                "#10=IFCRELCONTAINEDINSPATIALSTRUCTURE('r',$,$,$,(#2),#1);\n"
                "#11=IFCRELNESTS('r',$,$,$,#2,(#3));\n"
                "#12=IFCRELAGGREGATES('r',$,$,$,#1,(#4));\n"));
    // Containment lists its children first and the structure last, while nesting and aggregation
    // name the parent first. So the wall ends under the storey, the part under the wall and the
    // space under the storey. The storey has no link and goes to the top.
    EXPECT_EQ(ParentOf(model, 1), kTop);
    EXPECT_EQ(ParentOf(model, 2), 1u);
    EXPECT_EQ(ParentOf(model, 3), 2u);
    EXPECT_EQ(ParentOf(model, 4), 1u);
}

TEST(IfcTree, DecompositionOutranksContainmentAndTheFirstLinkWins) {
    Model model = ifc::ReadModelText(
        IfcFile(Shown(1, "IFCBUILDINGSTOREY", "Storey") + Shown(2, "IFCELEMENTASSEMBLY", "Truss") +
                Shown(3, "IFCBEAM", "Chord") + Shown(4, "IFCBUILDINGSTOREY", "Other storey") +
                "#10=IFCRELCONTAINEDINSPATIALSTRUCTURE('r',$,$,$,(#2,#3),#1);\n"
                "#11=IFCRELAGGREGATES('r',$,$,$,#2,(#3));\n"
                "#12=IFCRELCONTAINEDINSPATIALSTRUCTURE('r',$,$,$,(#2),#4);\n"));
    // #3 is both contained in #1 and aggregated by #2, and the aggregation decides. #2 is
    // contained twice, first in #1 and then in #4, and keeps the first.
    EXPECT_EQ(ParentOf(model, 3), 2u);
    EXPECT_EQ(ParentOf(model, 2), 1u);
}

TEST(IfcTree, AHiddenParentIsPassedOver) {
    // A part nested in an opening, which is part of a wall: the part shows under the wall.
    Model model = ifc::ReadModelText(IfcFile(
        Shown(1, "IFCWALL", "Wall") + Shown(3, "IFCBUILDINGELEMENTPART", "Lintel") +
        "#2=IFCOPENINGELEMENT('o',$,'Opening',$,$,$,$,$);\n"
        "#10=IFCRELAGGREGATES('r',$,$,$,#1,(#2));\n"
        "#11=IFCRELNESTS('r',$,$,$,#2,(#3));\n"
        "#20=IFCPROPERTYSET('p',$,'Pset',$,());\n" +
        Shown(4, "IFCWALL", "Under a property set") + "#21=IFCRELNESTS('r',$,$,$,#20,(#4));\n"));
    // The opening is no element, so the lintel's parent climbs past it to the wall. The property
    // set is no element either and has no parent, so the wall nested under it lands at the top.
    EXPECT_EQ(model.Find(2), nullptr);
    EXPECT_EQ(ParentOf(model, 3), 1u);
    EXPECT_EQ(ParentOf(model, 4), kTop);
}

TEST(IfcTree, ParentCyclesAreBrokenAtTheirFirstElement) {
    Model model = ifc::ReadModelText(
        IfcFile(Shown(1, "IFCSPACE", "A") + Shown(2, "IFCSPACE", "B") + Shown(3, "IFCSPACE", "C") +
                Shown(4, "IFCWALL", "Below the cycle") + Shown(5, "IFCWALL", "Own parent") +
                Shown(6, "IFCWALL", "Through a hidden instance") +
                "#7=IFCOPENINGELEMENT('o',$,$,$,$,$,$,$);\n"
                "#10=IFCRELAGGREGATES('r',$,$,$,#1,(#2));\n"
                "#11=IFCRELAGGREGATES('r',$,$,$,#2,(#3));\n"
                "#12=IFCRELAGGREGATES('r',$,$,$,#3,(#1));\n"
                "#13=IFCRELCONTAINEDINSPATIALSTRUCTURE('r',$,$,$,(#4),#3);\n"
                "#14=IFCRELNESTS('r',$,$,$,#5,(#5));\n"
                "#15=IFCRELNESTS('r',$,$,$,#6,(#7));\n"
                "#16=IFCRELNESTS('r',$,$,$,#7,(#6));\n"));
    // The loop 1, 2, 3, 1 is cut at #1, the first in the file, while #2, #3 and #4 keep their
    // parents. #5 names itself, and #6 reaches itself through hidden #7. Each of the three cycles
    // gives one warning.
    EXPECT_EQ(ParentOf(model, 1), kTop);
    EXPECT_EQ(ParentOf(model, 2), 1u);
    EXPECT_EQ(ParentOf(model, 3), 2u);
    EXPECT_EQ(ParentOf(model, 4), 3u);
    EXPECT_EQ(ParentOf(model, 5), kTop);
    EXPECT_EQ(ParentOf(model, 6), kTop);
    EXPECT_EQ(model.Warnings().size(), 3u);
    // Fails if any parent chain takes ten or more steps to reach the top, which would mean a cycle
    // survived.
    for (const ifc::Element& element : model.Elements()) {
        ObjectId at = element.Id;
        for (int steps = 0; at != kTop; ++steps) {
            ASSERT_LT(steps, 10) << element.Id;
            at = ParentOf(model, at);
        }
    }
}

TEST(IfcTree, ChildrenFollowFileOrderAndTheWholeModelHoldsTheTopLevel) {
    Model model = ifc::ReadModelText(IfcFile(
        Shown(5, "IFCPROJECT", "P") + Shown(9, "IFCSITE", "S2") + Shown(7, "IFCSITE", "S1") +
        Shown(3, "IFCFURNITURE", "Loose") + "#10=IFCRELAGGREGATES('r',$,$,$,#5,(#7,#9));\n"));
    // ChildrenOf gives indexes into Elements(), not ids.
    auto names = [&](ObjectId id) {
        std::u16string out;
        for (std::size_t child : model.ChildrenOf(id)) {
            out += *model.Elements()[child].Name + u" ";
        }
        return out;
    };
    // Children follow their order in the file, not their ids or the relationship's list. #9
    // precedes #7 in the text, so S2 comes before S1, and P (#5) precedes Loose (#3).
    EXPECT_EQ(names(kTop), u"P Loose ");
    EXPECT_EQ(names(5), u"S2 S1 ");
    EXPECT_EQ(names(7), u"");
}

TEST(IfcTree, ReadsWhatStepAllowsAroundTheData) {
    Model model = ifc::ReadModelText(
        "\xEF\xBB\xBFISO-10303-21;\r\nHEADER;/* note */FILE_DESCRIPTION((''),'2;1');\r\n"
        "FILE_NAME('a','b',(''),(''),'c','d','e');FILE_SCHEMA(('ifc2x3','IFC4'));ENDSEC;\r\n"
        "DATA;\r\n#1 = ifcWall ( 'g' , $ , 'Lower case' , $ ) ;\r\n"
        "#2=(IFCA()IFCB((1,2),'x;)'));\r\n#3=!USER_THING(1);\r\nENDSEC;\r\n"
        "DATA('second',('IFC4'));\r\n" +
        Shown(4, "IFCWINDOW", "In the second section") +
        "ENDSEC;\r\nEND-ISO-10303-21;\r\ntrailing bytes are not read");
    // The schema is the first one listed. Of the wall, the complex instance with ';)' inside a
    // string, the user-defined instance and the window in the second DATA section, only the wall
    // and the window are elements.
    EXPECT_EQ(model.Schema(), "ifc2x3");
    ASSERT_EQ(model.Elements().size(), 2u);
    // The type name comes back in mixed case, although the file writes ifcWall.
    EXPECT_EQ(model.Elements()[0].TypeName, "IfcWall");
    EXPECT_EQ(model.Elements()[0].Name, u"Lower case");
    EXPECT_EQ(model.Elements()[1].Name, u"In the second section");
}

TEST(IfcTree, AVeryLongLineOfGeometryIsSkipped) {
    // One instance of about 2.8 million characters (200000 points of 14 characters each); the slab
    // after it must still be read.
    std::string points = "#1=IFCCARTESIANPOINTLIST3D((";
    for (int i = 0; i < 200000; ++i) {
        points += "(1.5,2.5,3.5),";
    }
    points += "(0.,0.,0.)),$);";
    Model model = ifc::ReadModelText(IfcFile(points + Shown(2, "IFCSLAB", "After the line")));
    ASSERT_EQ(model.Elements().size(), 1u);
    EXPECT_EQ(model.Elements()[0].Name, u"After the line");
}

// Gives at most a few bytes per read, so that every token and skip crosses block ends.
class TrickleSource : public ifc::ByteSource {
public:
    explicit TrickleSource(std::string bytes) : bytes_(std::move(bytes)) {}
    std::size_t Read(std::uint8_t* buffer, std::size_t size) override {
        // Reads alternate between 1 and 2 bytes. Position 0 gives 1 byte and position 1 gives 2;
        // position 3 gives 1 again, and so on. Once every byte is given, it returns 0.
        std::size_t count = std::min({size, bytes_.size() - position_, 1 + position_ % 3});
        std::copy_n(bytes_.data() + position_, count, buffer);
        position_ += count;
        return count;
    }

private:
    std::string bytes_;
    std::size_t position_ = 0;
};

TEST(IfcTree, ReadingInTinyBlocksGivesTheSameModel) {
    std::ifstream file(ifctest::Fixture("escapes-and-tree.ifc"), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Model whole = ifc::ReadModelText(text);
    TrickleSource trickle(text);
    Model pieces = ifc::ReadModel(trickle);
    // Both paths read the same fixture, and their element lists must match entry by entry.
    ASSERT_EQ(pieces.Elements().size(), whole.Elements().size());
    for (std::size_t i = 0; i < whole.Elements().size(); ++i) {
        const ifc::Element& a = whole.Elements()[i];
        const ifc::Element& b = pieces.Elements()[i];
        EXPECT_EQ(a.Id, b.Id);
        EXPECT_EQ(a.Name, b.Name);
        EXPECT_EQ(a.Description, b.Description);
        EXPECT_EQ(a.NarrowText, b.NarrowText);
        EXPECT_EQ(a.ParentId, b.ParentId);
    }
}

}  // namespace
