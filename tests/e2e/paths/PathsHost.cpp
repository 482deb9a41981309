// The plug-in installed, and its workbook kept, where a path runs past 260 characters and where
// it is a network share: the plug-in finds its language file, reads the remembered workbook,
// keeps the paths whole in its settings and shows no message.
#include <windows.h>

#include <shlobj.h>

#include <fstream>
#include <string>
#include <vector>

#include "FormDriver.h"
#include "HostKit.h"
#include "common/Check.h"
#include "common/Plugin.h"
#include "platform/ui/GridMessages.h"

using namespace e2e;

namespace {

constexpr std::int32_t kHandle = 4712;
const std::wstring kCaption = L"Document manager";
// The first link text of tests/fixtures/xls/links.xls.
const std::wstring kWall =
    L"Muro cortina fachada norte \u2013 \u00e1\u00e9\u00ed\u00f3\u00fa \u00f1 \u00e7";

std::wstring CommonAppData() {
    wchar_t buffer[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, buffer);
    return buffer;
}

std::wstring IniPath() {
    return CommonAppData() + L"\\LumavarDoc\\LumavarDoc.ini";
}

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

// The settings ini as an earlier session left it: the workbook of the model in the second entry.
void RememberWorkbook(const std::wstring& model, const std::wstring& workbook) {
    CreateDirectoryW((CommonAppData() + L"\\LumavarDoc").c_str(), nullptr);
    const std::wstring ini = IniPath();
    std::ofstream(ini.c_str(), std::ios::binary | std::ios::trunc) << "\xFF\xFE";
    const std::wstring entries[][2] = {{L"C:\\models\\other.ifc", L"C:\\w\\other.xlsx"},
                                       {model, workbook}};
    int number = 0;
    for (const auto& entry : entries) {
        const std::wstring section = L"History" + std::to_wstring(++number);
        WritePrivateProfileStringW(section.c_str(), L"Ifc", entry[0].c_str(), ini.c_str());
        WritePrivateProfileStringW(section.c_str(), L"Excel", entry[1].c_str(), ini.c_str());
        WritePrivateProfileStringW(section.c_str(), L"Value", L"0", ini.c_str());
        WritePrivateProfileStringW(section.c_str(), L"Doc", L"1", ini.c_str());
        WritePrivateProfileStringW(section.c_str(), L"Type", L"2", ini.c_str());
    }
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, ini.c_str());
}

std::wstring IniValue(const wchar_t* section, const wchar_t* key) {
    std::vector<wchar_t> buffer(4096);
    GetPrivateProfileStringW(section, key, L"", buffer.data(), static_cast<DWORD>(buffer.size()),
                             IniPath().c_str());
    return buffer.data();
}

struct Search {
    std::wstring caption;
    const wchar_t* className;
    HWND found = nullptr;
};

BOOL CALLBACK Visit(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    wchar_t caption[256] = {};
    GetWindowTextW(window, caption, 256);
    if (search->caption == caption && std::wstring(className) == search->className) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND MainWindow() {
    Search search{kCaption, L"LumavarForm"};
    EnumThreadWindows(GetCurrentThreadId(), &Visit, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND Grid(HWND main) {
    Search search{L"", L"LumavarGrid"};
    EnumChildWindows(main, &Visit, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring Cell(HWND grid, int col, int row) {
    wchar_t buffer[512] = {};
    ui::gridmsg::CellText request{col, row, buffer, 512};
    SendMessageW(grid, ui::gridmsg::GetCellText, reinterpret_cast<WPARAM>(&request), 0);
    return buffer;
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
    hostkit::Host() = hostkit::HostState();
    hostkit::Host().Language = L"en";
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
              hostkit::Host().Buttons[0].SecondText == L"Document manager",
          where + ": the language file was found there");

    hostkit::LoadModel(model, {{10, kWall + L", tramo 1", L"Muro", std::nullopt, 1}}, 1);
    hostkit::Host().Selection = {10};
    UINT_PTR timer = SetTimer(nullptr, 0, 50, &CloseBoxes);
    hostkit::ClickButton();
    Pump(200);
    KillTimer(nullptr, timer);
    HWND main = MainWindow();
    Check(main != nullptr, where + ": the main window opens");
    std::string shown;
    for (const std::wstring& box : boxes) {
        shown += " \"" + Utf8(box.c_str()) + "\"";
    }
    Check(boxes.empty(), where + ": no message box" + shown);
    if (main != nullptr) {
        CheckEqual(Utf8(Cell(Grid(main), 1, 1).c_str()), Utf8(kWall.c_str()),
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
    HWND hostWindow = CreateWindowW(L"STATIC", L"Test host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                    400, 300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(hostWindow);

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
