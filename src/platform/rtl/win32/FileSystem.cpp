/*
 * Answers whether a path names a file or a folder, creates a folder, and reads or writes a whole
 * file through Win32 wide-character calls. For a reparse point such as a symbolic link, the path
 * is opened, which follows the link, so the answer is about its target, and a link whose target
 * cannot be opened counts as neither. Reading and writing throw EFileError with the path when a
 * call fails.
 */
#include "platform/rtl/FileSystem.h"

#include <windows.h>

#include "platform/rtl/win32/WinHandle.h"
#include "platform/rtl/win32/WinString.h"

namespace {

// Attributes of the path, or of a link's target; INVALID_FILE_ATTRIBUTES when there is none.
DWORD TargetAttributes(const UnicodeString& path) {
    DWORD attributes = GetFileAttributesW(Wide(path));
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        return attributes;
    }
    // No access rights are asked for, and backup semantics let CreateFileW open a folder as well
    // as a file.
    win::UniqueFile target(CreateFileW(Wide(path), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!target || !GetFileInformationByHandle(target.get(), &info)) {
        return INVALID_FILE_ATTRIBUTES;
    }
    return info.dwFileAttributes;
}

}  // namespace

bool FileExists(const UnicodeString& path) {
    DWORD attributes = TargetAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const UnicodeString& path) {
    DWORD attributes = TargetAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void MakeFolder(const UnicodeString& path) {
    CreateDirectoryW(Wide(path), nullptr);
}

std::vector<std::uint8_t> ReadFileBytes(const UnicodeString& path) {
    win::UniqueFile file(CreateFileW(Wide(path), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        throw EFileError("Cannot open file " + DisplayPath(path));
    }
    std::vector<std::uint8_t> bytes;
    // Blocks are appended until ReadFile succeeds with zero bytes, which marks the end of the
    // file.
    std::uint8_t block[65536];
    DWORD got = 0;
    while (true) {
        if (!ReadFile(file.get(), block, sizeof block, &got, nullptr)) {
            throw EFileError("Cannot read file " + DisplayPath(path));
        }
        if (got == 0) {
            break;
        }
        bytes.insert(bytes.end(), block, block + got);
    }
    return bytes;
}

void WriteFileBytes(const UnicodeString& path, const void* data, std::size_t size) {
    // CREATE_ALWAYS empties an existing file, and a size of zero skips WriteFile, so the file is
    // left empty.
    win::UniqueFile file(CreateFileW(Wide(path), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        throw EFileError("Cannot create file " + DisplayPath(path));
    }
    DWORD written = 0;
    if (size > 0 && (!WriteFile(file.get(), data, static_cast<DWORD>(size), &written, nullptr) ||
                     written != size)) {
        throw EFileError("Cannot write file " + DisplayPath(path));
    }
}
