/*
 * Finds the module that holds this code, registers window classes of that module once per name,
 * and reports exceptions caught in window callbacks. ThisModule looks the module up from the
 * address of a function inside it, so a DLL gets its own handle and not the host program's.
 * RegisterClassOnce records each name in a function-local registry, and that registry's destructor
 * unregisters every recorded class at static destruction. ReportCurrentException rethrows the
 * exception in flight and hands it to the application object to show.
 */
#include "platform/ui/win32/Module.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/Application.h"

namespace ui::win32 {
namespace {

class ClassRegistry {
public:
    ~ClassRegistry() {
        for (const std::wstring& name : names_) {
            UnregisterClassW(name.c_str(), ThisModule());
        }
    }
    bool Has(const wchar_t* name) const {
        for (const std::wstring& known : names_) {
            if (known == name) {
                return true;
            }
        }
        return false;
    }
    void Add(const wchar_t* name) { names_.emplace_back(name); }

private:
    std::vector<std::wstring> names_;
};

ClassRegistry& Registry() {
    static ClassRegistry registry;
    return registry;
}

// An address inside this module, used only to find the module that holds it.
void Anchor() {}

}  // namespace

HINSTANCE ThisModule() {
    static HINSTANCE module = [] {
        HMODULE found = nullptr;
        GetModuleHandleExW(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            reinterpret_cast<LPCWSTR>(&Anchor), &found);
        return found;
    }();
    return module;
}

void RegisterClassOnce(const wchar_t* name, WNDPROC procedure, UINT style, HCURSOR cursor) {
    if (Registry().Has(name)) {
        return;
    }
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = style;
    wc.lpfnWndProc = procedure;
    wc.hInstance = ThisModule();
    wc.hCursor = cursor;
    wc.lpszClassName = name;
    // A class already registered under this name is accepted and recorded, so it is unregistered
    // at exit like the others.
    if (RegisterClassExW(&wc) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        throw std::runtime_error("Cannot register a window class");
    }
    Registry().Add(name);
}

void ReportCurrentException() noexcept {
    try {
        // Rethrows the exception being handled, so this must be called from inside a catch
        // handler, as Guarded does.
        throw;
    } catch (const std::exception& error) {
        Application->ShowException(error);
    } catch (...) {
        Application->ShowException("Unexpected error in a window of LumavarDoc.");
    }
}

}  // namespace ui::win32
