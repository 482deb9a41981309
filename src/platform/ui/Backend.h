#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/rtl/UnicodeString.h"
#include "platform/ui/Types.h"

class TControl;
class TForm;
class TFont;
class TTimer;
class TOpenDialog;
class TModalWait;

// What each UI backend (headless or Win32) gives the framework classes. The classes keep the
// state and the rules; the backend shows them and brings the user's input back through the
// classes' entry points.
namespace ui::backend {

// What changed in a control, for its peer to show.
enum class Change {
    Bounds,
    Text,
    Enabled,
    Visible,
    Hint,
    Font,
    Items,
    Selection,
    Content,  // repaint when convenient
    Repaint,  // repaint at once
    Image,
    Scroll,
    ZOrder,  // bring to front
    Focus,
    WindowState,
    Style,
};

// The backend's side of one control: in the Win32 build its window.
class ControlPeer {
public:
    ControlPeer() = default;
    ControlPeer(const ControlPeer&) = delete;
    ControlPeer& operator=(const ControlPeer&) = delete;
    virtual ~ControlPeer() = default;

    virtual void Changed(Change what) = 0;
    virtual WindowHandle Handle() const = 0;
    // The screen position of the control's client area's top-left corner.
    virtual TPoint ClientOrigin() const = 0;
};

// Whether controls get peers (real windows); the headless backend makes none.
bool MakesWindows();
// The peer of a control whose parent already has one (or of a form); none in headless.
std::unique_ptr<ControlPeer> CreatePeer(TControl& control);

// Forms.
TRect FrameThickness(const TForm& form);
// Runs the modal loop until form.ModalEnds() says so, or the wait ends.
void RunModalLoop(TForm& form, const TModalWait& wait);
// Queues the form's deletion for the message loop.
void PostRelease(TForm& form);
// Frees now the forms whose deletion is queued.
void ReleaseQueuedForms();
void FormActivated(TForm& form);
void FormHidden(TForm& form);
void FormDestroyed(TForm& form);
bool IsActiveForm(const TForm& form);

// Text and drawing.
TSize MeasureText(const TFont& font, const UnicodeString& text);
FontHandle FontHandleFor(const TFont& font);
std::uint32_t ColorToRGB(TColor color);
void FillRect(CanvasHandle dc, const TRect& rect, TColor color);
void TextRect(CanvasHandle dc, const TRect& clip, int x, int y, const UnicodeString& text,
              const TFont& font);
void Line(CanvasHandle dc, int x1, int y1, int x2, int y2, TColor color);
// The canvas's font changed while it has a device context: text drawn next takes its colour.
void CanvasFontChanged(CanvasHandle dc, const TFont& font);
FontHandle SelectFont(CanvasHandle dc, FontHandle font);
int DrawTextOn(CanvasHandle dc, const char16_t* text, int count, TRect* rect, unsigned format);

// Screen and mouse.
int ScrollBarSize();
TSize ScreenSize();
// The screen's resolution as the system gives it to this process.
int ScreenPixelsPerInch();
TRect WorkArea();
TPoint CursorPos();

// Timers of the UI thread.
void StartTimer(TTimer& timer);
void StopTimer(TTimer& timer);

// Modal boxes and dialogs.
int ShowMessageBox(const UnicodeString& text, const UnicodeString& caption, unsigned flags);
// What the user chose in the file dialog; nothing when cancelled. The dialog is only read: it
// may be freed during the wait.
struct FileDialogAnswer {
    UnicodeString FileName;
    int FilterIndex = 1;
};
std::optional<FileDialogAnswer> ExecuteOpenDialog(const TOpenDialog& dialog, WindowHandle parent);
// The application terminates: the modal loops, message boxes and file dialogs that run end as
// if cancelled.
void EndModalWaits();

// The bytes of an RCDATA resource; raises EResNotFound.
std::vector<std::uint8_t> LoadResourceBytes(ModuleHandle module, const UnicodeString& name);

}  // namespace ui::backend
