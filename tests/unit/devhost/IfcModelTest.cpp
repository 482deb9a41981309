/*
 * Tests ifc::Model as loaded from fixture files: its element tree, its decoded names and
 * descriptions, and the host calls GetAllObjects and GetObjectInfo, which hand out ids and
 * ObjectInfo records holding raw text pointers. TreeOf and NameOf read a model through Find,
 * ChildrenOf and Elements. Further tests cover the text pointers across a move of the model, a
 * path outside ASCII, and error messages that must begin with the file's path and, for a parse
 * fault, its line.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "devhost/IfcText.h"
#include "ifc/IfcModel.h"
#include "ifc/ReadError.h"

namespace {

using ifc::Model;
using ifctest::Fixture;
using ifctest::Wide;

std::u16string NameOf(const Model& model, ObjectId id) {
    const ifc::Element* element = model.Find(id);
    return element && element->Name ? *element->Name : u"<none>";
}

// The tree as "#parent>#child" lines in child order, the whole model shown as "*".
std::string TreeOf(const Model& model) {
    std::string out;
    // The lambda takes itself as its first argument so it can recurse. ChildrenOf yields indexes
    // into Elements(), not ids, and each level indents by two spaces.
    auto walk = [&](auto&& self, ObjectId id, int depth) -> void {
        for (std::size_t child : model.ChildrenOf(id)) {
            const ifc::Element& element = model.Elements()[child];
            out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + "#" +
                   std::to_string(element.Id) + " " + std::string(element.TypeName) + "\n";
            self(self, element.Id, depth + 1);
        }
    };
    // The walk starts at kWholeModelId, which is not printed itself, so its children (#100 and
    // #130 in the fixture) are the unindented lines.
    walk(walk, Model::kWholeModelId, 0);
    return out;
}

TEST(IfcModel, ReadsTheHandWrittenFixture) {
    Model model = ifc::LoadModel(Wide(Fixture("escapes-and-tree.ifc")));
    EXPECT_EQ(model.Schema(), "IFC4");
    // Children appear in the order ChildrenOf returns them, and #130 sits directly under the whole
    // model, not under the project.
    EXPECT_EQ(TreeOf(model),
              "#100 IfcProject\n"
              "  #101 IfcSite\n"
              "    #102 IfcBuilding\n"
              "      #103 IfcBuildingStorey\n"
              "        #104 IfcSpace\n"
              "        #110 IfcWallStandardCase\n"
              "        #111 IfcDoor\n"
              "        #120 IfcElementAssembly\n"
              "          #121 IfcBeam\n"
              "            #123 IfcDiscreteAccessory\n"
              "          #122 IfcBeam\n"
              "#130 IfcFurnishingElement\n");
    EXPECT_EQ(model.Elements().size(), 12u);  // the opening #112 is not shown

    // Names and descriptions after STEP decoding, with quotes, a backslash and characters outside
    // ASCII. U+1F3E0 in #103 lies outside the BMP and takes two UTF-16 units.
    const std::map<ObjectId, std::pair<std::u16string, std::u16string>> texts = {
        {100, {u"Escapes 'quoted'", u"Back\\slash"}},
        {101, {u"Señor", u"été"}},
        {102, {u"Büro 日本", u"Café and ça"}},
        {103, {u"\U0001F3E0 Level 1", u"Section § 1"}},
        {111, {u"Door D-01", u"Oak, 900 × 2100 mm"}},
    };
    for (const auto& [id, expected] : texts) {
        const ifc::Element* element = model.Find(id);
        ASSERT_NE(element, nullptr) << id;
        EXPECT_EQ(element->Name, expected.first) << id;
        EXPECT_EQ(element->Description, expected.second) << id;
    }
    EXPECT_EQ(model.Find(104)->Description, std::nullopt);  // $
    EXPECT_EQ(model.Find(130)->Description, std::nullopt);  // *
    EXPECT_EQ(model.Find(100)->NarrowText, "0YvctVUKr0kugbFTf53O9L");
    // #112 is in the file but has no element, and #200 is not in the file. Find returns null for
    // both.
    EXPECT_EQ(model.Find(112), nullptr);
    EXPECT_EQ(model.Find(200), nullptr);
    EXPECT_TRUE(model.Warnings().empty());
}

TEST(IfcModel, ReadsTheSampleHouse) {
    Model model = ifc::LoadModel(Wide(Fixture("sample-house.ifc")));
    EXPECT_EQ(model.Schema(), "IFC2X3");
    // The sample house has a single top element under the whole model.
    ASSERT_EQ(model.ChildrenOf(Model::kWholeModelId).size(), 1u);
    EXPECT_EQ(NameOf(model, 100), u"Maison Lumière");
    EXPECT_EQ(model.Elements().size(), 40u);

    // Counting by TypeName checks that the 40 elements split as 1+1+1+2+8+10+6+6+2+1+1+1 = 40
    // across exactly these twelve types.
    std::map<std::string_view, int> types;
    for (const ifc::Element& element : model.Elements()) {
        ++types[element.TypeName];
    }
    EXPECT_EQ(types, (std::map<std::string_view, int>{{"IfcProject", 1},
                                                      {"IfcSite", 1},
                                                      {"IfcBuilding", 1},
                                                      {"IfcBuildingStorey", 2},
                                                      {"IfcSpace", 8},
                                                      {"IfcWallStandardCase", 10},
                                                      {"IfcDoor", 6},
                                                      {"IfcWindow", 6},
                                                      {"IfcSlab", 2},
                                                      {"IfcStair", 1},
                                                      {"IfcStairFlight", 1},
                                                      {"IfcRoof", 1}}));
    EXPECT_EQ(model.Find(160)->ParentId, 130u);  // the front door, on the ground floor
    EXPECT_EQ(model.Find(191)->ParentId, 190u);  // the flight, part of the stair
    EXPECT_EQ(model.Find(142)->Description, u"Children\u2019s room");
}

TEST(IfcModel, AnswersTheHostCallsLikeAHost) {
    Model model = ifc::LoadModel(Wide(Fixture("escapes-and-tree.ifc")));
    // GetAllObjects(nullptr, 0) returns the count without writing anything, so a caller can size
    // the array before a second call fills it.
    ASSERT_EQ(model.GetAllObjects(nullptr, 0), 12);
    std::vector<ObjectId> ids(12);
    EXPECT_EQ(model.GetAllObjects(ids.data(), 12), 12);
    EXPECT_EQ(ids.front(), 100u);  // file order
    EXPECT_EQ(ids.back(), 130u);
    // Capacity 2 on a three-slot array filled with 7: the return is still the full count 12, only
    // two ids are written, and the third slot keeps its 7.
    std::vector<ObjectId> few(3, 7);
    EXPECT_EQ(model.GetAllObjects(few.data(), 2), 12);
    EXPECT_EQ(few, (std::vector<ObjectId>{100, 101, 7}));  // never past the capacity

    std::vector<ObjectInfo> infos(ids.size());
    model.GetObjectInfo(ids.data(), infos.data(), 12);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Climb as the plug-in does: one record at a time, through the ParentId field.
        ObjectInfo record = infos[i];
        // steps caps the climb at 20, so a parent cycle fails the check instead of looping. The
        // deepest chain, #123 through #121, #120, #103, #102, #101 and #100, stops after 6 steps.
        int steps = 0;
        while (record.ParentId != model.WholeModelId() && steps < 20) {
            ObjectInfo parent;
            // The id is read from record and the answer written into a separate parent, which is
            // then copied over record.
            model.GetObjectInfo(&record.ParentId, &parent, 1);
            record = parent;
            ++steps;
        }
        EXPECT_LT(steps, 20) << ids[i];
    }
    // infos follows ids in file order. Index 2 is #102, and index 4 is #104, whose $ description
    // comes back as nullptr.
    EXPECT_EQ(std::u16string(infos[2].Name), u"Büro 日本");
    EXPECT_EQ(std::string(infos[0].NarrowText), "0YvctVUKr0kugbFTf53O9L");
    EXPECT_EQ(infos[4].Description, nullptr);

    // The same id array may lie inside the record being filled.
    ObjectInfo self{};
    // The call reads id 103 from self.ParentId and then overwrites that same field with #103's
    // parent 102, so the id must be read before the record is written.
    self.ParentId = 103;
    model.GetObjectInfo(&self.ParentId, &self, 1);
    EXPECT_EQ(std::u16string(self.Name), u"\U0001F3E0 Level 1");
    EXPECT_EQ(self.ParentId, 102u);

    // Both an unknown id and the whole-model id give an empty record: null text pointers and
    // ParentId set to the whole model.
    ObjectId unknown[] = {999, Model::kWholeModelId};
    ObjectInfo none[2];
    model.GetObjectInfo(unknown, none, 2);
    for (const ObjectInfo& info : none) {
        EXPECT_EQ(info.Name, nullptr);
        EXPECT_EQ(info.Description, nullptr);
        EXPECT_EQ(info.NarrowText, nullptr);
        EXPECT_EQ(info.ParentId, model.WholeModelId());
    }
    // ChildrenOf an unknown id is empty rather than an error.
    EXPECT_TRUE(model.ChildrenOf(999).empty());
}

TEST(IfcModel, TextPointersSurviveAMoveOfTheModel) {
    Model first = ifc::LoadModel(Wide(Fixture("escapes-and-tree.ifc")));
    ObjectId id = 101;
    ObjectInfo before;
    first.GetObjectInfo(&id, &before, 1);
    Model moved = std::move(first);
    ObjectInfo after;
    moved.GetObjectInfo(&id, &after, 1);
    // The pointer handed out before the move must still be the one handed out after it and still
    // read "Señor", so the texts live in storage the move carries along.
    EXPECT_EQ(before.Name, after.Name);
    EXPECT_EQ(std::u16string(after.Name), u"Señor");
}

TEST(IfcModel, OpensAPathOutsideAscii) {
    namespace fs = std::filesystem;
    // A temporary folder holds a copy whose name has accented and Japanese characters. LoadModel
    // gets the path as UTF-16 from u16string(), and the count of 40 shows the copy was read.
    fs::path folder = fs::temp_directory_path() / "lumavar-ifc-test";
    fs::create_directories(folder);
    fs::path copy = folder / u8"maquette-\u00E9t\u00E9-\u65E5\u672C.ifc";
    fs::copy_file(Fixture("sample-house.ifc"), copy, fs::copy_options::overwrite_existing);
    Model model = ifc::LoadModel(copy.u16string());
    EXPECT_EQ(model.Elements().size(), 40u);
    fs::remove_all(folder);
}

TEST(IfcModel, AMissingFileIsReportedByName) {
    try {
        ifc::LoadModel(u"/no/such/folder/house.ifc");
        FAIL() << "opened a missing file";
    } catch (const ifc::ReadError& error) {
        // The message is searched for the path followed by ": cannot open".
        EXPECT_NE(std::string(error.what()).find("/no/such/folder/house.ifc: cannot open"),
                  std::string::npos)
            << error.what();
    }
}

TEST(IfcModel, AReadErrorNamesTheFileAndLine) {
    namespace fs = std::filesystem;
    fs::path path = fs::temp_directory_path() / "lumavar-broken.ifc";
    std::ofstream(path) << ifctest::IfcFile("#1=IFCDIRECTION((0.))\n#2=IFCDIRECTION((1.));");
    try {
        ifc::LoadModel(path.u16string());
        FAIL() << "read a broken file";
    } catch (const ifc::ReadError& error) {
        EXPECT_EQ(std::string(error.what()).rfind(path.string() + ": line 7: ", 0), 0u)
            << error.what();
    }
    fs::remove(path);
}

}  // namespace
