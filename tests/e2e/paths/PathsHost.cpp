// The plug-in installed, and its workbook kept, where a path runs past 260 characters and where
// it is a network share: the plug-in finds its language file, reads the remembered workbook,
// keeps the paths whole in its settings and shows no message.
#include <windows.h>

#include <string>
#include <vector>

#include "FormDriver.h"
#include "common/Check.h"
#include "common/HostProgram.h"
#include "common/Settings.h"
#include "hostkit/HostActions.h"
#include "hostkit/HostState.h"
#include "hostkit/win32/PluginLoader.h"
#include "hostkit/win32/PluginWindows.h"
#include "hostkit/win32/WideText.h"

using namespace e2e;
using namespace hostkit;

namespace {

constexpr std::int32_t kHandle = 4712;
const std::wstring kCaption = L"Document manager";
// The first link text of tests/fixtures/xls/links.xls.
const std::wstring kWall =
    L"Muro cortina fachada norte \u2013 \u00e1\u00e9\u00ed\u00f3\u00fa \u00f1 \u00e7";

// Makes every level of a folder; gives whether the folder is there.
bool MakeFolders(const std::wstring& folder) {
    for (std::size_t at = folder.find(L'\\', 3); at != std::wstring::npos;
         at = folder.find(L'\\', at + 1)) {
        CreateDirectoryW(folder.substr(0, at).c_str(), nullptr);
    }
    CreateDirectoryW(folder.c_str(), nullptr);
    DWORD attributes = GetFileAttributesW(folder.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A folder under the program's own whose path is longer than MAX_PATH.
std::wstring LongFolder() {
    std::wstring folder = ProgramFolder() + L"\\paths";
    while (folder.size() <= 300) {
        folder += L"\\carpeta con un nombre bastante largo para la prueba";
    }
    return folder;
}

// \\localhost\share, which Wine keeps in the prefix's dosdevices\unc\localhost\share.
std::wstring Share() {
    const wchar_t* prefix = _wgetenv(L"WINEPREFIX");
    if (prefix == nullptr) {
        return L"";
    }
    std::wstring unix = L"Z:" + std::wstring(prefix) + L"\\dosdevices\\unc\\localhost\\share";
    for (wchar_t& c : unix) {
        c = c == L'/' ? L'\\' : c;
    }
    return MakeFolders(unix) ? L"\\\\localhost\\share" : L"";
}

// Copies the DLL and its language file into the folder.
bool Install(const std::wstring& folder) {
    const std::wstring data = folder + L"\\LumavarDocData";
    return MakeFolders(data) &&
           CopyFileW((ProgramFolder() + L"\\LumavarDoc.dll").c_str(),
                     (folder + L"\\LumavarDoc.dll").c_str(), FALSE) &&
           CopyFileW((ProgramFolder() + L"\\LumavarDocData\\lang.en").c_str(),
                     (data + L"\\lang.en").c_str(), FALSE);
}

// Message boxes that the plug-in shows meanwhile: answered, and their texts kept.
std::vector<std::wstring> boxes;
void CALLBACK CloseBoxes(HWND, UINT, UINT_PTR, DWORD) {
    for (const wchar_t* caption : {L"Document manager", L"LumavarDoc"}) {
        if (HWND box = FindDialog(caption)) {
            wchar_t text[1024] = {};
            GetWindowTextW(GetDlgItem(box, 0xFFFF), text, 1024);
            boxes.push_back(text);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        }
    }
}

// Loads the plug-in installed in the folder, has it read the workbook remembered for the model
// and checks what the user sees.
void Run(const std::string& where, HWND hostWindow, const std::wstring& install,
         const std::wstring& model, const std::wstring& workbook) {
    hostkit::Host().Reset();
    hostkit::Host().Language = u"en";
    boxes.clear();
    RememberWorkbook(model, workbook);
    hostkit::LoadedPlugin plugin =
        hostkit::LoadPlugin(install + L"\\LumavarDoc.dll", kHandle, hostWindow);
    Check(plugin.Module != nullptr, where + ": the plug-in loads");
    if (plugin.Module == nullptr) {
        return;
    }
    const std::string data = Utf8(reinterpret_cast<const wchar_t*>(plugin.Info.DataFolder));
    CheckEqual(data, Utf8((install + L"\\LumavarDocData\\").c_str()),
               where + ": the data folder is the DLL's own, whole: " + data);
    Check(!hostkit::Host().Buttons.empty() &&
              hostkit::Host().Buttons[0].SecondText == u"Document manager",
          where + ": the language file was found there");

    hostkit::LoadModel(U16(model), {{10, U16(kWall + L", tramo 1"), u"Muro", std::nullopt, 1}}, 1);
    hostkit::Host().Selection = {10};
    UINT_PTR timer = SetTimer(nullptr, 0, 50, &CloseBoxes);
    hostkit::ClickButton();
    Pump(200);
    KillTimer(nullptr, timer);
    HWND main = TopLevel(kCaption, L"LumavarForm");
    Check(main != nullptr, where + ": the main window opens");
    std::string shown;
    for (const std::wstring& box : boxes) {
        shown += " \"" + Utf8(box.c_str()) + "\"";
    }
    Check(boxes.empty(), where + ": no message box" + shown);
    if (main != nullptr) {
        CheckEqual(Utf8(Cell(Child(main, L"", L"LumavarGrid"), 1, 1).c_str()), Utf8(kWall.c_str()),
                   where + ": the remembered workbook's row is listed");
    }
    CheckEqual(Utf8(IniValue(L"History1", L"Ifc").c_str()), Utf8(model.c_str()),
               where + ": the model's path is kept whole in the ini");
    CheckEqual(Utf8(IniValue(L"History1", L"Excel").c_str()), Utf8(workbook.c_str()),
               where + ": the workbook's path is kept whole in the ini");
    hostkit::UnloadPlugin(plugin);
}

}  // namespace

int wmain() {
    HWND hostWindow = ShowHostWindow();

    const std::wstring folder = LongFolder();
    Check(folder.size() > 300 && Install(folder), "the plug-in is copied under a long folder");
    const std::wstring longBook = folder + L"\\v\u00ednculos de la obra.xls";
    Check(CopyFileW((ProgramFolder() + L"\\paths\\links.xls").c_str(), longBook.c_str(), FALSE),
          "the workbook is copied under the long folder");
    Run("long paths", hostWindow, folder, folder + L"\\modelo del edificio.ifc", longBook);

    const std::wstring share = Share();
    Check(!share.empty() && MakeFolders(share + L"\\obras") && Install(share + L"\\LumavarDoc"),
          "the plug-in is copied to the share");
    const std::wstring shareBook = share + L"\\obras\\links.xls";
    Check(CopyFileW((ProgramFolder() + L"\\paths\\links.xls").c_str(), shareBook.c_str(), FALSE),
          "the workbook is copied to the share");
    Run("a network share", hostWindow, share + L"\\LumavarDoc", share + L"\\obras\\casa.ifc",
        shareBook);

    DestroyWindow(hostWindow);
    return Summary();
}
