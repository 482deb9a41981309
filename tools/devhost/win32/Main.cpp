// The development host: a window in which a person opens IFC models, selects their elements and
// uses the plug-in as in the real viewer; the command line can script the same actions.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <exception>
#include <string>
#include <vector>

#include "app/HostOptions.h"
#include "platform/rtl/UnicodeString.h"
#include "win32/Commands.h"
#include "win32/DevHostWindow.h"
#include "win32/ScriptRunner.h"
#include "win32/Settings.h"

namespace {

constexpr const wchar_t* kTitle = L"LumavarDoc development host";

// Skips argument 0, the program path. If CommandLineToArgvW fails, the result stays empty.
std::vector<UnicodeString> Arguments() {
    int count = 0;
    LPWSTR* list = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<UnicodeString> arguments;
    for (int i = 1; list != nullptr && i < count; ++i) {
        arguments.emplace_back(reinterpret_cast<const char16_t*>(list[i]));
    }
    LocalFree(list);
    return arguments;
}

std::wstring ProgramFolder() {
    // The buffer allows four times MAX_PATH characters so that longer paths fit. The result is the
    // executable's folder, with no trailing backslash.
    std::wstring path(MAX_PATH * 4, L'\0');
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(length);
    return path.substr(0, path.find_last_of(L'\\'));
}

// On the console that started the host when there is one (a terminal under Wine), else in a box.
void Tell(const std::string& text, UINT icon) {
    // The text is written to standard error as raw UTF-8 bytes. Only when that handle is missing
    // or the write fails is it shown as a message box instead.
    HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    DWORD written = 0;
    if (error != nullptr && error != INVALID_HANDLE_VALUE &&
        WriteFile(error, text.data(), static_cast<DWORD>(text.size()), &written, nullptr)) {
        return;
    }
    UnicodeString wide = FromUtf8(text);
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(wide.c_str()), kTitle, MB_OK | icon);
}

int RunHost(HINSTANCE instance, const devhost::HostOptions& options) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    // A language given on the command line wins over the saved one, and an empty result falls back
    // to "en".
    std::wstring language = options.Language
                                ? std::wstring(options.Language->begin(), options.Language->end())
                                : devhost::SavedLanguage();
    devhost::DevHostWindow host(instance, language.empty() ? L"en" : language);
    if (!host.Create(options.Maximized)) {
        Tell("The development host's window cannot be created.\n", MB_ICONERROR);
        return 3;
    }
    // Without a plug-in path, the plug-in is looked for beside the executable.
    std::wstring plugin = options.PluginPath
                              ? std::wstring(options.PluginPath->begin(), options.PluginPath->end())
                              : ProgramFolder() + L"\\LumavarDoc.dll";
    // The runner is built before the plug-in loads, so host_.OnLog is already set during loading.
    // Start only arms the step timer after that.
    devhost::ScriptRunner script(host, options);
    host.LoadPlugin(plugin);
    script.Start();

    ACCEL keys[] = {{FCONTROL | FVIRTKEY, 'O', devhost::command::kOpenModel}};
    HACCEL accelerators = CreateAcceleratorTableW(keys, 1);
    MSG message{};
    int exitCode = 0;
    while (true) {
        BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0 || got == -1) {
            // WM_QUIT ends the loop with the exit code it carries, and a GetMessageW error gives
            // 4.
            exitCode = got == 0 ? static_cast<int>(message.wParam) : 4;
            break;
        }
        // Ctrl+O is the host's only where the host's own window has the key.
        bool ours = message.hwnd == host.Handle() || IsChild(host.Handle(), message.hwnd);
        // A translated accelerator is consumed and is not dispatched again.
        if (!ours || !TranslateAcceleratorW(host.Handle(), accelerators, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    DestroyAcceleratorTable(accelerators);
    return exitCode;
}

}  // namespace

// Exit codes: 0 for help or a normal quit, 2 for a usage error, 3 for other failures or a missing
// window, and 4 for a message-loop error. A quit message can also carry its own code.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    try {
        devhost::HostOptions options = devhost::ParseHostOptions(Arguments());
        if (options.Help) {
            Tell(devhost::HostUsage(), MB_ICONINFORMATION);
            return 0;
        }
        return RunHost(instance, options);
    } catch (const devhost::UsageError& error) {
        Tell(std::string(error.what()) + "\n\n" + devhost::HostUsage(), MB_ICONERROR);
        return 2;
    } catch (const std::exception& error) {
        Tell(std::string(error.what()) + "\n", MB_ICONERROR);
        return 3;
    }
}
