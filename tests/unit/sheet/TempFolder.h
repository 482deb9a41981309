#pragma once

#include <string>

#include "platform/rtl/UnicodeString.h"

// A folder of its own for a test's files, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The native path of a file in the folder.
    std::string Path(const std::string& name) const { return folder_ + "/" + name; }
    // The same as the plug-in's wide path.
    UnicodeString WidePath(const std::string& name) const { return FromUtf8(Path(name)); }
    // Writes the file and gives its wide path.
    UnicodeString Write(const std::string& name, const std::string& content) const;

private:
    std::string folder_;
};
