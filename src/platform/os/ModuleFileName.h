#pragma once

#include "platform/rtl/UnicodeString.h"

namespace os {

// The full file name of a loaded module (GetModuleFileNameW).
UnicodeString ModuleFileName(void* module);

}  // namespace os
