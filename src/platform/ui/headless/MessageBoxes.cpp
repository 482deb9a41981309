#include "platform/ui/Backend.h"
#include "platform/ui/headless/HeadlessDriver.h"

namespace ui::headless {
namespace {

std::vector<ShownMessage>& Messages() {
    static std::vector<ShownMessage> messages;
    return messages;
}

}  // namespace

const std::vector<ShownMessage>& ShownMessages() {
    return Messages();
}
void ClearShownMessages() {
    Messages().clear();
}

}  // namespace ui::headless

namespace ui::backend {

int ShowMessageBox(const UnicodeString& text, const UnicodeString& caption, unsigned flags) {
    ui::headless::Messages().push_back({text, caption, flags});
    return 1;  // IDOK
}

}  // namespace ui::backend
