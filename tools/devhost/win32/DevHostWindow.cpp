/*
 * Runs the development host's main window, which loads a plug-in, opens IFC models into a list and
 * passes selections between a person and the plug-in. Create registers the class and passes this
 * to WM_NCCREATE, and WindowProc routes every later message to HandleMessage. Callbacks that
 * hostkit makes for the plug-in only set a pending flag and post a WM_APP message, so each batch
 * is handled once, outside the plug-in's call. pluginCalls_, counted by CallingPlugin, and any
 * disabled window make closing wait until the plug-in has returned. Host callbacks capture this
 * and are cleared by ForgetPlugin before the DLL goes.
 */
#include "win32/DevHostWindow.h"

#include <commctrl.h>
#include <commdlg.h>

#include <chrono>
#include <cstdio>
#include <exception>

#include "hostkit/HostActions.h"
#include "hostkit/win32/WideText.h"
#include "platform/os/KnownFolders.h"
#include "platform/rtl/UnicodeString.h"
#include "win32/Commands.h"
#include "win32/Settings.h"

namespace devhost {
namespace {

using hostkit::U16;
using hostkit::Wide;

constexpr const wchar_t* kClassName = L"LumavarDocDevelopmentHost";
constexpr const wchar_t* kTitle = L"LumavarDoc development host";

// Work that must not run inside a host function that the plug-in called, or that many calls
// in a row need only once.
constexpr UINT kReportSelection = WM_APP + 1;
constexpr UINT kShowHostSelection = WM_APP + 2;
constexpr UINT kShowButtons = WM_APP + 3;

constexpr int kListId = 1;
constexpr int kToolbarId = 2;
constexpr int kStatusId = 3;
// Ticks for the script's OnStepTimer.
constexpr UINT_PTR kStepTimer = 1;
// A one-shot retry of a requested close while the plug-in is busy.
constexpr UINT_PTR kExitTimer = 2;
constexpr std::int32_t kPluginHandle = 1;

std::wstring FromUtf8Text(const std::string& text) {
    return Wide(FromUtf8(text));
}

std::wstring FullPath(const std::wstring& path) {
    // The first call with no buffer returns the size needed, terminator included. The second
    // returns the length written without it, so a size of 20 gives 19. A written value that is not
    // below size, 0 included, falls back to the path as given.
    DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) {
        return path;
    }
    std::wstring full(size, L'\0');
    DWORD written = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    full.resize(written < size ? written : 0);
    return full.empty() ? path : full;
}

// Gives back the plug-in and language popups through the references. The plug-in popup is handed
// to the toolbar in OnCreate.
HMENU BuildMenu(HMENU& pluginMenu, HMENU& languageMenu) {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenuW(file, MF_STRING, command::kOpenModel, L"&Open IFC model\u2026\tCtrl+O");
    AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(file, MF_STRING, command::kExit, L"E&xit");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
    pluginMenu = CreatePopupMenu();
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(pluginMenu), L"&Plug-in");
    languageMenu = CreatePopupMenu();
    AppendMenuW(languageMenu, MF_STRING, command::kLanguageEnglish, L"&English (en)");
    AppendMenuW(languageMenu, MF_STRING, command::kLanguageSpanish, L"E&spa\u00F1ol (es)");
    AppendMenuW(languageMenu, MF_SEPARATOR, 0, nullptr);
    // Id 0 and grayed: the item is only a note and sends no command.
    AppendMenuW(languageMenu, MF_STRING | MF_GRAYED, 0, L"Takes effect at the next start");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(languageMenu), L"&Language");
    return bar;
}

void CheckLanguage(HMENU menu, const std::wstring& code) {
    // Checks one item of the English..Spanish radio group. Any code other than "es" checks
    // English.
    CheckMenuRadioItem(menu, command::kLanguageEnglish, command::kLanguageSpanish,
                       code == L"es" ? command::kLanguageSpanish : command::kLanguageEnglish,
                       MF_BYCOMMAND);
}

// EnumThreadWindows callback. It returns TRUE so enumeration goes on after a match, and it only
// ever sets the flag, never clears it.
BOOL CALLBACK FindDisabledWindow(HWND window, LPARAM found) {
    if (IsWindowVisible(window) && !IsWindowEnabled(window)) {
        *reinterpret_cast<bool*>(found) = true;
    }
    return TRUE;
}

// Counts the plug-in's callbacks that are running, nested ones included.
class CallingPlugin {
public:
    // Holds the count one higher for its scope, so an exception thrown by the call still restores
    // it.
    explicit CallingPlugin(int& depth) : depth_(depth) { ++depth_; }
    ~CallingPlugin() { --depth_; }
    CallingPlugin(const CallingPlugin&) = delete;
    CallingPlugin& operator=(const CallingPlugin&) = delete;

private:
    int& depth_;
};

}  // namespace

DevHostWindow::DevHostWindow(HINSTANCE instance, std::wstring language)
    : instance_(instance), language_(std::move(language)) {}

DevHostWindow::~DevHostWindow() {
    ForgetPlugin();
}

bool DevHostWindow::Create(bool maximized) {
    // lpParam below is this, which WindowProc takes at WM_NCCREATE.
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &DevHostWindow::WindowProc;
    windowClass.hInstance = instance_;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    // An existing class is accepted, so a second window can be created in the same process.
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        return false;
    }
    HMENU menu = BuildMenu(pluginMenu_, languageMenu_);
    window_ =
        CreateWindowExW(0, kClassName, kTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                        CW_USEDEFAULT, 1000, 680, nullptr, menu, instance_, this);
    if (window_ == nullptr) {
        // The menu is not attached to a window on failure, so it has to be freed here.
        DestroyMenu(menu);
        return false;
    }
    ShowWindow(window_, maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    UpdateWindow(window_);
    return true;
}

void DevHostWindow::HookHost() {
    hostkit::HostState& host = hostkit::Host();
    host.Language = U16(language_);
    // A selection change only posts kShowHostSelection once. Further changes before it arrives
    // find the flag set and add nothing.
    host.OnSelectionChangedByPlugin = [this] {
        if (!hostSelectionPending_) {
            hostSelectionPending_ = true;
            PostMessageW(window_, kShowHostSelection, 0, 0);
        }
    };
    host.OnInvalidate = [this] {
        // A pending selection is shown first, so the repaint uses the plug-in's latest selection
        // and not a stale one.
        if (hostSelectionPending_) {
            ShowHostSelection();
        }
        InvalidateRect(list_.Handle(), nullptr, FALSE);
    };
    host.OnButtonChanged = [this] {
        if (!buttonsPending_) {
            buttonsPending_ = true;
            PostMessageW(window_, kShowButtons, 0, 0);
        }
    };
}

bool DevHostWindow::LoadPlugin(const std::wstring& dllPath) {
    plugin_ = hostkit::LoadPlugin(dllPath, kPluginHandle, window_);
    if (!PluginLoaded()) {
        ShowMessage(L"The plug-in " + dllPath +
                        L" cannot be loaded: the file is missing, is not a 32-bit DLL, or lacks "
                        L"get_api_verion, get_plugin_info, on_plugin_load or on_plugin_unload.",
                    MB_ICONERROR);
    }
    // Runs whether or not loading succeeded, so the toolbar matches whatever buttons the host
    // holds.
    bar_.ShowButtons(hostkit::Host().Buttons);
    UpdateTitleAndStatus();
    return PluginLoaded();
}

void DevHostWindow::ForgetPlugin() {
    hostkit::UnloadPlugin(plugin_);
    // Nothing of the plug-in may be called once its DLL is gone.
    hostkit::HostState& host = hostkit::Host();
    host.Buttons.clear();
    host.ModelLoadedCallback = nullptr;
    host.SelectionChangedCallback = nullptr;
    host.OnSelectionChangedByPlugin = nullptr;
    host.OnInvalidate = nullptr;
    host.OnButtonChanged = nullptr;
    host.Model = nullptr;
}

std::u16string DevHostWindow::PluginName() const {
    // Falls back to the default when there is no plug-in or its name is empty. The name also picks
    // the settings file in OpenModel.
    const char16_t* name = PluginLoaded() ? plugin_.Info.Name : nullptr;
    return name && *name ? std::u16string(name) : u"LumavarDoc";
}

bool DevHostWindow::OpenModel(const std::wstring& path,
                              const std::optional<RememberedWorkbook>& workbook) {
    std::wstring full = FullPath(path);
    std::unique_ptr<ifc::Model> model;
    // The model is read into a local first, so a read error leaves model_, tree_ and the list
    // untouched.
    try {
        model = std::make_unique<ifc::Model>(ifc::LoadModel(U16(full)));
    } catch (const std::exception& error) {
        ShowMessage(L"The IFC model cannot be opened.\n\n" + FromUtf8Text(error.what()),
                    MB_ICONERROR);
        return false;
    }
    if (OnLog) {
        for (const std::string& warning : model->Warnings()) {
            OnLog("model: " + warning);
        }
    }
    if (workbook) {
        RememberedWorkbook entry = *workbook;
        entry.Ifc = U16(full);
        // Both paths are made absolute before they are stored.
        entry.Excel = U16(FullPath(Wide(entry.Excel)));
        try {
            RememberWorkbook(PluginSettingsFile(os::CommonAppDataFolder(), PluginName()), entry);
        } catch (const std::exception& error) {
            ShowMessage(L"The workbook cannot be remembered for this model.\n\n" +
                            FromUtf8Text(error.what()),
                        MB_ICONWARNING);
        }
    }
    // The list is detached before model_ and tree_ are replaced, so it never points into a model
    // or tree that is being swapped out. The old model, now in the local, is freed only when this
    // method returns.
    list_.Show(nullptr, nullptr);
    std::swap(model_, model);
    source_.SetModel(model_.get());
    tree_ = ModelTree(*model_);
    list_.Show(model_.get(), &tree_);
    modelPath_ = full;
    // Pending selection work refers to the old model, so it is dropped. A message that is already
    // posted then finds its flag clear and, for host selections, does nothing.
    hostSelectionPending_ = false;
    selectionReportPending_ = false;
    UpdateTitleAndStatus();
    CallingPlugin calling(pluginCalls_);
    hostkit::LoadModel(U16(full), source_, ifc::Model::kWholeModelId);
    return true;
}

bool DevHostWindow::ClickPluginButton(std::size_t index) {
    const std::vector<hostkit::Button>& buttons = hostkit::Host().Buttons;
    // False for an index beyond the buttons or a button without a callback, so such a click never
    // reaches the plug-in.
    if (index >= buttons.size() || buttons[index].Callback == nullptr) {
        return false;
    }
    CallingPlugin calling(pluginCalls_);
    hostkit::ClickButton(index);
    return true;
}

bool DevHostWindow::SelectByName(const std::wstring& name, bool add) {
    std::vector<int> rows = tree_.RowsNamed(U16(name));
    // The tree may still hold rows when no model is loaded, so both are checked before selecting.
    if (rows.empty() || !model_) {
        return false;
    }
    list_.SelectRows(rows, add);
    return true;
}

std::vector<std::u16string> DevHostWindow::SelectedNames() const {
    std::vector<std::u16string> names;
    for (ObjectId id : list_.SelectedIds()) {
        const ifc::Element* element = model_ ? model_->Find(id) : nullptr;
        // An id that no longer resolves, or an element without a name, gives an empty string, so
        // the result stays the same length as the selection.
        names.push_back(element && element->Name ? *element->Name : std::u16string());
    }
    return names;
}

void DevHostWindow::Exit(int exitCode) {
    exitCode_ = exitCode;
    // OnClose reads this flag: a requested exit retries on a timer, while a person's close while
    // busy gets a message box.
    exitRequested_ = true;
    PostMessageW(window_, WM_CLOSE, 0, 0);
}

void DevHostWindow::StartStepTimer(unsigned milliseconds) {
    SetTimer(window_, kStepTimer, milliseconds, nullptr);
}

void DevHostWindow::StopStepTimer() {
    KillTimer(window_, kStepTimer);
}

LRESULT CALLBACK DevHostWindow::WindowProc(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
    // WM_NCCREATE carries the create parameters. window_ is set here because WM_CREATE, and so
    // OnCreate, runs before CreateWindowExW returns.
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        static_cast<DevHostWindow*>(create->lpCreateParams)->window_ = window;
    }
    auto* self = reinterpret_cast<DevHostWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages that come before WM_NCCREATE have no object yet.
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // An exception must not pass back through Windows' message dispatch. It is shown, and the
    // message returns 0.
    try {
        return self->HandleMessage(message, wParam, lParam);
    } catch (const std::exception& error) {
        MessageBoxW(window, FromUtf8Text(error.what()).c_str(), kTitle, MB_ICONERROR);
    } catch (...) {
        MessageBoxW(window, L"Unexpected error.", kTitle, MB_ICONERROR);
    }
    return 0;
}

LRESULT DevHostWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            OnCreate();
            return 0;
        case WM_SIZE:
            Layout();
            return 0;
        case WM_COMMAND:
            OnCommand(LOWORD(wParam));
            return 0;
        case WM_NOTIFY:
            return OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
        case WM_TIMER:
            if (wParam == kStepTimer && OnStepTimer) {
                OnStepTimer();
            } else if (wParam == kExitTimer) {
                // Killed before OnClose, which arms the timer again after 200 ms if the plug-in is
                // still busy.
                KillTimer(window_, kExitTimer);
                OnClose();
            }
            return 0;
        case kReportSelection:
            ReportUserSelection();
            return 0;
        case kShowHostSelection:
            if (hostSelectionPending_) {
                ShowHostSelection();
            }
            return 0;
        case kShowButtons:
            // The flag is cleared first, so a button change made while the toolbar is rebuilt
            // posts a new message.
            buttonsPending_ = false;
            bar_.ShowButtons(hostkit::Host().Buttons);
            DrawMenuBar(window_);
            Layout();
            return 0;
        case WM_CLOSE:
            OnClose();
            return 0;
        case WM_DESTROY:
            // The exit code from Exit, or 0, becomes the message loop's result.
            PostQuitMessage(exitCode_);
            return 0;
        default:
            return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void DevHostWindow::OnCreate() {
    bar_.Create(window_, kToolbarId, pluginMenu_);
    list_.Create(window_, kListId);
    status_ = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0,
                              0, 0, 0, window_, reinterpret_cast<HMENU>(INT_PTR{kStatusId}),
                              instance_, nullptr);
    std::wstring saved = SavedLanguage();
    // The check mark shows the saved choice, while language_ stays the language this run started
    // in.
    CheckLanguage(languageMenu_, saved.empty() ? language_ : saved);
    HookHost();
    UpdateTitleAndStatus();
}

void DevHostWindow::Layout() {
    RECT client{};
    GetClientRect(window_, &client);
    // The toolbar and status bar size themselves first, then their heights are measured and the
    // list fills the space between.
    SendMessageW(bar_.Handle(), TB_AUTOSIZE, 0, 0);
    SendMessageW(status_, WM_SIZE, 0, 0);
    RECT bar{};
    RECT status{};
    GetWindowRect(bar_.Handle(), &bar);
    GetWindowRect(status_, &status);
    int top = bar.bottom - bar.top;
    int statusHeight = status.bottom - status.top;
    int width = client.right;
    // At width 1000, model is 480 and the parts end at 480, 590, 700 and 880, with the last
    // reaching the edge. At width 600, model is 150.
    int model = width > 700 ? width - 520 : width / 4;
    int parts[] = {model, model + 110, model + 220, model + 400, -1};
    SendMessageW(status_, SB_SETPARTS, 5, reinterpret_cast<LPARAM>(parts));
    MoveWindow(list_.Handle(), 0, top, width, client.bottom - top - statusHeight, TRUE);
}

void DevHostWindow::OnCommand(int id) {
    if (id == command::kOpenModel) {
        AskForModel();
    } else if (id == command::kExit) {
        Exit(exitCode_);
    } else if (id == command::kLanguageEnglish) {
        ChooseLanguage(L"en");
    } else if (id == command::kLanguageSpanish) {
        ChooseLanguage(L"es");
    } else if (id >= command::kFirstPluginButton && id <= command::kLastPluginButton) {
        ClickPluginButton(static_cast<std::size_t>(id - command::kFirstPluginButton));
    }
}

LRESULT DevHostWindow::OnNotify(const NMHDR& header) {
    if (header.hwndFrom == list_.Handle()) {
        LRESULT result = 0;
        // A selection report is posted at most once until ReportUserSelection runs, however many
        // times OnNotify returns true.
        if (list_.OnNotify(header, result) && !selectionReportPending_) {
            selectionReportPending_ = true;
            PostMessageW(window_, kReportSelection, 0, 0);
        }
        return result;
    }
    if (header.code == TBN_GETINFOTIPW) {
        auto& tip = const_cast<NMTBGETINFOTIPW&>(reinterpret_cast<const NMTBGETINFOTIPW&>(header));
        if (bar_.Tooltip(tip.iItem, tooltip_) && tip.pszText && tip.cchTextMax > 0) {
            // The copy is cut to the buffer that the toolbar supplies.
            lstrcpynW(tip.pszText, tooltip_.c_str(), tip.cchTextMax);
        }
    } else if (header.code == TTN_GETDISPINFOW) {
        auto& tip = const_cast<NMTTDISPINFOW&>(reinterpret_cast<const NMTTDISPINFOW&>(header));
        if (bar_.Tooltip(static_cast<int>(tip.hdr.idFrom), tooltip_)) {
            // The tooltip reads this pointer after the handler returns, so the text lives in the
            // member tooltip_ and not in a local.
            tip.lpszText = tooltip_.data();
        }
    }
    return 0;
}

bool DevHostWindow::PluginBusy() const {
    // The plug-in is busy while one of its calls is on the stack, or while one of this thread's
    // visible windows is disabled.
    if (pluginCalls_ > 0) {
        return true;
    }
    // A modal loop of the plug-in (a dialog, a message box) disables the window that owns it.
    bool disabled = false;
    EnumThreadWindows(GetCurrentThreadId(), &FindDisabledWindow,
                      reinterpret_cast<LPARAM>(&disabled));
    return disabled;
}

void DevHostWindow::OnClose() {
    // Unloading the DLL while its code is on the stack would pull the code from under it.
    if (PluginBusy()) {
        if (exitRequested_) {
            SetTimer(window_, kExitTimer, 200, nullptr);
        } else {
            ShowMessage(
                L"The plug-in is still busy (a dialog of its own is open): close that "
                L"first.",
                MB_ICONINFORMATION);
        }
        return;
    }
    StopStepTimer();
    // The step timer is stopped and the plug-in unloaded before the window is destroyed.
    ForgetPlugin();
    DestroyWindow(window_);
}

void DevHostWindow::AskForModel() {
    wchar_t file[MAX_PATH * 4] = {};
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = window_;
    dialog.lpstrFilter = L"IFC models (*.ifc)\0*.ifc\0All files (*.*)\0*.*\0";
    dialog.lpstrFile = file;
    dialog.nMaxFile = MAX_PATH * 4;
    dialog.lpstrTitle = L"Open IFC model";
    // OFN_NOCHANGEDIR keeps the process's current directory, so relative paths given later resolve
    // as before.
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (GetOpenFileNameW(&dialog)) {
        OpenModel(file, std::nullopt);
    }
}

void DevHostWindow::ChooseLanguage(const std::wstring& code) {
    // Only the saved setting and the check mark change. language_ and the plug-in's texts stay as
    // they are until the next start.
    SaveLanguage(code);
    CheckLanguage(languageMenu_, code);
    ShowMessage(
        L"The plug-in takes its texts once, when it is loaded: the development host "
        L"starts in this language next time.",
        MB_ICONINFORMATION);
}

void DevHostWindow::ReportUserSelection() {
    // Cleared before the plug-in is called, so selection changes made during the call post a new
    // report.
    selectionReportPending_ = false;
    CallingPlugin calling(pluginCalls_);
    // Times only the plug-in's handling of ChangeSelection.
    const auto started = std::chrono::steady_clock::now();
    hostkit::ChangeSelection(list_.SelectedIds());
    if (OnLog) {
        char line[64];
        std::snprintf(
            line, sizeof line, "selection told: the plug-in took %.1f ms",
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count());
        OnLog(line);
    }
    UpdateTitleAndStatus();
}

void DevHostWindow::ShowHostSelection() {
    hostSelectionPending_ = false;
    list_.ShowSelection(hostkit::Host().Selection);
    UpdateTitleAndStatus();
}

void DevHostWindow::UpdateTitleAndStatus() {
    // With no separator, npos + 1 is 0 and the whole path is used.
    std::wstring name = modelPath_.substr(modelPath_.find_last_of(L"\\/") + 1);
    SetWindowTextW(window_, model_ ? (name + L" - " + kTitle).c_str() : kTitle);
    std::size_t elements = model_ ? model_->Elements().size() : 0;
    std::wstring parts[] = {
        model_ ? L"Model: " + modelPath_ : L"No model: File > Open IFC model\u2026",
        std::to_wstring(elements) + (elements == 1 ? L" element" : L" elements"),
        std::to_wstring(list_.SelectedCount()) + L" selected",
        PluginLoaded() ? L"Plug-in: " + Wide(PluginName()) : L"No plug-in",
        L"Language: " + language_};
    // Five texts, one for each of the five parts that Layout sets.
    for (int i = 0; i < 5; ++i) {
        SendMessageW(status_, SB_SETTEXTW, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(parts[i].c_str()));
    }
}

void DevHostWindow::ShowMessage(const std::wstring& text, UINT icon) {
    MessageBoxW(window_, text.c_str(), kTitle, MB_OK | icon);
}

}  // namespace devhost
