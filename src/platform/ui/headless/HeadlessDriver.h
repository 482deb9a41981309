#pragma once

#include <vector>

#include "platform/rtl/UnicodeString.h"

// The test driver of the headless backend: it records what the plug-in shows.
namespace ui::headless {

struct ShownMessage {
    UnicodeString Text;
    UnicodeString Caption;
    unsigned Flags = 0;
};

const std::vector<ShownMessage>& ShownMessages();
void ClearShownMessages();

}  // namespace ui::headless
