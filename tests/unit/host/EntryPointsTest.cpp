/*
 * Checks the functions the plug-in exports to its host and the globals they leave behind:
 * DllEntryPoint, get_api_verion, get_plugin_info, ModuleFolder, the drag-and-drop and colour
 * callbacks, and on_plugin_load. HostFixture supplies the recording host.
 * os::standin::SetModuleFileName sets the module path from which ModuleFolder and get_plugin_info
 * derive folders.
 */
#include "host/Exports.h"
#include "platform/os/portable/SystemStandIn.h"
#include "support/HostFixture.h"

namespace {

class EntryPoints : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // Each test starts from this module path unless it sets its own.
        os::standin::SetModuleFileName(u"C:\\Viewer\\Plugins\\LumavarDoc.dll");
    }
    // Only its address matters: it serves as a module handle that is not null.
    int module_ = 0;
    void* Module() { return &module_; }
};

TEST_F(EntryPoints, AttachBindsThenKeepsTheModuleForEveryReasonAnswersTrue) {
    // Reason 1 binds the host API and keeps the module. Every other reason answers 1, even with a
    // null module, and leaves the kept module unchanged.
    EXPECT_EQ(DllEntryPoint(Module(), 1, nullptr), 1);
    EXPECT_TRUE(HostApiBound);
    EXPECT_EQ(DllInstance, Module());
    for (unsigned long reason : {0ul, 2ul, 3ul, 77ul}) {
        EXPECT_EQ(DllEntryPoint(nullptr, reason, nullptr), 1);
    }
    EXPECT_EQ(DllInstance, Module());
}

TEST_F(EntryPoints, ApiVersionIsFiveThirtySevenWhateverTheHostSays) {
    ApiVersion hostVersion{99, -1};
    ApiVersion mine{0, 0};
    // The plug-in's version goes into the second record, and the host's record is left untouched.
    get_api_verion(&hostVersion, &mine);
    EXPECT_EQ(mine.Major, 5);
    EXPECT_EQ(mine.Minor, 37);
    EXPECT_EQ(hostVersion.Major, 99);
}

TEST_F(EntryPoints, PluginInfoFillsFiveSlotsAndCopiesAllSeven) {
    DllEntryPoint(Module(), 1, nullptr);
    int reserved = 0;
    PluginInfo info{};
    info.Description = u"host description";
    info.Reserved = &reserved;
    // Name, Author, Web, Email and DataFolder are filled in, while the Description and Reserved
    // the host set are left as they were.
    get_plugin_info(&info);

    EXPECT_EQ(std::u16string(info.Name), u"LumavarDoc");
    EXPECT_FALSE(std::u16string(info.Author).empty());
    EXPECT_FALSE(std::u16string(info.Web).empty());
    EXPECT_FALSE(std::u16string(info.Email).empty());
    // The data folder is the module's folder, then the plug-in name followed by Data, then a
    // trailing backslash.
    EXPECT_EQ(std::u16string(info.DataFolder), u"C:\\Viewer\\Plugins\\LumavarDocData\\");
    EXPECT_EQ(std::u16string(info.Description), u"host description");
    EXPECT_EQ(info.Reserved, &reserved);

    // PluginInfoCopy must hold the very same pointers as the record, not copies of the strings.
    EXPECT_EQ(PluginInfoCopy.Name, info.Name);
    EXPECT_EQ(PluginInfoCopy.Author, info.Author);
    EXPECT_EQ(PluginInfoCopy.Web, info.Web);
    EXPECT_EQ(PluginInfoCopy.Email, info.Email);
    EXPECT_EQ(PluginInfoCopy.Description, info.Description);
    EXPECT_EQ(PluginInfoCopy.DataFolder, info.DataFolder);
    EXPECT_EQ(PluginInfoCopy.Reserved, info.Reserved);
    EXPECT_EQ(DataFolderPath, u"C:\\Viewer\\Plugins\\LumavarDocData\\");
}

TEST_F(EntryPoints, SecondPluginInfoGivesTheSameFolderAndReplacesTheCopy) {
    DllEntryPoint(Module(), 1, nullptr);
    PluginInfo first{};
    get_plugin_info(&first);
    // A change made to the copy between calls must not survive, since the second call replaces the
    // whole copy with the second record.
    PluginInfoCopy.Description = u"set at load";

    PluginInfo second{};
    second.Description = u"second record";
    get_plugin_info(&second);
    EXPECT_EQ(DataFolderPath, u"C:\\Viewer\\Plugins\\LumavarDocData\\");
    EXPECT_EQ(std::u16string(PluginInfoCopy.Description), u"second record");
}

TEST_F(EntryPoints, ModuleFolderCutsBeforeTheLastBackslash) {
    struct Case {
        std::u16string file;
        std::u16string folder;
    };
    // The folder ends before the last backslash, and a name without one comes back whole.
    for (const Case& c :
         std::vector<Case>{{u"C:\\Viewer\\Plugins\\LumavarDoc.dll", u"C:\\Viewer\\Plugins"},
                           {u"C:\\LumavarDoc.dll", u"C:"},
                           {u"\\\\server\\share\\LumavarDoc.dll", u"\\\\server\\share"},
                           {u"LumavarDoc.dll", u"LumavarDoc.dll"}}) {
        os::standin::SetModuleFileName(c.file);
        EXPECT_EQ(ModuleFolder(Module()), c.folder);
    }
    os::standin::SetModuleFileName(u"C:\\LumavarDoc.dll");
    PluginInfo info{};
    get_plugin_info(&info);
    EXPECT_EQ(std::u16string(info.DataFolder), u"C:\\LumavarDocData\\");
}

TEST_F(EntryPoints, DragAndDropAndColoursAnswerZeroAndChangeNothing) {
    // None of these may reach the host.
    EXPECT_EQ(on_drag_enter(1, 2, 3), 0);
    EXPECT_EQ(on_drag_over(-1, 0, 1 << 30), 0);
    EXPECT_EQ(on_drop(4, 5, 6, 7), 0);
    on_gui_colors_change();
    EXPECT_TRUE(host.Calls.empty());
}

TEST_F(EntryPoints, LoadKeepsTheHandleAndTheHostWindow) {
    DllEntryPoint(Module(), 1, nullptr);
    int window = 0;
    on_plugin_load(1234, nullptr, &window);
    EXPECT_EQ(PluginHandle, 1234);
    EXPECT_EQ(HostWindow, &window);
}

}  // namespace
