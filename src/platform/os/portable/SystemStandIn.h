#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/FileVersion.h"
#include "platform/os/WindowHandle.h"
#include "platform/rtl/UnicodeString.h"

// What the native build answers in place of Windows. Tests set here what the system would say.
namespace os::standin {

// The host functions that the test executable exports can be hidden one by one, as if the host
// lacked them. Every name looked up since the process began is kept, in order.
void HideMainModuleExport(const std::string& name);
void ShowAllMainModuleExports();
const std::vector<std::string>& MainModuleExportLookups();

// The full file name that GetModuleFileNameW gives for the plug-in's module.
void SetModuleFileName(const UnicodeString& path);

// Puts every answer below back to its start: a common application data folder of the process's
// own under the temporary folder, a shell that opens existing files and has recorded nothing, no
// window styles, no foreground window, version 1.0.0.0, and the ANSI code page of
// platform/rtl/portable/CodePageStandIn.h back to 1252.
void ResetServices();

// The common application data folder (a native or a backslash path); empty makes the query fail.
void SetCommonAppDataFolder(const UnicodeString& folder);

// The shell opens a file that exists (result 42) and fails with 2 (file not found) otherwise,
// unless a result is set for that exact file text.
void SetShellResult(const UnicodeString& file, std::intptr_t result);
struct ShellCall {
    WindowHandle owner;
    UnicodeString file;
};
// Every ShellExecute since the last reset, in order.
const std::vector<ShellCall>& ShellCalls();
// Runs inside the next ShellExecute, once, as the message loop that the shell may run while it
// starts an application would.
void DuringNextShellCall(std::function<void()> during);

// The style that GetWindowLongW gives for a window; a window never set gives 0.
void SetWindowStyle(WindowHandle window, std::uint32_t style);
void SetForegroundWindow(WindowHandle window);

// The fixed version of every module's version resource; none as if the module carried none.
void SetFileVersion(std::optional<FixedFileVersion> version);

}  // namespace os::standin
