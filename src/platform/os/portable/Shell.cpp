/*
 * Answers ShellExecute for the native build: each call is recorded, a hook set for the next call
 * runs once, and the result is the one set for that exact file or is judged by whether the path
 * exists.
 */
#include "platform/os/Shell.h"

#include <functional>

#include "platform/os/portable/ServicesState.h"
#include "platform/rtl/FileSystem.h"

namespace os {

std::intptr_t ShellExecute(WindowHandle owner, const UnicodeString& file) {
    standin::ServicesState& services = standin::Services();
    services.shellCalls.push_back({owner, file});
    if (services.duringNextShellCall) {
        // The hook is moved out and cleared before it runs, so a ShellExecute made from inside it
        // does not run it again.
        const std::function<void()> during = std::move(services.duringNextShellCall);
        services.duringNextShellCall = nullptr;
        during();
    }
    auto set = services.shellResults.find(file);
    if (set != services.shellResults.end()) {
        return set->second;
    }
    constexpr std::intptr_t kOpened = 42;
    constexpr std::intptr_t kFileNotFound = 2;
    return FileExists(file) || FolderExists(file) ? kOpened : kFileNotFound;
}

}  // namespace os
