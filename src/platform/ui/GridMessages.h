#pragma once

#include <cstdint>

// Private messages of the grid window (Win32), for programs that read a grid from outside its
// code, such as the end-to-end tests. The window class is "LumavarGrid". Send them with
// SendMessageW from the grid's own process.
namespace ui::gridmsg {

inline constexpr unsigned kBase = 0x8000 + 0x0C10;  // WM_APP + 0x0C10

// wParam: col, lParam: row. Gives the length of the cell's text, or -1 outside the grid.
inline constexpr unsigned GetCellTextLength = kBase + 0;

// wParam: a CellText*. Copies the text, cut to Capacity - 1 units and NUL-terminated; gives
// the length of the whole text, or -1 outside the grid.
inline constexpr unsigned GetCellText = kBase + 1;
struct CellText {
    std::int32_t Col;
    std::int32_t Row;
    wchar_t* Buffer;
    std::int32_t Capacity;
};

// wParam: a State*, filled in. Gives 1.
inline constexpr unsigned GetState = kBase + 2;
struct State {
    std::int32_t ColCount;
    std::int32_t RowCount;
    std::int32_t FixedRows;
    std::int32_t Row;
    std::int32_t TopRow;
    std::int32_t ScrollBars;  // TScrollStyle
};

// wParam: col. Gives the column's width.
inline constexpr unsigned GetColWidth = kBase + 3;

// wParam: a CellRect*, whose rectangle is filled in client coordinates. Gives 1 when the cell
// is shown, else 0.
inline constexpr unsigned GetCellRect = kBase + 4;
struct CellRect {
    std::int32_t Col;
    std::int32_t Row;
    std::int32_t Left;
    std::int32_t Top;
    std::int32_t Right;
    std::int32_t Bottom;
};

}  // namespace ui::gridmsg
