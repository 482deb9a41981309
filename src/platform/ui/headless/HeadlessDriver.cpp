/*
 * Drives the headless backend as a user would. Reset puts the shared State back to its defaults.
 * Each input helper first pumps ProcessMessages so queued releases run, then refuses with false
 * unless the target passes its checks, and then calls the control's user-level entry points.
 * PaintGrid points the grid's canvas at a local Recorder for one full paint, then detaches it. The
 * PaintedGrid it returns answers per-cell questions from the records, using the grid's cell
 * rectangles.
 */
#include "platform/ui/headless/HeadlessDriver.h"

#include "platform/ui/Application.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/StringGrid.h"
#include "platform/ui/Timer.h"
#include "platform/ui/headless/HeadlessState.h"

namespace ui::headless {
namespace {

using detail::Get;

// A user can reach a control only while it and everything it stands on shows and is enabled.
bool Reachable(const TControl& control) {
    // Walks up through every parent, so a visible control inside a hidden or disabled panel or
    // form is unreachable.
    for (const TControl* c = &control; c != nullptr; c = c->Parent()) {
        if (!c->Visible() || !c->Enabled()) {
            return false;
        }
    }
    return true;
}

TPoint CellCentre(const TStringGrid& grid, int col, int row) {
    TRect rect = grid.CellRect(col, row);
    // CellRect is in client coordinates; the centre is turned into screen coordinates, where the
    // cursor lives.
    return grid.ClientToScreen(TPoint{(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2});
}

bool CellShown(const TStringGrid& grid, int col, int row) {
    TRect rect = grid.CellRect(col, row);
    // A cell scrolled out of view is taken to have an empty rectangle, which the height test
    // rejects before the range checks.
    return rect.Bottom > rect.Top && col >= 0 && row >= 0 && col < grid.ColCount() &&
           row < grid.RowCount();
}

}  // namespace

void Reset() {
    detail::State& state = Get();
    state.Messages.clear();
    state.FileDialogs.clear();
    state.MessageBoxAnswers.clear();
    state.FileDialogAnswers.clear();
    state.ModalAnswers.clear();
    state.Releases.clear();
    state.ActiveForm = nullptr;
    // These match the State's member defaults, so a reset state equals a fresh one.
    state.Screen = TSize{1280, 1024};
    state.WorkArea = TRect{0, 0, 1280, 984};
    state.PixelsPerInch = 96;
    state.Cursor = TPoint{0, 0};
    state.Resources.clear();
    // Restart brings the application object back after a termination.
    Application->Restart();
}

void AnswerModalForm(std::function<void(TForm&)> during) {
    Get().ModalAnswers.push_back(std::move(during));
}

int PendingAnswers() {
    const detail::State& state = Get();
    return static_cast<int>(state.MessageBoxAnswers.size() + state.FileDialogAnswers.size() +
                            state.ModalAnswers.size());
}

void ProcessMessages() {
    ui::backend::ReleaseQueuedForms();
}

int PendingReleases() {
    int count = 0;
    for (const auto& release : Get().Releases) {
        count += release.Lifetime.expired() ? 0 : 1;
    }
    return count;
}

int FireTimers() {
    // Iterates a copy so Tick handlers can start or stop timers without invalidating the loop. A
    // timer started during the pass does not tick in it.
    std::set<TTimer*> timers = Get().Timers;
    int fired = 0;
    for (TTimer* timer : timers) {
        // A handler may have stopped or deleted another timer meanwhile.
        if (Get().Timers.count(timer) != 0) {
            timer->Tick();
            ++fired;
        }
    }
    return fired;
}

bool FireTimer(TTimer& timer) {
    // Only started timers tick, so a stopped timer gives false.
    if (Get().Timers.count(&timer) == 0) {
        return false;
    }
    timer.Tick();
    return true;
}

bool Click(TControl& control) {
    ProcessMessages();
    if (!Reachable(control)) {
        return false;
    }
    // Buttons receive only Click. Other controls first get a left press and release at client
    // point (1, 1).
    if (dynamic_cast<TButton*>(&control) == nullptr) {
        control.MouseDown(mbLeft, ssLeft, 1, 1);
        control.MouseUp(mbLeft, 0, 1, 1);
    }
    control.Click();
    return true;
}

bool PressEnter(TForm& form) {
    ProcessMessages();
    return Reachable(form) && form.PressDefaultButton();
}

bool PressEscape(TForm& form) {
    ProcessMessages();
    return Reachable(form) && form.PressCancelButton();
}

bool CloseBox(TForm& form) {
    ProcessMessages();
    // Needs a visible form with a caption close box, which bsNone or a missing biSystemMenu rules
    // out. Enabled state is not checked here.
    if (!form.Visible() || form.BorderStyle() == bsNone || (form.BorderIcons & biSystemMenu) == 0) {
        return false;
    }
    form.Close();
    return true;
}

bool ResizeForm(TForm& form, int width, int height) {
    ProcessMessages();
    if (!form.Visible()) {
        return false;
    }
    // Keeps the position; SetBounds receives the new outer size.
    form.SetBounds(form.Left(), form.Top(), width, height);
    return true;
}

bool MouseDown(TControl& control, TMouseButton button, int x, int y) {
    ProcessMessages();
    if (!Reachable(control)) {
        return false;
    }
    // The shift state follows the button: left gives ssLeft, any other gives ssRight.
    control.MouseDown(button, button == mbLeft ? ssLeft : ssRight, x, y);
    return true;
}

bool MouseUp(TControl& control, TMouseButton button, int x, int y) {
    ProcessMessages();
    if (!Reachable(control)) {
        return false;
    }
    control.MouseUp(button, 0, x, y);
    return true;
}

bool PickItem(TComboBox& combo, int index) {
    ProcessMessages();
    // The index must name an existing item, from 0 up to Count - 1.
    if (!Reachable(combo) || index < 0 || index >= combo.Items->Count()) {
        return false;
    }
    combo.UserPick(index);
    return true;
}

bool ClickCell(TStringGrid& grid, int col, int row) {
    ProcessMessages();
    if (!Reachable(grid) || !CellShown(grid, col, row)) {
        return false;
    }
    // The cursor moves first, so handlers that read CursorPos see the clicked cell.
    SetCursorPos(CellCentre(grid, col, row));
    // Rows below FixedRows are header rows and report a fixed-cell click instead of a selection.
    if (row < grid.FixedRows()) {
        grid.UserFixedCellClick(col, row);
    } else {
        grid.UserSelectCell(col, row);
    }
    return true;
}

bool DoubleClickCell(TStringGrid& grid, int col, int row) {
    if (!ClickCell(grid, col, row)) {
        return false;
    }
    // Runs only when the first click succeeded, so a refused cell never gets a double click.
    grid.DblClick();
    return true;
}

bool DragColumnBorder(TStringGrid& grid, int col, int dx) {
    ProcessMessages();
    // Sizing needs goColSizing and a fixed row to grab, and the column must lie between LeftCol
    // and the last column.
    if (!Reachable(grid) || (grid.Options & goColSizing) == 0 || grid.FixedRows() == 0 ||
        col < grid.LeftCol() || col >= grid.ColCount()) {
        return false;
    }
    // The new width is the old plus dx, e.g. 64 and -10 give 54.
    grid.UserSizeColumn(col, grid.ColWidths(col) + dx);
    return true;
}

bool PressArrow(TStringGrid& grid, int step) {
    ProcessMessages();
    int target = grid.Row() + step;
    // E.g. Row 1 with one fixed row and step -1 targets row 0, a header row, so nothing moves.
    if (!Reachable(grid) || target < grid.FixedRows() || target >= grid.RowCount()) {
        return false;
    }
    grid.UserSelectCell(grid.Col(), target);
    return true;
}

void SetScreenSize(int width, int height) {
    Get().Screen = TSize{width, height};
}

void SetWorkArea(const TRect& area) {
    Get().WorkArea = area;
}

void SetPixelsPerInch(int pixelsPerInch) {
    Get().PixelsPerInch = pixelsPerInch;
}

void SetCursorPos(TPoint point) {
    Get().Cursor = point;
}

PaintedGrid PaintGrid(TStringGrid& grid) {
    detail::Recorder recorder;
    grid.Canvas->SetHandle(reinterpret_cast<CanvasHandle>(&recorder));
    grid.Paint(TRect{0, 0, grid.ClientWidth(), grid.ClientHeight()});
    // Detached before the Recorder leaves scope, so the canvas never keeps a dangling handle.
    grid.Canvas->SetHandle(nullptr);
    PaintedGrid painted;
    painted.Records = std::move(recorder.Records);
    // The result keeps a pointer to the grid, so the grid must outlive it for FillAt and TextAt.
    painted.grid_ = &grid;
    return painted;
}

TColor PaintedGrid::FillAt(int col, int row) const {
    TRect cell = grid_->CellRect(col, row);
    TPoint centre{(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
    // Returned when no fill covers the centre. Later fills overwrite earlier ones, so the last one
    // drawn wins.
    TColor color = 0xFFFFFFFFu;
    for (const CanvasRecord& record : Records) {
        if (record.What == CanvasRecord::Fill && record.Rect.Contains(centre)) {
            color = record.Color;
        }
    }
    return color;
}

// Returns a pointer into Records; it stays valid only while Records is unchanged.
const CanvasRecord* PaintedGrid::LastText(int col, int row) const {
    TRect cell = grid_->CellRect(col, row);
    TPoint centre{(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
    const CanvasRecord* last = nullptr;
    for (const CanvasRecord& record : Records) {
        if (record.What == CanvasRecord::Text && record.Rect.Contains(centre)) {
            last = &record;
        }
    }
    return last;
}

UnicodeString PaintedGrid::TextAt(int col, int row) const {
    const CanvasRecord* record = LastText(col, row);
    return record != nullptr ? record->Content : UnicodeString();
}

FontHandle PaintedGrid::FontAt(int col, int row) const {
    const CanvasRecord* record = LastText(col, row);
    return record != nullptr ? record->Font : nullptr;
}

}  // namespace ui::headless
