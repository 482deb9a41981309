#pragma once

#include <string>

#include "platform/rtl/UnicodeString.h"

// The plug-in builds Windows paths; on Linux a backslash is a folder separator as well.
std::string NativePath(const UnicodeString& path);
