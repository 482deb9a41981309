#pragma once

#include <filesystem>
#include <string>

#include "platform/rtl/UnicodeString.h"

// A folder of its own for a test's files, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return folder_; }
    // The native path of a file in the folder.
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    // The same file as the plug-in names it (a wide path).
    UnicodeString File(const std::string& name) const { return FromUtf8(Path(name)); }
    // Writes the file and gives its wide path.
    UnicodeString Write(const std::string& name, const std::string& content) const;
    std::string Read(const std::string& name) const;
    bool Exists(const std::string& name) const { return std::filesystem::exists(folder_ / name); }

private:
    std::filesystem::path folder_;
};
