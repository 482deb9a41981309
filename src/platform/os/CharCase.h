#pragma once

#include "platform/rtl/UnicodeString.h"

// <windows.h> makes this name a macro for its own wide function; here it names ours.
#ifdef CharUpperBuff
#undef CharUpperBuff
#endif

namespace os {

// Upper-cases the text in place as CharUpperBuffW does: each unit (or surrogate pair) becomes
// one of the same length by the system's table, whatever the user's language, so the length
// never changes and accents stay.
void CharUpperBuff(UnicodeString& text);

}  // namespace os
