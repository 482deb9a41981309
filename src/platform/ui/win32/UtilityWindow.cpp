// A message-only window of the UI thread: it receives the timers' ticks and the queued
// releases of forms, in whatever message loop runs, nested modal loops included.
#include <map>
#include <memory>
#include <vector>

#include "platform/ui/Backend.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"
#include "platform/ui/win32/Module.h"

namespace ui::win32 {
namespace {

constexpr wchar_t kClassName[] = L"LumavarUtility";
// A private message in the WM_APP range that tells the window to run the queued form releases.
constexpr UINT kReleaseMessage = WM_APP + 0x0C01;

// A form waiting for deletion, with a weak handle on its lifetime so that a form already gone by
// the time the queue runs is skipped.
struct PendingRelease {
    TForm* Form;
    std::weak_ptr<void> Lifetime;
};

class UtilityWindow {
public:
    UtilityWindow() {
        RegisterClassOnce(kClassName, &UtilityWindow::Procedure, 0, nullptr);
        // HWND_MESSAGE makes a message-only window that is never shown yet still gets this
        // thread's posted and timer messages from any message loop.
        window_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  ThisModule(), nullptr);
        if (window_ == nullptr) {
            throw std::runtime_error("Cannot create the timer window");
        }
        // Set only after creation succeeds, so a failed construction leaves Exists false.
        exists_ = true;
    }
    UtilityWindow(const UtilityWindow&) = delete;
    UtilityWindow& operator=(const UtilityWindow&) = delete;
    ~UtilityWindow() {
        exists_ = false;
        if (IsWindow(window_)) {
            DestroyWindow(window_);
        }
    }

    void Start(TTimer& timer) {
        // Ids only grow and are never reused, so a late tick for a stopped timer finds no entry in
        // timers_ and is ignored.
        UINT_PTR id = nextId_++;
        // When SetTimer fails, the id is skipped and timers_ is left unchanged.
        if (SetTimer(window_, id, timer.Interval(), nullptr) == 0) {
            throw std::runtime_error("Not enough timers available");
        }
        timers_[id] = &timer;
    }

    void Stop(TTimer& timer) {
        // Stopping a timer that is not in timers_ does nothing.
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (it->second == &timer) {
                KillTimer(window_, it->first);
                timers_.erase(it);
                return;
            }
        }
    }

    void Release(TForm& form) {
        // Several releases may queue before one posted message is handled; the first RunReleases
        // deletes them all, and the later messages find an empty queue.
        releases_.push_back({&form, form.Lifetime()});
        PostMessageW(window_, kReleaseMessage, 0, 0);
    }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_TIMER) {
            // Guarded stops an exception from a timer's handler from unwinding through the
            // system's dispatch and returns 0 instead.
            return Guarded([&]() -> LRESULT {
                Instance().Tick(wParam);
                return 0;
            });
        }
        if (message == kReleaseMessage) {
            return Guarded([&]() -> LRESULT {
                Instance().RunReleases();
                return 0;
            });
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    void Tick(UINT_PTR id) {
        auto found = timers_.find(id);
        if (found != timers_.end()) {
            found->second->Tick();
        }
    }

public:
    void RunReleases() {
        // The queue is taken out before any deletion, so a destructor that queues another release
        // adds to a fresh queue run by its own posted message.
        std::vector<PendingRelease> releases = std::move(releases_);
        releases_.clear();
        for (PendingRelease& release : releases) {
            // A form whose lifetime has already ended was destroyed elsewhere and is not deleted
            // again.
            if (!release.Lifetime.expired()) {
                delete release.Form;
            }
        }
    }

    static UtilityWindow& Instance();
    // Whether it was made: before, nothing can be queued.
    static bool Exists() { return exists_; }

private:
    static inline bool exists_ = false;
    HWND window_ = nullptr;
    UINT_PTR nextId_ = 1;
    std::map<UINT_PTR, TTimer*> timers_;
    std::vector<PendingRelease> releases_;
};

UtilityWindow& UtilityWindow::Instance() {
    static UtilityWindow window;
    return window;
}

}  // namespace
}  // namespace ui::win32

namespace ui::backend {

void StartTimer(TTimer& timer) {
    ui::win32::UtilityWindow::Instance().Start(timer);
}

void StopTimer(TTimer& timer) {
    ui::win32::UtilityWindow::Instance().Stop(timer);
}

void PostRelease(TForm& form) {
    ui::win32::UtilityWindow::Instance().Release(form);
}

// The posted message that was to run them finds nothing left.
void ReleaseQueuedForms() {
    // Exists is false before the window is made and after it is destroyed, so this call neither
    // creates the window nor touches it after static destruction.
    if (ui::win32::UtilityWindow::Exists()) {
        ui::win32::UtilityWindow::Instance().RunReleases();
    }
}

}  // namespace ui::backend
