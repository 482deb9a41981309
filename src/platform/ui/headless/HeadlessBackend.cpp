/*
 * Implements the backend interface without any windows. No control gets a peer. Modal loops run
 * answers that the test queued, forms queued for release are deleted when the loop is pumped, and
 * drawing calls append CanvasRecords to the Recorder that a canvas handle points at. Frame
 * thickness and scroll bar size scale their 96-dpi values by the State's PixelsPerInch. Screen,
 * work area, cursor, active form, timers and releases all live in the single State that Get
 * returns, which the driver files read and change too.
 */
#include <algorithm>
#include <set>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "platform/ui/Application.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Font.h"
#include "platform/ui/Form.h"
#include "platform/ui/MulDiv.h"
#include "platform/ui/Timer.h"
#include "platform/ui/headless/HeadlessState.h"

namespace ui::headless::detail {

// A function-local static, so the state is built on first use and every file of the backend shares
// the same object.
State& Get() {
    static State state;
    return state;
}

}  // namespace ui::headless::detail

namespace ui::backend {
namespace {

using ui::headless::CanvasRecord;
using ui::headless::detail::Get;
using ui::headless::detail::Recorder;

// In this build a canvas handle is a Recorder's address. A null handle gives a null Recorder, and
// the drawing calls then record nothing.
Recorder* RecorderOf(CanvasHandle dc) {
    return reinterpret_cast<Recorder*>(dc);
}

using FontKey = std::tuple<UnicodeString, int, TFontStyles>;

}  // namespace

bool MakesWindows() {
    return false;
}

std::unique_ptr<ControlPeer> CreatePeer(TControl&) {
    return nullptr;
}

namespace {

// Frames of a classic desktop at 96 dots per inch: 8-pixel sizing borders, 23-pixel captions
// (17 for tool windows).
TRect FrameAt96(TFormBorderStyle style) {
    switch (style) {
        case bsNone:
            return TRect{0, 0, 0, 0};
        case bsSingle:
        case bsDialog:
            return TRect{3, 26, 3, 3};
        case bsToolWindow:
            return TRect{3, 20, 3, 3};
        case bsSizeToolWin:
            return TRect{8, 25, 8, 8};
        case bsSizeable:
            break;
    }
    return TRect{8, 31, 8, 8};
}

// The system's own metrics grow with the screen's resolution, as the forms do.
int AtScreenResolution(int pixels) {
    return ui::MulDiv(pixels, Get().PixelsPerInch, 96);
}

}  // namespace

// Each side is scaled separately, e.g. bsSizeable at 192 dpi gives 16 for the sides and bottom and
// 62 for the top.
TRect FrameThickness(const TForm& form) {
    const TRect frame = FrameAt96(form.BorderStyle());
    return TRect{AtScreenResolution(frame.Left), AtScreenResolution(frame.Top),
                 AtScreenResolution(frame.Right), AtScreenResolution(frame.Bottom)};
}

// Each ShowModal consumes the front script of ModalAnswers. An empty queue is a test error rather
// than a hang.
void RunModalLoop(TForm& form, const TModalWait& wait) {
    auto& answers = Get().ModalAnswers;
    if (answers.empty()) {
        throw std::logic_error("headless: ShowModal of \"" + ToUtf8(form.Caption()) +
                               "\" has no scripted answer");
    }
    auto answer = std::move(answers.front());
    answers.pop_front();
    // Taken before the script runs because the script may delete the form; an expired lifetime
    // then stops any further use of it.
    std::weak_ptr<void> lifetime = form.Lifetime();
    answer(form);
    if (lifetime.expired() || wait.Ended()) {
        return;
    }
    // The form was neither deleted nor its wait ended, so the script must have set a modal end on
    // it.
    if (!form.ModalEnds()) {
        throw std::logic_error("headless: ShowModal of \"" + ToUtf8(form.Caption()) +
                               "\" is still open after its scripted answer");
    }
}

void PostRelease(TForm& form) {
    Get().Releases.push_back({&form, form.Lifetime()});
}

// Deleting a form may post further releases, so the loop drains batches until the queue stays
// empty. Entries whose form is already gone are skipped.
void ReleaseQueuedForms() {
    while (!Get().Releases.empty()) {
        auto releases = std::move(Get().Releases);
        // A moved-from vector's contents are unspecified, so it is cleared before new releases are
        // pushed.
        Get().Releases.clear();
        for (auto& release : releases) {
            if (!release.Lifetime.expired()) {
                delete release.Form;
            }
        }
    }
}

// Scripted waits end by themselves once their script has run.
void EndModalWaits() {}

void FormActivated(TForm& form) {
    Get().ActiveForm = &form;
}

void FormHidden(TForm& form) {
    if (Get().ActiveForm == &form) {
        Get().ActiveForm = nullptr;
    }
}

// Same as a hide, so ActiveForm never keeps pointing at a deleted form.
void FormDestroyed(TForm& form) {
    FormHidden(form);
}

bool IsActiveForm(const TForm& form) {
    return Get().ActiveForm == &form;
}

// Text of a Tahoma-like font: 6 pixels a character at height -11, one more when bold.
TSize MeasureText(const TFont& font, const UnicodeString& text) {
    int height = std::abs(font.Height());
    // Height -11 gives (66 + 5) / 11 = 6 pixels a character, or 7 when bold; "Abc" then measures
    // 18 by 13.
    int perChar = (height * 6 + 5) / 11 + ((font.Style() & fsBold) ? 1 : 0);
    return TSize{perChar * static_cast<int>(text.size()), height + 2};
}

FontHandle FontHandleFor(const TFont& font) {
    static std::set<FontKey> fonts;
    // Set nodes never move, so equal name, height and style always map to the same handle for the
    // life of the program.
    auto entry = fonts.insert(FontKey{font.Name(), font.Height(), font.Style()}).first;
    return reinterpret_cast<FontHandle>(const_cast<FontKey*>(&*entry));
}

std::uint32_t ColorToRGB(TColor color) {
    // Colours without the system bit are already RGB and pass through. Unlisted system colours
    // come out black.
    if ((color & clSystemColor) == 0) {
        return color;
    }
    switch (color) {
        case clWindow:
            return 0xFFFFFF;
        case clHighlight:
            return 0xD77800;
        case clHighlightText:
            return 0xFFFFFF;
        case clBtnFace:
            return 0xF0F0F0;
        case clBtnShadow:
            return 0xA0A0A0;
        case clGrayText:
            return 0x6D6D6D;
        case clBtnHighlight:
            return 0xFFFFFF;
        default:
            return 0x000000;
    }
}

void FillRect(CanvasHandle dc, const TRect& rect, TColor color) {
    if (Recorder* r = RecorderOf(dc)) {
        // The record keeps only kind, rectangle and colour; text, format and font stay empty.
        r->Records.push_back({CanvasRecord::Fill, rect, color, {}, 0, nullptr});
    }
}

void TextRect(CanvasHandle dc, const TRect& clip, int, int, const UnicodeString& text,
              const TFont& font) {
    if (Recorder* r = RecorderOf(dc)) {
        r->Records.push_back(
            {CanvasRecord::Text, clip, font.Color(), text, 0, FontHandleFor(font)});
    }
}

void Line(CanvasHandle dc, int x1, int y1, int x2, int y2, TColor color) {
    if (Recorder* r = RecorderOf(dc)) {
        r->Records.push_back({CanvasRecord::Line, TRect{x1, y1, x2, y2}, color, {}, 0, nullptr});
    }
}

void CanvasFontChanged(CanvasHandle, const TFont&) {}

FontHandle SelectFont(CanvasHandle dc, FontHandle font) {
    Recorder* r = RecorderOf(dc);
    if (r == nullptr) {
        return nullptr;
    }
    r->Records.push_back({CanvasRecord::SelectFont, TRect{}, 0, {}, 0, font});
    // Returns the previous selection, as selecting a font into a device context does, so callers
    // can restore it.
    return std::exchange(r->Selected, font);
}

int DrawTextOn(CanvasHandle dc, const char16_t* text, int count, TRect* rect, unsigned format) {
    Recorder* r = RecorderOf(dc);
    if (r == nullptr || text == nullptr || rect == nullptr) {
        return 0;
    }
    // A negative count means the text runs to its terminating zero. The record uses the Recorder's
    // selected font and colour 0.
    UnicodeString content =
        count < 0 ? UnicodeString(text) : UnicodeString(text, static_cast<size_t>(count));
    r->Records.push_back({CanvasRecord::Text, *rect, 0, content, format, r->Selected});
    return 13;
}

int ScrollBarSize() {
    return AtScreenResolution(17);
}

int ScreenPixelsPerInch() {
    return Get().PixelsPerInch;
}

TSize ScreenSize() {
    return Get().Screen;
}

TRect WorkArea() {
    return Get().WorkArea;
}

TPoint CursorPos() {
    return Get().Cursor;
}

// Timers holds the started timers; FireTimers and FireTimer tick only members of this set.
void StartTimer(TTimer& timer) {
    Get().Timers.insert(&timer);
}

void StopTimer(TTimer& timer) {
    Get().Timers.erase(&timer);
}

}  // namespace ui::backend
