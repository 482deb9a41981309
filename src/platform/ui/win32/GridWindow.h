#pragma once

#include "platform/ui/StringGrid.h"
#include "platform/ui/win32/WindowPeer.h"

namespace ui::win32 {

// The grid's own window class, "LumavarGrid": it paints the visible cells through a double
// buffer, turns the mouse and the arrow keys into the grid's moves, and answers the private
// messages of GridMessages.h.
class GridWindow final : public WindowPeer {
public:
    explicit GridWindow(TStringGrid& grid);

protected:
    void Update(ui::backend::Change what) override;
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    TStringGrid& Grid() const { return static_cast<TStringGrid&>(control_); }
    void Paint();
    void UpdateScrollBars();
    void Scroll(int bar, WPARAM request);
    void ButtonDown(int x, int y, bool doubleClick);
    void ButtonUp(int x, int y);
    LRESULT Query(UINT message, WPARAM wParam, LPARAM lParam);

    bool updatingBars_ = false;
    int sizingCol_ = -1;
    int sizingStartX_ = 0;
    int sizingStartWidth_ = 0;
    int pressedCol_ = -1;
    int pressedRow_ = -1;
};

}  // namespace ui::win32
