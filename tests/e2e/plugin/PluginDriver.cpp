/*
 * RunWithSteps lets a test act while the plug-in's modal windows hold the thread. It points the
 * one `running` Script at the steps and sets a 50 ms thread timer, whose Tick the modal loops
 * dispatch. Each tick tries the current step and moves on when it gives true. Past the deadline,
 * each tick closes whatever is in front until the action returns. The Step makers build the
 * lambdas that the ticks call.
 */
#include "PluginDriver.h"

#include <cstdio>

#include "FormDriver.h"
#include "hostkit/win32/PluginWindows.h"

using namespace hostkit;

namespace e2e {

void DoubleClickCell(HWND grid, int col, int row) {
    const POINT centre = CellCentre(grid, col, row);
    POINT onScreen = centre;
    ClientToScreen(grid, &onScreen);
    SetCursorPos(onScreen.x, onScreen.y);
    LeftDoubleClick(grid, centre.x, centre.y);
}

namespace {

// Once the file dialog shows, puts the full path in its name field and presses OK.
bool ChooseInFileDialog(const std::wstring& path) {
    // With no dialog yet this gives false, so the step is tried again at the next tick; the first
    // visible Edit is taken as the name field.
    HWND dialog = FindDialog(L"");
    std::vector<HWND> edits = dialog ? Children(dialog, L"Edit") : std::vector<HWND>{};
    HWND edit = nullptr;
    for (HWND candidate : edits) {
        if (IsWindowVisible(candidate)) {
            edit = candidate;
            break;
        }
    }
    if (edit == nullptr) {
        return false;
    }
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    return true;
}

struct Script {
    std::vector<Step> steps;
    // The index of the step that the next tick tries; it equals steps.size() once all are done.
    std::size_t next = 0;
    // A GetTickCount value: a tick after it, with steps still left, marks the script stalled.
    DWORD deadline = 0;
    bool stalled = false;
};
Script* running = nullptr;

// Closes what is in front: the dialog or form that keeps the action from returning.
void CloseWhatIsInFront() {
    if (HWND dialog = FindDialog(L"")) {
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    if (HWND active = GetActiveWindow()) {
        PostMessageW(active, WM_CLOSE, 0, 0);
    }
}

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (running == nullptr) {
        return;
    }
    Script& script = *running;
    if (script.next < script.steps.size()) {
        if (script.steps[script.next]()) {
            ++script.next;
        }
    }
    // After the deadline every tick closes again, so nested windows are closed one at a time, and
    // stalled never goes back to false.
    if (script.next < script.steps.size() && GetTickCount() > script.deadline) {
        script.stalled = true;
        CloseWhatIsInFront();
    }
}

}  // namespace

Step ChooseFileStep(const std::wstring& path) {
    return [path] { return ChooseInFileDialog(path); };
}

Step ShownFormStep(HWND& form, std::function<bool(HWND)> accept) {
    // The form is captured by reference, so the caller's HWND must outlive the step; each try
    // overwrites it, null until a form is accepted.
    return [&form, accept = std::move(accept)] {
        form = ShownTopLevel(L"LumavarForm", accept);
        return form != nullptr;
    };
}

Step WaitStep(int ticks) {
    // The counter lives in the lambda: WaitStep(3) gives false on three ticks and true on the
    // fourth.
    return [ticks, passed = 0]() mutable { return ++passed > ticks; };
}

bool IsAboutWindow(HWND form) {
    return Child(form, L"LumavarDoc", L"Static") != nullptr;
}

void ClickPanel(HWND panel) {
    PostMessageW(panel, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageW(panel, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
}

bool RunWithSteps(const std::function<void()>& action, std::vector<Step> steps, int milliseconds) {
    Script script{std::move(steps), 0, GetTickCount() + static_cast<DWORD>(milliseconds), false};
    running = &script;
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, &Tick);
    action();
    KillTimer(nullptr, timer);
    running = nullptr;
    // Prints the 1-based step it stopped at, such as "step 3 of 3" when two of three steps were
    // done.
    if (script.next < script.steps.size()) {
        std::printf("  (stopped at step %u of %u)\n", static_cast<unsigned>(script.next + 1),
                    static_cast<unsigned>(script.steps.size()));
    }
    return !script.stalled && script.next == script.steps.size();
}

}  // namespace e2e
