#pragma once

#include <string>

#include "platform/ui/Form.h"
#include "platform/ui/win32/GdiHandles.h"
#include "platform/ui/win32/WindowPeer.h"

namespace ui::win32 {

// The styles of a form's window, from its border style, icons and form style.
struct FormStyles {
    DWORD Style;
    DWORD ExStyle;
};
FormStyles StylesOf(const TForm& form);

// The frame of a form's window as the system drew it, once the window exists.
bool MeasuredFrame(const TForm& form, TRect& frame);

// A top-level window of class "LumavarForm", with a tooltip for its controls' hints.
class FormWindow final : public WindowPeer {
public:
    explicit FormWindow(TForm& form);
    ~FormWindow() override;

    void AddTool(HWND control);

protected:
    void Update(ui::backend::Change what) override;
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    TForm& Form() const { return static_cast<TForm&>(control_); }
    void BoundsFromSystem();
    void MeasureFrame(int clientWidth, int clientHeight);
    LRESULT Notify(NMHDR* header);

    HWND tooltip_ = nullptr;
    std::wstring tipText_;
};

}  // namespace ui::win32
