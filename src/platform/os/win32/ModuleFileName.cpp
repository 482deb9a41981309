#include "platform/os/ModuleFileName.h"

#include <windows.h>

#include <vector>

#include "platform/rtl/win32/WinString.h"

namespace os {

UnicodeString ModuleFileName(void* module) {
    // Start at MAX_PATH and grow, so that a plug-in installed under a long path still finds its
    // data folder.
    std::vector<wchar_t> buffer(MAX_PATH);
    while (buffer.size() <= 32768) {
        DWORD length = GetModuleFileNameW(static_cast<HMODULE>(module), buffer.data(),
                                          static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            return UnicodeString();
        }
        if (length < buffer.size()) {
            UnicodeString path = FromWide(buffer.data(), length);
            // A module's path is always absolute; Wine names one loaded from a share
            // "UNC\server\share\..." where Windows names it "\\server\share\...".
            if (path.rfind(u"UNC\\", 0) == 0) {
                path.replace(0, 3, u"\\");
            }
            return path;
        }
        buffer.resize(buffer.size() * 2);
    }
    return UnicodeString();
}

}  // namespace os
