/*
 * Implements the native build's file functions with stat, mkdir and stdio, first turning each
 * Windows-style path into a UTF-8 path with forward slashes. Reads and writes work on whole files
 * and report failure through EFileError, whose message carries the path as DisplayPath shows it.
 */
#include "platform/rtl/FileSystem.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "platform/rtl/portable/NativePath.h"

namespace {

// Lets a FilePtr close its file on every way out, the throws below included.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

std::string NativePath(const UnicodeString& path) {
    UnicodeString copy = path;
    for (char16_t& unit : copy) {
        if (unit == u'\\') {
            unit = u'/';
        }
    }
    return ToUtf8(copy);
}

bool FileExists(const UnicodeString& path) {
    struct stat info {};
    return !path.empty() && stat(NativePath(path).c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool FolderExists(const UnicodeString& path) {
    struct stat info {};
    return !path.empty() && stat(NativePath(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void MakeFolder(const UnicodeString& path) {
    mkdir(NativePath(path).c_str(), 0777);
}

std::vector<std::uint8_t> ReadFileBytes(const UnicodeString& path) {
    FilePtr file(std::fopen(NativePath(path).c_str(), "rb"));
    if (!file) {
        throw EFileError("Cannot open file " + DisplayPath(path));
    }
    std::vector<std::uint8_t> bytes;
    // Reads in 64 KiB blocks until fread gives nothing; ferror then tells a read failure apart
    // from the end of the file.
    std::uint8_t block[65536];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file.get())) > 0) {
        bytes.insert(bytes.end(), block, block + got);
    }
    if (std::ferror(file.get())) {
        throw EFileError("Cannot read file " + DisplayPath(path));
    }
    return bytes;
}

void WriteFileBytes(const UnicodeString& path, const void* data, std::size_t size) {
    FilePtr file(std::fopen(NativePath(path).c_str(), "wb"));
    if (!file) {
        throw EFileError("Cannot create file " + DisplayPath(path));
    }
    if (size > 0 && std::fwrite(data, 1, size, file.get()) != size) {
        throw EFileError("Cannot write file " + DisplayPath(path));
    }
    // The pointer is released before fclose so the closer does not close the file a second time,
    // and a failed flush on close still raises.
    if (std::fclose(file.release()) != 0) {
        throw EFileError("Cannot write file " + DisplayPath(path));
    }
}
