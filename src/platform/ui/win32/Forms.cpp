// Forms: their frames, their modal loop, and which peer each control gets.
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/StringGrid.h"
#include "platform/ui/win32/ControlWindows.h"
#include "platform/ui/win32/FormWindow.h"
#include "platform/ui/win32/GridWindow.h"
#include "platform/ui/win32/Module.h"

namespace ui::backend {

using ui::win32::FormWindow;

// This backend gives controls real windows.
bool MakesWindows() {
    return true;
}

std::unique_ptr<ControlPeer> CreatePeer(TControl& control) {
    // Runs once per process, before the first peer is made; the ICC_WIN95_CLASSES set includes the
    // tooltip class FormWindow creates. The result is not checked.
    static const bool commonControls = [] {
        INITCOMMONCONTROLSEX init{sizeof init, ICC_WIN95_CLASSES};
        return InitCommonControlsEx(&init) != FALSE;
    }();
    (void)commonControls;
    if (auto* form = dynamic_cast<TForm*>(&control)) {
        return std::make_unique<FormWindow>(*form);
    }
    // Any control other than a form gets no peer until it has a parent.
    if (control.Parent() == nullptr) {
        return nullptr;  // only forms stand alone
    }
    if (auto* grid = dynamic_cast<TStringGrid*>(&control)) {
        return std::make_unique<ui::win32::GridWindow>(*grid);
    }
    // TBitBtn is checked before TButton because a TBitBtn also converts to TButton, as its use in
    // ButtonWindow shows, and would otherwise get a plain button.
    if (auto* bitBtn = dynamic_cast<TBitBtn*>(&control)) {
        return std::make_unique<ui::win32::ButtonWindow>(*bitBtn, true);
    }
    if (auto* button = dynamic_cast<TButton*>(&control)) {
        return std::make_unique<ui::win32::ButtonWindow>(*button, false);
    }
    if (auto* combo = dynamic_cast<TComboBox*>(&control)) {
        return std::make_unique<ui::win32::ComboWindow>(*combo);
    }
    if (auto* label = dynamic_cast<TLabel*>(&control)) {
        return std::make_unique<ui::win32::LabelWindow>(*label);
    }
    if (auto* panel = dynamic_cast<TPanel*>(&control)) {
        return std::make_unique<ui::win32::PanelWindow>(*panel);
    }
    if (auto* image = dynamic_cast<TImage*>(&control)) {
        return std::make_unique<ui::win32::ImageWindow>(*image);
    }
    // Control types not listed here get no peer.
    return nullptr;
}

TRect FrameThickness(const TForm& form) {
    TRect measured;
    if (ui::win32::MeasuredFrame(form, measured)) {
        return measured;
    }
    ui::win32::FormStyles styles = ui::win32::StylesOf(form);
    RECT r{0, 0, 0, 0};
    // On an empty rectangle the adjustment pushes left and top negative and right and bottom
    // positive by the frame's thickness; for example, {-8, -31, 8, 8} is returned as {8, 31, 8,
    // 8}.
    AdjustWindowRectEx(&r, styles.Style, FALSE, styles.ExStyle);
    return TRect{-r.left, -r.top, r.right, r.bottom};
}

namespace {

// Collects only windows that are visible and enabled, so the loop later re-enables just those it
// disabled; returning TRUE continues the enumeration.
BOOL CALLBACK CollectEnabled(HWND window, LPARAM list) {
    if (IsWindowVisible(window) && IsWindowEnabled(window)) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    }
    return TRUE;
}

}  // namespace

// As a modal form does: every other window of the thread is disabled while it runs.
void RunModalLoop(TForm& form, const TModalWait& wait) {
    HWND self = static_cast<HWND>(form.Handle());
    // The owner is read now so it can be activated again once the loop ends.
    HWND owner = GetWindow(self, GW_OWNER);
    // A weak pointer lets the loop stop if the form is destroyed while a message is dispatched.
    std::weak_ptr<void> lifetime = form.Lifetime();
    std::vector<HWND> disabled;
    EnumThreadWindows(GetCurrentThreadId(), &CollectEnabled, reinterpret_cast<LPARAM>(&disabled));
    for (HWND window : disabled) {
        if (window != self) {
            EnableWindow(window, FALSE);
        }
    }
    struct Reenable {
        std::vector<HWND>& windows;
        HWND self;
        // Runs on every exit, exceptions included, and skips windows destroyed while the form ran.
        ~Reenable() {
            for (HWND window : windows) {
                if (window != self && IsWindow(window)) {
                    EnableWindow(window, TRUE);
                }
            }
        }
    } reenable{disabled, self};

    MSG message{};
    // All three conditions are checked before each wait for a message.
    while (!lifetime.expired() && !wait.Ended() && !form.ModalEnds()) {
        BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            // GetMessageW has already taken WM_QUIT, so it is posted again with the same exit code
            // for the outer loop, and the form ends as cancelled.
            PostQuitMessage(static_cast<int>(message.wParam));  // for the loop outside
            form.ModalResult = mrCancel;
            break;
        }
        // A return of -1 is an error; the loop stops rather than spin.
        if (got == -1) {
            break;
        }
        // IsDialogMessageW gives the form Tab, Enter and Escape handling. IsWindow guards against
        // the form's window being destroyed inside the loop.
        if (IsWindow(self) && IsDialogMessageW(self, &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // Activation goes back to the owner only if it still exists and is visible.
    if (owner != nullptr && IsWindow(owner) && IsWindowVisible(owner)) {
        SetActiveWindow(owner);
    }
}

// This backend needs no work on these events.
void FormActivated(TForm&) {}
void FormHidden(TForm&) {}
void FormDestroyed(TForm&) {}

bool IsActiveForm(const TForm& form) {
    // HandleAllocated is tested first so Peer() is never reached for a form without a window.
    return form.HandleAllocated() && GetActiveWindow() == form.Peer()->Handle();
}

}  // namespace ui::backend
