#pragma once

#include <string>
#include <vector>

namespace devhost {

// A dialog box or message box of this thread, as it read when it was closed: its caption and
// the texts of its static controls.
struct ClosedDialog {
    std::wstring Caption;
    std::vector<std::wstring> Texts;
};

// Closes every visible dialog box of this thread (Cancel when it has one, else OK) and every
// other modal window (as its close box would), and gives what each showed. They close when
// their modal loops next run.
std::vector<ClosedDialog> CloseThreadDialogs();

}  // namespace devhost
