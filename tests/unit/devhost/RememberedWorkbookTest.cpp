/*
 * Checks where PluginSettingsFile places the settings file and how RememberWorkbook keeps recent
 * model and workbook pairs there. The pairs are read back from sections History1 to History5 with
 * TIniFile.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RememberedWorkbook.h"
#include "platform/rtl/IniFile.h"
#include "support/TempFolder.h"

namespace {

using devhost::RememberedWorkbook;
using devhost::RememberWorkbook;

// "ifc|excel|value,doc,type" for each History section that the plug-in would read.
std::vector<std::string> History(const UnicodeString& file) {
    TIniFile ini(file);
    std::vector<std::string> entries;
    // Stops at the first section without an Ifc key, and a -1 shows a key that was not written.
    for (int n = 1; n <= 5; ++n) {
        UnicodeString section = u"History" + IntToStr(n);
        UnicodeString ifc = ini.ReadString(section, u"Ifc", u"");
        if (ifc.empty()) {
            break;
        }
        entries.push_back(ToUtf8(ifc) + "|" + ToUtf8(ini.ReadString(section, u"Excel", u"")) + "|" +
                          std::to_string(ini.ReadInteger(section, u"Value", -1)) + "," +
                          std::to_string(ini.ReadInteger(section, u"Doc", -1)) + "," +
                          std::to_string(ini.ReadInteger(section, u"Type", -1)));
    }
    return entries;
}

// With the defaults, an entry prints as 0,1,2.
RememberedWorkbook Entry(const char* ifc, const char* excel, int value = 0, int doc = 1,
                         int type = 2) {
    return RememberedWorkbook{FromUtf8(ifc), FromUtf8(excel), value, doc, type};
}

TEST(RememberedWorkbook, TheSettingsFileIsNamedAfterThePlugin) {
    EXPECT_EQ(devhost::PluginSettingsFile(u"C:\\ProgramData", u"LumavarDoc"),
              u"C:\\ProgramData\\LumavarDoc\\LumavarDoc.ini");
}

TEST(RememberedWorkbook, AFirstEntryMakesTheFolderAndTheFile) {
    TempFolder temp;
    // Only the data folder exists, so RememberWorkbook must make the folder below it that holds
    // the file.
    UnicodeString file = devhost::PluginSettingsFile(temp.File("data"), u"LumavarDoc");
    std::filesystem::create_directory(temp.Path("data"));
    RememberWorkbook(file, Entry("C:\\m\\house.ifc", "C:\\m\\docs.xlsx", 3, 0, 7));
    EXPECT_EQ(History(file), std::vector<std::string>{"C:\\m\\house.ifc|C:\\m\\docs.xlsx|3,0,7"});
}

TEST(RememberedWorkbook, TheModelMovesToTheFrontAndFiveAreKept) {
    TempFolder temp;
    UnicodeString file = temp.File("LumavarDoc.ini");
    // Each new model goes in front, so after this loop the order is a, b, c, d, e.
    for (const char* model : {"e.ifc", "d.ifc", "c.ifc", "b.ifc", "a.ifc"}) {
        RememberWorkbook(file, Entry(model, "old.xlsx"));
    }
    // c moves to the front with its new workbook and numbers, and the others keep their order
    // behind it: c, a, b, d, e.
    RememberWorkbook(file, Entry("c.ifc", "new.xlsx", 1, 2, 3));
    EXPECT_EQ(History(file),
              (std::vector<std::string>{"c.ifc|new.xlsx|1,2,3", "a.ifc|old.xlsx|0,1,2",
                                        "b.ifc|old.xlsx|0,1,2", "d.ifc|old.xlsx|0,1,2",
                                        "e.ifc|old.xlsx|0,1,2"}));
    RememberWorkbook(file, Entry("c.ifc", "newer.xlsx"));
    EXPECT_EQ(History(file).size(), 5u) << "the model in front is not kept twice";
    EXPECT_EQ(History(file).front(), "c.ifc|newer.xlsx|0,1,2");
    // A new model makes the list f, c, a, b, d, so e, the oldest, falls off.
    RememberWorkbook(file, Entry("f.ifc", "f.xlsx"));
    std::vector<std::string> history = History(file);
    ASSERT_EQ(history.size(), 5u);
    EXPECT_EQ(history.front(), "f.ifc|f.xlsx|0,1,2");
    EXPECT_EQ(history.back(), "d.ifc|old.xlsx|0,1,2") << "the oldest entry is dropped";
}

TEST(RememberedWorkbook, OtherSectionsOfTheFileStay) {
    TempFolder temp;
    // The file already holds another section, which the write must keep.
    UnicodeString file = temp.Write("LumavarDoc.ini", "[Window]\r\nLeft=10\r\n");
    RememberWorkbook(file, Entry("a.ifc", "a.xlsx"));
    EXPECT_EQ(TIniFile(file).ReadInteger(u"Window", u"Left", 0), 10);
    EXPECT_EQ(History(file).size(), 1u);
}

}  // namespace
