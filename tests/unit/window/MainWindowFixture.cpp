#include "window/MainWindowFixture.h"

#include <xlsxwriter.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "host/Exports.h"
#include "host/HostCallbacks.h"
#include "platform/os/WindowsConstants.h"

namespace {

// These are the text keys the window asks the host for; each is mapped by KeyText.
const char* const kKeys[] = {"IFCFile",        "ExcelFile",         "SelectedItem", "MenuClose",
                             "MenuExcel",      "AllDocs",           "MenuAbout",    "MenuHelp",
                             "HeadFeat",       "HeadText",          "HeadDoc",      "HeadType",
                             "FilterEscel",    "BadExcel",          "NoExcel",      "CannotExec",
                             "ObjectInfoName", "ObjectInfoDescrip", "SomeDocs",     "CannotOpen"};

}  // namespace

// Converts slashes to backslashes: "/tmp/a/b.xlsx" becomes "\tmp\a\b.xlsx".
UnicodeString WinPath(const std::string& nativePath) {
    UnicodeString path = FromUtf8(nativePath);
    for (char16_t& unit : path) {
        if (unit == u'/') {
            unit = u'\\';
        }
    }
    return path;
}

// Four keys get readable texts, NoExcel and CannotOpen being formats. Any other key becomes
// "<key>", so "CannotExec" gives "<CannotExec>", which the tests compare against.
UnicodeString KeyText(const std::string& key) {
    if (key == "ObjectInfoName") {
        return u"Name";
    }
    if (key == "ObjectInfoDescrip") {
        return u"Description";
    }
    if (key == "NoExcel") {
        return u"Cannot find %s";
    }
    if (key == "CannotOpen") {
        return u"Cannot open %s (100%% sure, %d)";
    }
    return u"<" + FromUtf8(key) + u">";
}

void MainWindowTest::SetUp() {
    HostFixture::SetUp();
    ui::headless::Reset();
    os::standin::ResetServices();
    // The settings file lands under the temporary folder, where WriteIni and ReadIni look.
    os::standin::SetCommonAppDataFolder(FromUtf8(appData.Path().string()));
    ResetMainWindowStateForTesting();
    ClearLinkTable();
    for (const char* key : kKeys) {
        host.Texts[key] = KeyText(key);
    }
    BindHostApi();
    PluginHandle = 7;
    PluginInfoCopy.Name = u"LumavarDoc";
    // The description is the caption of the message boxes the tests check.
    PluginInfoCopy.Description = u"Document manager";
    HostWindow = HostWindowHandle();
    // The host window is visible and in the foreground, as a running host's would be.
    os::standin::SetWindowStyle(HostWindow, WS_VISIBLE);
    os::standin::SetForegroundWindow(HostWindow);
}

void MainWindowTest::TearDown() {
    // Unloading runs while the services and headless UI still exist. The messages processed next
    // carry out any pending releases.
    on_plugin_unload();
    ui::headless::ProcessMessages();
    // Every scripted modal answer must have been used by the test.
    EXPECT_EQ(ui::headless::PendingAnswers(), 0) << "a scripted answer was never used";
    ClearLinkTable();
    ResetMainWindowStateForTesting();
    Application->Handle = nullptr;
    os::standin::ResetServices();
    ui::headless::Reset();
}

// Goes through the same path as the host's button, and throws rather than return a reference to
// nothing.
TVentLumavar& MainWindowTest::Open() {
    ShowMainWindow();
    if (VentLumavar == nullptr) {
        throw std::runtime_error("the main window was not built");
    }
    return *VentLumavar;
}

UnicodeString MainWindowTest::IniFile() const {
    return FromUtf8(appData.Path().string()) + u"\\LumavarDoc\\LumavarDoc.ini";
}

void MainWindowTest::WriteIni(const std::string& content) {
    std::filesystem::create_directories(appData.Path() / "LumavarDoc");
    // The file is written in binary mode, so each "\n" is kept as written.
    std::ofstream(appData.Path() / "LumavarDoc" / "LumavarDoc.ini", std::ios::binary) << content;
}

std::string MainWindowTest::ReadIni() const {
    return appData.Read("LumavarDoc/LumavarDoc.ini");
}

std::string IniSection(int number, const std::string& ifc, const std::string& excel, int value,
                       int doc, int type) {
    // For example, (1, "a.ifc", "b.xlsx", 0, 1, 2) gives
    // "[History1]\nIfc=a.ifc\nExcel=b.xlsx\nValue=0\nDoc=1\nType=2\n".
    return "[History" + std::to_string(number) + "]\nIfc=" + ifc + "\nExcel=" + excel +
           "\nValue=" + std::to_string(value) + "\nDoc=" + std::to_string(doc) +
           "\nType=" + std::to_string(type) + "\n";
}

UnicodeString MainWindowTest::Workbook(const std::string& name,
                                       const std::vector<std::vector<std::string>>& rows) const {
    const std::string path = files.Path(name);
    lxw_workbook* workbook = workbook_new(path.c_str());
    if (workbook == nullptr) {
        throw std::runtime_error("cannot create " + path);
    }
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    // Strings are written cell by cell from A1; the file exists only after workbook_close
    // succeeds.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            worksheet_write_string(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                                   rows[r][c].c_str(), nullptr);
        }
    }
    if (workbook_close(workbook) != LXW_NO_ERROR) {
        throw std::runtime_error("cannot write " + path);
    }
    return WinPath(path);
}

void MainWindowTest::RememberWorkbook(const std::u16string& ifc,
                                      const std::vector<std::vector<std::string>>& links) {
    // The header row comes first, so the links become data rows from the second row on.
    std::vector<std::vector<std::string>> rows{{"Text", "Document", "Type"}};
    rows.insert(rows.end(), links.begin(), links.end());
    // A single history entry ties the model to the workbook; setting IfcPath to the same model
    // lets the window find it.
    WriteIni(IniSection(1, ToUtf8(ifc), ToUtf8(Workbook("links.xlsx", rows))));
    host.IfcPath = ifc;
}

std::vector<GridRow> MainWindowTest::GridRows() const {
    std::vector<GridRow> rows;
    const TStringGrid& grid = *VentLumavar->GrdDocs;
    // Starts at 1 to skip the header row; a window must already be open.
    for (int row = 1; row < grid.RowCount(); ++row) {
        rows.push_back(GridRow{grid.Cells(0, row), grid.Cells(1, row), grid.Cells(2, row),
                               grid.Cells(3, row)});
    }
    return rows;
}
