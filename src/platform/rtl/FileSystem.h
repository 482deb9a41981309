#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/rtl/UnicodeString.h"

// Raised when a file cannot be read or written; the message names the file.
class EFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// True when the path names a file; a folder does not count, and a link is judged by its target.
bool FileExists(const UnicodeString& path);
// True when the path names a folder, following links.
bool FolderExists(const UnicodeString& path);
// Creates one folder level; a failure is not reported.
void MakeFolder(const UnicodeString& path);

// The whole content of a file; raises EFileError when it cannot be read.
std::vector<std::uint8_t> ReadFileBytes(const UnicodeString& path);
// Creates or truncates the file and writes the bytes; raises EFileError on failure.
void WriteFileBytes(const UnicodeString& path, const void* data, std::size_t size);

// The path as the message of an error shows it.
std::string DisplayPath(const UnicodeString& path);
