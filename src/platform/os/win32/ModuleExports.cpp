#include "platform/os/ModuleExports.h"

#include <windows.h>

namespace os {

void* FindMainModuleExport(const char* name) {
    // No name: the executable that started the process, that is the host, not this DLL.
    HMODULE host = GetModuleHandleW(nullptr);
    if (host == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<void*>(GetProcAddress(host, name));
}

}  // namespace os
