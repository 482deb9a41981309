// A host that unloads the plug-in (as when it closes, or unloads its plug-ins) from a timer while
// the user is kept waiting by one of the plug-in's windows: the file dialog of the workbook
// button, the column chooser, and a "NoExcel" message box owned by the host's own window. Each
// time the wait ends, nothing of the plug-in stays on the screen, the host's window takes input
// again and the DLL can be freed; the host goes on to the next case.
#include <windows.h>

#include <string>
#include <vector>

#include "FormDriver.h"
#include "PluginDriver.h"
#include "PluginFiles.h"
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
constexpr ObjectId kModelId = 1;
const std::wstring kModel = L"C:\\models\\e2e-unload.ifc";
const std::wstring kCaption = L"Gestor de documentos";

struct Files {
    std::wstring dll = ProgramFolder() + L"\\LumavarDoc.dll";
    std::wstring work = ProgramFolder() + L"\\unload-work";
    std::wstring workbook = work + L"\\links.xlsx";
    std::wstring missing = work + L"\\gone.xlsx";
};

// The plug-in loaded with the model, whose entry names the workbook; with the main window open
// when asked.
hostkit::LoadedPlugin Load(const Files& f, HWND hostWindow, const std::wstring& remembered,
                           bool openWindow) {
    RememberWorkbook(kModel, remembered);
    hostkit::Host().Reset();
    hostkit::Host().Language = u"es";
    hostkit::LoadedPlugin plugin = hostkit::LoadPlugin(f.dll, kHandle, hostWindow);
    Check(plugin.Module != nullptr, "the plug-in loads");
    if (plugin.Module == nullptr) {
        return plugin;
    }
    hostkit::LoadModel(U16(kModel), {{10, u"Muro W-1", u"", std::nullopt, kModelId}}, kModelId);
    SetForegroundWindow(hostWindow);
    if (openWindow) {
        hostkit::ClickButton();
        Check(TopLevel(kCaption, L"LumavarForm") != nullptr, "the button opens the main window");
    }
    return plugin;
}

// A step: the host unloads the plug-in once the wait shows.
Step UnloadWhen(hostkit::LoadedPlugin& plugin, std::function<bool()> shown) {
    return [&plugin, shown] {
        if (!shown()) {
            return false;
        }
        plugin.on_plugin_unload();
        return true;
    };
}

// After the unload the host goes on: the wait is over, nothing of the plug-in is left on the
// screen, the host's window takes input, and the DLL is freed.
void CheckTheHostGoesOn(bool done, hostkit::LoadedPlugin& plugin, HWND hostWindow,
                        const std::string& what) {
    Check(done, what + ": the unload came inside the wait, and the wait ended");
    Pump(300);
    Check(TopLevel(kCaption, L"LumavarForm") == nullptr, what + ": the main window is gone");
    Check(ShownTopLevel(L"LumavarForm", [](HWND) { return true; }) == nullptr,
          what + ": no window of the plug-in shows");
    Check(FindDialog(L"") == nullptr, what + ": no dialog or message box is left");
    Check(IsWindow(hostWindow) && IsWindowEnabled(hostWindow),
          what + ": the host's window takes input again");
    FreeLibrary(plugin.Module);
    plugin = hostkit::LoadedPlugin();
    Check(GetModuleHandleW(L"LumavarDoc.dll") == nullptr, what + ": the DLL is freed");
}

void UnloadInTheFileDialog(const Files& f, HWND hostWindow) {
    hostkit::LoadedPlugin plugin = Load(f, hostWindow, f.workbook, true);
    if (plugin.Module == nullptr) {
        return;
    }
    HWND button = Child(TopLevel(kCaption, L"LumavarForm"), L"Elegir libro", L"Button");
    const bool done =
        RunWithSteps([&] { SendMessageW(button, BM_CLICK, 0, 0); },
                     {UnloadWhen(plugin, [] { return FindDialog(L"") != nullptr; })}, 20000);
    CheckTheHostGoesOn(done, plugin, hostWindow, "the file dialog");
}

void UnloadInTheColumnChooser(const Files& f, HWND hostWindow) {
    hostkit::LoadedPlugin plugin = Load(f, hostWindow, f.workbook, true);
    if (plugin.Module == nullptr) {
        return;
    }
    HWND button = Child(TopLevel(kCaption, L"LumavarForm"), L"Elegir libro", L"Button");
    HWND chooser = nullptr;
    const bool done =
        RunWithSteps([&] { SendMessageW(button, BM_CLICK, 0, 0); },
                     {ChooseFileStep(f.workbook),
                      UnloadWhen(plugin,
                                 [&] {
                                     chooser = ShownTopLevel(L"LumavarForm", [](HWND h) {
                                         return WindowText(h) == L"Columnas del libro";
                                     });
                                     return chooser != nullptr;
                                 })},
                     20000);
    Check(!IsWindow(chooser), "the column chooser: it is gone");
    CheckTheHostGoesOn(done, plugin, hostWindow, "the column chooser");
}

// The window is being built when the box shows, so the box belongs to the host's window, which
// the unload does not destroy.
void UnloadInAMessageBoxOfTheHostsWindow(const Files& f, HWND hostWindow) {
    hostkit::LoadedPlugin plugin = Load(f, hostWindow, f.missing, false);
    if (plugin.Module == nullptr) {
        return;
    }
    SetActiveWindow(hostWindow);
    HWND box = nullptr;
    HWND owner = nullptr;
    const bool done = RunWithSteps([] { hostkit::ClickButton(); },
                                   {UnloadWhen(plugin,
                                               [&] {
                                                   box = FindDialog(kCaption);
                                                   owner = GetWindow(box, GW_OWNER);
                                                   return box != nullptr;
                                               })},
                                   20000);
    Check(box != nullptr && owner == hostWindow,
          "the \"NoExcel\" box: it belonged to the host's window");
    Check(!IsWindow(box), "the \"NoExcel\" box: it is gone");
    CheckTheHostGoesOn(done, plugin, hostWindow, "the \"NoExcel\" box");
}

}  // namespace

int wmain() {
    Files files;
    CreateDirectoryW(files.work.c_str(), nullptr);
    DeleteFileW(files.missing.c_str());
    Check(WriteWorkbook(files.workbook,
                        {{L"Texto", L"Documento", L"Tipo"}, {L"W-1", L"muro.pdf", L"PDF"}}),
          "the workbook is in place");
    HWND hostWindow = CreateWindowW(L"STATIC", L"Test host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                    400, 300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(hostWindow);

    UnloadInTheFileDialog(files, hostWindow);
    UnloadInTheColumnChooser(files, hostWindow);
    UnloadInAMessageBoxOfTheHostsWindow(files, hostWindow);

    // The host still loads and uses the plug-in after all of that.
    hostkit::LoadedPlugin plugin = Load(files, hostWindow, files.workbook, true);
    hostkit::UnloadPlugin(plugin);
    Check(TopLevel(kCaption, L"LumavarForm") == nullptr, "a last ordinary unload");
    DestroyWindow(hostWindow);
    return Summary();
}
