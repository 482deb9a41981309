#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/os/portable/SystemStandIn.h"

namespace os::standin {

// The answers that the native build gives in place of the system; tests change them through
// SystemStandIn.h.
struct ServicesState {
    std::optional<UnicodeString> commonAppData;  // none until first asked: made on demand
    std::map<UnicodeString, std::intptr_t> shellResults;
    std::vector<ShellCall> shellCalls;
    std::function<void()> duringNextShellCall;
    std::map<WindowHandle, std::uint32_t> windowStyles;
    WindowHandle foreground = nullptr;
    std::optional<FixedFileVersion> fileVersion = FixedFileVersion{0x00010000, 0, 0x00010000, 0};
};

ServicesState& Services();

}  // namespace os::standin
