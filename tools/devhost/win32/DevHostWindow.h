#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ModelTree.h"
#include "app/RememberedWorkbook.h"
#include "hostkit/HostState.h"
#include "hostkit/win32/PluginLoader.h"
#include "ifc/IfcModel.h"
#include "win32/ElementList.h"
#include "win32/IfcModelSource.h"
#include "win32/PluginBar.h"

namespace devhost {

// The development host's main window: menu, toolbar with the plug-in's button, the model's
// elements and a status line. It is the host that the plug-in talks to: it loads the plug-in,
// answers the host functions through hostkit and tells the plug-in of model loads and of the
// selections that a person makes.
class DevHostWindow {
public:
    DevHostWindow(HINSTANCE instance, std::wstring language);
    ~DevHostWindow();
    DevHostWindow(const DevHostWindow&) = delete;
    DevHostWindow& operator=(const DevHostWindow&) = delete;

    bool Create(bool maximized);
    HWND Handle() const { return window_; }

    // Loads the plug-in in the host's order; a message box tells when it cannot be loaded.
    bool LoadPlugin(const std::wstring& dllPath);
    bool PluginLoaded() const { return plugin_.Module != nullptr; }

    // What the menu does and the steps of a script use. A model that cannot be read gives a
    // message box and leaves the open model as it was.
    bool OpenModel(const std::wstring& path, const std::optional<RememberedWorkbook>& workbook);
    bool ClickPluginButton(std::size_t index);
    // Selects the elements of that name as a person would; false when none has it.
    bool SelectByName(const std::wstring& name, bool add);
    // The names of the elements that the list shows selected, in list order.
    std::vector<std::u16string> SelectedNames() const;
    // Unloads the plug-in and ends the message loop with this exit code.
    void Exit(int exitCode);

    // Called on each tick of the window's step timer (see StartStepTimer).
    std::function<void()> OnStepTimer;
    void StartStepTimer(unsigned milliseconds);
    void StopStepTimer();

    // What the host has to say besides its message boxes (a model's mended faults), for the
    // script's log.
    std::function<void(const std::string&)> OnLog;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCreate();
    void Layout();
    void OnCommand(int command);
    LRESULT OnNotify(const NMHDR& header);
    void OnClose();
    bool PluginBusy() const;
    void AskForModel();
    void ChooseLanguage(const std::wstring& code);
    void ReportUserSelection();
    void ShowHostSelection();
    void UpdateTitleAndStatus();
    void ShowMessage(const std::wstring& text, UINT icon);
    void HookHost();
    void ForgetPlugin();
    std::u16string PluginName() const;

    HINSTANCE instance_;
    std::wstring language_;
    HWND window_ = nullptr;
    HWND status_ = nullptr;
    HMENU pluginMenu_ = nullptr;
    HMENU languageMenu_ = nullptr;
    ElementList list_;
    PluginBar bar_;
    hostkit::LoadedPlugin plugin_;
    std::unique_ptr<ifc::Model> model_;
    ModelTree tree_;
    IfcModelSource source_;
    std::wstring modelPath_;
    bool selectionReportPending_ = false;
    bool hostSelectionPending_ = false;
    bool buttonsPending_ = false;
    std::wstring tooltip_;
    int exitCode_ = 0;
    bool exitRequested_ = false;
    int pluginCalls_ = 0;
};

}  // namespace devhost
