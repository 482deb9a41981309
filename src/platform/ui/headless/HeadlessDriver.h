#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/rtl/UnicodeString.h"
#include "platform/ui/Types.h"

class TControl;
class TButton;
class TComboBox;
class TForm;
class TStringGrid;
class TTimer;

// The test driver of the headless backend. It does what a user would do to the controls,
// answers the modal loops from scripts queued by the test, and records what the plug-in shows.
//
// Every user action first runs the message loop (ProcessMessages), as a real loop runs between
// two inputs. An action on a control that is disabled or hidden does nothing and gives false.
namespace ui::headless {

// Puts everything back: scripts, records, screen, cursor, queued releases (not run), and the
// application object after a termination.
void Reset();

// --- Records -----------------------------------------------------------------------------
struct ShownMessage {
    UnicodeString Text;
    UnicodeString Caption;
    unsigned Flags = 0;
};
const std::vector<ShownMessage>& ShownMessages();
void ClearShownMessages();

struct ShownFileDialog {
    UnicodeString Filter;
    UnicodeString DefaultExt;
    UnicodeString InitialDir;
    UnicodeString FileName;
    UnicodeString Title;
    unsigned Options = 0;
    WindowHandle Parent = nullptr;
};
const std::vector<ShownFileDialog>& ShownFileDialogs();

// --- Modal loops -------------------------------------------------------------------------
// Each kind of modal loop takes its answers from its own queue, in order; `during` runs inside
// the loop first (fire a timer, call a host callback, unload the plug-in...).
// Message boxes without a queued answer give IDOK; file dialogs without one are cancelled;
// a modal form without one raises std::logic_error.
void AnswerMessageBox(int result, std::function<void()> during = {});
// nullopt cancels; a text is the file the user chose.
void AnswerFileDialog(std::optional<UnicodeString> fileName, std::function<void()> during = {});
// Runs inside ShowModal with the form; it must end the modal show (a click on a button with a
// modal result, PressEscape, CloseBox..., or the form's deletion or the application's
// termination), or ShowModal raises std::logic_error.
void AnswerModalForm(std::function<void(TForm&)> during);
// Answers still queued, of every kind.
int PendingAnswers();

// --- The message loop and timers ----------------------------------------------------------
// Frees the forms whose close asked for caFree.
void ProcessMessages();
int PendingReleases();
// One tick of every enabled timer; gives how many ticked.
int FireTimers();
bool FireTimer(TTimer& timer);

// --- User input --------------------------------------------------------------------------
bool Click(TControl& control);
bool PressEnter(TForm& form);
bool PressEscape(TForm& form);
// The caption's close box.
bool CloseBox(TForm& form);
// The user drags the form's frame to this outer size (constraints apply).
bool ResizeForm(TForm& form, int width, int height);
bool MouseDown(TControl& control, TMouseButton button, int x, int y);
bool MouseUp(TControl& control, TMouseButton button, int x, int y);
// Picks an item of the drop-down list: the selection changes, then OnChange.
bool PickItem(TComboBox& combo, int index);
// A left click on a cell: on the fixed row OnFixedCellClick (with goFixedRowClick), elsewhere
// the move to the cell (OnSelectCell).
bool ClickCell(TStringGrid& grid, int col, int row);
// The cursor goes to the cell's centre, the first click acts as ClickCell, then OnDblClick.
bool DoubleClickCell(TStringGrid& grid, int col, int row);
// Drags the right border of a column of the fixed row by dx pixels.
bool DragColumnBorder(TStringGrid& grid, int col, int dx);
// The arrow keys on the grid: -1 up, +1 down.
bool PressArrow(TStringGrid& grid, int step);

// --- Screen and mouse ---------------------------------------------------------------------
void SetScreenSize(int width, int height);
void SetWorkArea(const TRect& area);
// The screen's resolution that forms built from now on are scaled to; 96 after Reset.
void SetPixelsPerInch(int pixelsPerInch);
void SetCursorPos(TPoint point);

// --- Painting ------------------------------------------------------------------------------
// What a canvas was asked to draw.
struct CanvasRecord {
    enum Kind { Fill, Text, Line, SelectFont } What = Fill;
    TRect Rect;
    TColor Color = 0;
    UnicodeString Content;
    unsigned Format = 0;
    FontHandle Font = nullptr;
};

// The grid painted whole, with what each cell ends up showing.
class PaintedGrid {
public:
    std::vector<CanvasRecord> Records;
    // The colour of the last fill that covers the cell's centre; 0xFFFFFFFF when none.
    TColor FillAt(int col, int row) const;
    // The last text drawn whose rectangle holds the cell's centre.
    UnicodeString TextAt(int col, int row) const;
    // The font selected when that text was drawn.
    FontHandle FontAt(int col, int row) const;

private:
    friend PaintedGrid PaintGrid(TStringGrid& grid);
    const TStringGrid* grid_ = nullptr;
    const CanvasRecord* LastText(int col, int row) const;
};
PaintedGrid PaintGrid(TStringGrid& grid);

// --- Resources -----------------------------------------------------------------------------
// An RCDATA resource that LoadFromResourceName finds beside the embedded ones.
void AddResource(const UnicodeString& name, std::vector<std::uint8_t> bytes);

}  // namespace ui::headless
