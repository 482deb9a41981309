#pragma once

#include "platform/rtl/UnicodeString.h"

// What each UI backend (headless or Win32) gives the framework classes.
namespace ui::backend {

int ShowMessageBox(const UnicodeString& text, const UnicodeString& caption, unsigned flags);

}  // namespace ui::backend
