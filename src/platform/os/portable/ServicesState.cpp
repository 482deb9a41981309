/*
 * Holds the one process-wide ServicesState that the native build's system calls read, and the
 * setters through which tests write into it. Each setter changes one answer, and ResetServices
 * replaces the whole state with its defaults.
 */
#include "platform/os/portable/ServicesState.h"

#include <utility>

#include "platform/rtl/portable/CodePageStandIn.h"

namespace os::standin {

ServicesState& Services() {
    // Built on first use, so a call from another file's static initialiser still finds it.
    static ServicesState state;
    return state;
}

void ResetServices() {
    Services() = ServicesState{};
    // The code page is kept outside this state, so a reset has to put it back on its own.
    rtl::standin::SetAnsiCodePage(1252);
}

void SetCommonAppDataFolder(const UnicodeString& folder) {
    Services().commonAppData = folder;
}

void SetShellResult(const UnicodeString& file, std::intptr_t result) {
    Services().shellResults[file] = result;
}

void DuringNextShellCall(std::function<void()> during) {
    Services().duringNextShellCall = std::move(during);
}

const std::vector<ShellCall>& ShellCalls() {
    return Services().shellCalls;
}

void SetWindowStyle(WindowHandle window, std::uint32_t style) {
    Services().windowStyles[window] = style;
}

void SetForegroundWindow(WindowHandle window) {
    Services().foreground = window;
}

void SetFileVersion(std::optional<FixedFileVersion> version) {
    Services().fileVersion = version;
}

}  // namespace os::standin
