#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "platform/os/FileVersion.h"
#include "platform/os/KnownFolders.h"
#include "platform/os/Shell.h"
#include "platform/os/WindowState.h"
#include "platform/os/WindowsConstants.h"
#include "platform/os/portable/SystemStandIn.h"
#include "platform/rtl/FileSystem.h"

namespace {

class OsStandInTest : public ::testing::Test {
protected:
    void SetUp() override { os::standin::ResetServices(); }
    void TearDown() override { os::standin::ResetServices(); }
};

TEST_F(OsStandInTest, TheShellOpensWhatExistsAndRecordsEveryCall) {
    TempFolder folder;
    folder.Write("doc.pdf", "%PDF");
    WindowHandle owner = reinterpret_cast<WindowHandle>(0x1234);
    // With no result set, the shell answers above 32 for a file that exists and 2 for one that
    // does not.
    EXPECT_GT(os::ShellExecute(owner, folder.File("doc.pdf")), 32);
    EXPECT_EQ(os::ShellExecute(owner, folder.File("missing.pdf")), 2);
    // A set result wins over the file check: doc.pdf still exists but now answers 31.
    os::standin::SetShellResult(u"https://example.invalid", 42);
    os::standin::SetShellResult(folder.File("doc.pdf"), 31);  // no association
    EXPECT_EQ(os::ShellExecute(nullptr, u"https://example.invalid"), 42);
    EXPECT_EQ(os::ShellExecute(nullptr, folder.File("doc.pdf")), 31);

    const auto& calls = os::standin::ShellCalls();
    // Every call is logged in order, including those answered by a set result, together with the
    // owner passed (null included).
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].owner, owner);
    EXPECT_EQ(calls[1].file, folder.File("missing.pdf"));
    EXPECT_EQ(calls[3].owner, nullptr);
    // A reset empties the log as well as the set results.
    os::standin::ResetServices();
    EXPECT_TRUE(os::standin::ShellCalls().empty());
}

TEST_F(OsStandInTest, TheCommonAppDataFolderIsAFolderOfTheProcessUnlessATestNamesOne) {
    // The default folder exists and is the same on every call.
    UnicodeString own = os::CommonAppDataFolder();
    EXPECT_TRUE(FolderExists(own)) << ToUtf8(own);
    EXPECT_EQ(os::CommonAppDataFolder(), own);

    os::standin::SetCommonAppDataFolder(u"C:\\ProgramData");
    EXPECT_EQ(os::CommonAppDataFolder(), u"C:\\ProgramData");
    os::standin::SetCommonAppDataFolder(u"");
    EXPECT_EQ(os::CommonAppDataFolder(), u"");
    // 260 units plus the terminator need 261, one more than the room holds.
    os::standin::SetCommonAppDataFolder(UnicodeString(MAX_PATH, u'x'));
    EXPECT_EQ(os::CommonAppDataFolder(), u"");  // as the system, which has MAX_PATH of room
}

TEST_F(OsStandInTest, WindowsAnswerWhatTheTestSet) {
    WindowHandle host = reinterpret_cast<WindowHandle>(0x10);
    // An unknown handle has style 0, and there is no foreground window until a test sets one; a
    // style set for one handle does not reach another.
    EXPECT_EQ(os::WindowStyle(host), 0u);
    EXPECT_EQ(os::ForegroundWindow(), nullptr);
    os::standin::SetWindowStyle(host, WS_VISIBLE | 0x00C00000);
    os::standin::SetForegroundWindow(host);
    EXPECT_EQ(os::WindowStyle(host) & WS_VISIBLE, WS_VISIBLE);
    EXPECT_EQ(os::WindowStyle(reinterpret_cast<WindowHandle>(0x20)), 0u);
    EXPECT_EQ(os::ForegroundWindow(), host);
}

TEST_F(OsStandInTest, TheVersionResourceAnswersWhatTheTestSet) {
    // A version is present by default; setting std::nullopt makes the lookup answer with none.
    ASSERT_TRUE(os::FileVersion(nullptr).has_value());
    EXPECT_EQ(os::FileVersion(nullptr)->dwFileVersionMS, 0x00010000u);
    os::standin::SetFileVersion(os::FixedFileVersion{0x00020001, 0x1F771F61, 0, 0});
    EXPECT_EQ(os::FileVersion(nullptr)->dwFileVersionLS, 0x1F771F61u);
    os::standin::SetFileVersion(std::nullopt);
    EXPECT_FALSE(os::FileVersion(nullptr).has_value());
}

TEST(WindowsConstants, HoldTheSystemsValues) {
    EXPECT_EQ(SW_SHOW, 5);
    EXPECT_EQ(GWL_STYLE, -16);
    EXPECT_EQ(WS_VISIBLE, 0x10000000u);
    EXPECT_EQ(CSIDL_COMMON_APPDATA, 35);
    EXPECT_EQ(MAX_PATH, 260);
}

}  // namespace
