#pragma once

#include "platform/ui/win32/Win.h"

namespace ui::win32 {

// A message box or file dialog of the system while it runs. Its window is the first top-level
// dialog that the thread makes after the scope begins; the application's termination ends it
// as its Cancel would.
class SystemBoxScope {
public:
    SystemBoxScope();
    ~SystemBoxScope();
    SystemBoxScope(const SystemBoxScope&) = delete;
    SystemBoxScope& operator=(const SystemBoxScope&) = delete;

    struct Running {
        HWND Window = nullptr;
        HHOOK Hook = nullptr;
    };

private:
    Running running_;
};

}  // namespace ui::win32
