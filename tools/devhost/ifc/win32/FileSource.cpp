/*
 * Reads a file's bytes for ByteSource through the Win32 file API. The file is opened for
 * sequential reading, and other readers are allowed while it is open. Read passes ReadFile's count
 * back, so 0 means end of file, and each failure throws ReadError with the Windows error code.
 */
#include <windows.h>

#include <string>

#include "ifc/ByteSource.h"
#include "ifc/ReadError.h"
#include "platform/rtl/win32/WinHandle.h"

namespace ifc {

struct FileSource::Handle {
    explicit Handle(HANDLE handle) : file(handle) {}
    win::UniqueFile file;
};

FileSource::FileSource(const std::u16string& path) {
    // On Windows wchar_t is 16 bits, so each UTF-16 unit is copied one for one.
    std::wstring wide(path.begin(), path.end());
    handle_ =
        std::make_unique<Handle>(CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                             OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!handle_->file) {
        throw ReadError(
            DisplayPath(path), 0,
            "cannot open the file (Windows error " + std::to_string(GetLastError()) + ")");
    }
}

FileSource::~FileSource() = default;

std::size_t FileSource::Read(std::uint8_t* buffer, std::size_t size) {
    DWORD got = 0;
    // ReadFile takes a 32-bit count, so a request is cut to 1 GiB. The caller then gets fewer
    // bytes than it asked for and reads again.
    DWORD wanted = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    if (!ReadFile(handle_->file.get(), buffer, wanted, &got, nullptr)) {
        throw ReadError(
            0, "cannot read the file (Windows error " + std::to_string(GetLastError()) + ")");
    }
    return got;
}

}  // namespace ifc
