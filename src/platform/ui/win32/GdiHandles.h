/*
 * RAII wrappers for GDI resources. UniqueGdiObject and UniqueMemoryDc free their object through
 * UniqueHandle, with null as the empty value. WindowDc, PaintDc and Selection pair GetDC with
 * ReleaseDC, BeginPaint with EndPaint, and SelectObject with a restoring SelectObject across
 * constructor and destructor. None can be copied, so each resource is released once.
 */
#pragma once

#include <utility>

#include "platform/rtl/win32/WinHandle.h"
#include "platform/ui/win32/Win.h"

namespace win {

inline void DeleteGdiObject(HGDIOBJ object) {
    DeleteObject(object);
}
inline void DeleteMemoryDc(HDC dc) {
    DeleteDC(dc);
}

using UniqueGdiObject = UniqueHandle<HGDIOBJ, DeleteGdiObject, nullptr>;
using UniqueMemoryDc = UniqueHandle<HDC, DeleteMemoryDc, nullptr>;

// A window's device context, released with it.
class WindowDc {
public:
    explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    ~WindowDc() {
        // If GetDC failed, there is nothing to release.
        if (dc_ != nullptr) {
            ReleaseDC(window_, dc_);
        }
    }
    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// BeginPaint and EndPaint.
class PaintDc {
public:
    explicit PaintDc(HWND window) : window_(window) { dc_ = BeginPaint(window, &paint_); }
    PaintDc(const PaintDc&) = delete;
    PaintDc& operator=(const PaintDc&) = delete;
    ~PaintDc() { EndPaint(window_, &paint_); }
    HDC get() const { return dc_; }
    // The rectangle that needs repainting, as BeginPaint reported it.
    const RECT& Area() const { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_ = nullptr;
};

// Selects an object into a device context and puts the previous one back.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;
    ~Selection() {
        // A null or HGDI_ERROR result means the selection failed, so nothing is put back.
        if (previous_ != nullptr && previous_ != HGDI_ERROR) {
            SelectObject(dc_, previous_);
        }
    }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

}  // namespace win
