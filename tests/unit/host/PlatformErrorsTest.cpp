// The platform raises inside a callback of the host: the error stops at the boundary (an escape
// would end the test program, as every export and callback is noexcept), the user sees it once,
// and the plug-in goes on working. The load's own case is PluginLoad.AnImageThatCannotBeWritten...
#include <climits>

#include "host/HostCallbacks.h"
#include "window/MainWindowFixture.h"

namespace {

namespace drv = ui::headless;

constexpr char16_t kModel[] = u"C:\\m\\a.ifc";
constexpr char16_t kOtherModel[] = u"C:\\m\\b.ifc";

class PlatformErrors : public MainWindowTest {
protected:
    std::string OnlyMessage() {
        EXPECT_EQ(drv::ShownMessages().size(), 1u);
        return drv::ShownMessages().empty() ? "" : ToUtf8(drv::ShownMessages()[0].Text);
    }
};

TEST_F(PlatformErrors, AWindowWhosePictureCannotBeReadIsNotBuiltAndTheNextClickTriesAgain) {
    drv::AddResource(u"GLYPH_EXCEL", {'n', 'o', 't', ' ', 'p', 'n', 'g'});
    ShowMainWindow();
    EXPECT_EQ(VentLumavar, nullptr);
    EXPECT_EQ(OnlyMessage(), "Invalid PNG image: not a PNG file");

    drv::Reset();
    ShowMainWindow();
    ASSERT_NE(VentLumavar, nullptr);
    EXPECT_TRUE(VentLumavar->Visible());
    EXPECT_TRUE(drv::ShownMessages().empty());
}

TEST_F(PlatformErrors, AModelWhoseWorkbookCannotBeReadIsReportedOnceAndTheWindowStays) {
    files.Write("damaged.xls", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 and no more", 20));
    const std::string damaged = ToUtf8(WinPath(files.Path("damaged.xls")));
    WriteIni(IniSection(1, ToUtf8(kModel), "C:\\gone.xlsx") +
             IniSection(2, ToUtf8(kOtherModel), damaged));
    host.IfcPath = kModel;
    drv::AnswerMessageBox(IDOK);  // "NoExcel" for the first model
    TVentLumavar& w = Open();
    const std::string ini = ReadIni();
    drv::ClearShownMessages();

    host.IfcPath = kOtherModel;
    OnModelLoaded();
    EXPECT_NE(OnlyMessage().find("damaged.xls' is damaged"), std::string::npos) << OnlyMessage();
    ASSERT_EQ(VentLumavar, &w);
    EXPECT_EQ(w.ValIfc->Caption(), u"b.ifc");
    ASSERT_NE(LinkTable, nullptr);
    EXPECT_EQ(LinkTable->Count(), 0);
    EXPECT_EQ(ReadIni(), ini) << "the road ended before the history moved";

    drv::ClearShownMessages();
    OnSelectionChanged();
    EXPECT_TRUE(drv::ShownMessages().empty());
}

TEST_F(PlatformErrors, ASelectionTooLargeForMemoryIsReportedOnceAndTheNextOneIsShown) {
    host.Elements = {{10, u"W-1", u"", std::nullopt, 1}};
    RememberWorkbook(kModel, {{"W-1", "wall.pdf", "PDF"}});
    TVentLumavar& w = Open();
    host.SelectedCount = INT_MAX;
    OnSelectionChanged();
    EXPECT_EQ(OnlyMessage(), "Out of memory.");
    EXPECT_EQ(Probe().SelectedIds(), nullptr);

    drv::ClearShownMessages();
    host.SelectedCount.reset();
    host.Selection = {10};
    OnSelectionChanged();
    EXPECT_TRUE(drv::ShownMessages().empty());
    EXPECT_EQ(w.ValEntSelec->Caption(), u"1");
    EXPECT_EQ(GridRows().size(), 1u);
}

}  // namespace
