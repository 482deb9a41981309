/*
 * Reads a module's fixed version from its file: its path, then the size of its version block, the
 * block itself, and the block's root value, which holds VS_FIXEDFILEINFO. A failure at any step
 * gives none.
 */
#include "platform/os/FileVersion.h"

#include <windows.h>

#include <vector>

#include "platform/os/ModuleFileName.h"
#include "platform/rtl/win32/WinString.h"

namespace os {

std::optional<FixedFileVersion> FileVersion(void* module) {
    UnicodeString path = ModuleFileName(module);
    if (path.empty()) {
        return std::nullopt;
    }
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeW(Wide(path), &ignored);
    if (size == 0) {
        return std::nullopt;
    }
    // The buffer must hold the size that the first call reported, or GetFileVersionInfoW cannot
    // fill it.
    std::vector<unsigned char> block(size);
    if (!GetFileVersionInfoW(Wide(path), 0, size, block.data())) {
        return std::nullopt;
    }
    void* fixed = nullptr;
    UINT length = 0;
    // The root path names the fixed part; a value shorter than the structure would be read past
    // its end.
    if (!VerQueryValueW(block.data(), L"\\", &fixed, &length) || fixed == nullptr ||
        length < sizeof(VS_FIXEDFILEINFO)) {
        return std::nullopt;
    }
    const auto* info = static_cast<const VS_FIXEDFILEINFO*>(fixed);
    return FixedFileVersion{info->dwFileVersionMS, info->dwFileVersionLS, info->dwProductVersionMS,
                            info->dwProductVersionLS};
}

}  // namespace os
