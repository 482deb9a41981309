#include "platform/os/portable/ServicesState.h"

#include <stdexcept>

namespace os::standin {

ServicesState& Services() {
    static ServicesState state;
    return state;
}

void ResetServices() {
    Services() = ServicesState{};
}

void SetCommonAppDataFolder(const UnicodeString& folder) {
    Services().commonAppData = folder;
}

void SetShellResult(const UnicodeString& file, std::intptr_t result) {
    Services().shellResults[file] = result;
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

void SetAnsiCodePage(unsigned codePage) {
    if (codePage != 1252 && codePage != 65001) {
        throw std::invalid_argument("the stand-in knows code pages 1252 and 65001 only");
    }
    Services().codePage = codePage;
}

}  // namespace os::standin
