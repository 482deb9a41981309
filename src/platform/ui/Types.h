/*
 * Declares the plain value types, colours and enumerations shared by the window framework. Flag
 * enumerations have power-of-two values and are combined with | into the unsigned set alias that
 * follows each, such as TGridOptions; the other enumerations name a single choice.
 */
#pragma once

#include <cstdint>

#include "platform/os/WindowHandle.h"

// The small value types and named constants of the window framework. Sets are bit flags.

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
    int Width = 0;
    int Height = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

// Same layout as the Windows RECT, so that it can be handed to the drawing calls.
struct TRect {
    // std::int32_t rather than int pins each field to 32 bits, as that layout needs.
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    // Right and Bottom lie outside the rectangle, so no +1 is needed: Rect(2, 0, 10, 5) is 8 wide
    // and 5 high.
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    // Half-open like Width: Rect(0, 0, 10, 10) contains (9, 9) but not (10, 0).
    bool Contains(TPoint p) const {
        return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom;
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};

// Takes the four edges, not a position and a size.
inline TRect Rect(int left, int top, int right, int bottom) {
    return TRect{left, top, right, bottom};
}

// 0x00BBGGRR, or a system colour: 0xFF000000 plus the Windows colour index.
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clGray = 0x808080;
// The high byte marks a system colour; an RGB value stays within the low three bytes, so the two
// cannot clash.
inline constexpr TColor clSystemColor = 0xFF000000;
// The low bits hold the index, so clWindow is 0xFF000005.
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clHighlight = clSystemColor | 13;
inline constexpr TColor clHighlightText = clSystemColor | 14;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clBtnShadow = clSystemColor | 16;
inline constexpr TColor clGrayText = clSystemColor | 17;
inline constexpr TColor clBtnText = clSystemColor | 18;
inline constexpr TColor clBtnHighlight = clSystemColor | 20;

// Opaque handles: an HDC, an HFONT and a module handle in the Win32 build (WindowHandle is the
// system services').
using CanvasHandle = struct CanvasHandleTag*;
using FontHandle = struct FontHandleTag*;
using ModuleHandle = void*;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// TAnchors holds any combination, such as akLeft | akTop, which is 3.
enum TAnchorKind : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = unsigned;

enum TAlign { alNone, alTop };

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4 };
using TFontStyles = unsigned;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
using TBorderIcons = unsigned;

enum TFormStyle { fsNormal, fsStayOnTop };

enum TPosition { poDesigned, poDesktopCenter, poScreenCenter };

enum TPopupMode { pmNone, pmAuto, pmExplicit };

enum TWindowState { wsNormal, wsMinimized, wsMaximized };

enum TCloseAction { caNone = 0, caHide = 1, caFree = 2, caMinimize = 3 };

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Modifier keys, mouse buttons and the double click as bits of one TShiftState.
enum TShiftKind : unsigned {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssDouble = 32
};
using TShiftState = unsigned;

// A single choice, not a set: the grid compares it with ==, so both bars need ssBoth, even though
// it equals ssHorizontal | ssVertical.
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

enum TBevelCut { bvNone, bvLowered, bvRaised };

enum TComboBoxStyle { csDropDownList };

// StringGrid tests each bit with &; its default Options turn on the four line flags.
enum TGridOption : unsigned {
    goFixedVertLine = 1,
    goFixedHorzLine = 2,
    goVertLine = 4,
    goHorzLine = 8,
    goColSizing = 16,
    goRowSelect = 32,
    goFixedRowClick = 64,
};
using TGridOptions = unsigned;

// StringGrid's Paint sets either gdFixed or gdSelected on a cell, never both.
enum TGridDrawKind : unsigned { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using TGridDrawState = unsigned;

enum TGridDrawingStyle { gdsClassic, gdsGradient };

// Combined with | into TOpenOptions.
enum TOpenOption : unsigned {
    ofReadOnly = 1,
    ofHideReadOnly = 2,
    ofNoChangeDir = 4,
    ofEnableSizing = 8,
    ofFileMustExist = 16,
};
using TOpenOptions = unsigned;
