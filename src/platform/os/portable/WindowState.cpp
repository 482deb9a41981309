/*
 * Answers window queries from the services state: a style map where an unknown window gives 0, and
 * a stored foreground window.
 */
#include "platform/os/WindowState.h"

#include "platform/os/portable/ServicesState.h"

namespace os {

std::uint32_t WindowStyle(WindowHandle window) {
    const auto& styles = standin::Services().windowStyles;
    auto found = styles.find(window);
    return found == styles.end() ? 0 : found->second;
}

WindowHandle ForegroundWindow() {
    return standin::Services().foreground;
}

}  // namespace os
