// The real plug-in in a host that declares itself aware of the screen's resolution, on a screen
// of 144 dots per inch: the main window, the column chooser and the about window come out at
// 1.5 times their size at 96, with fonts to match and every text within its control.
// Screenshots of the three are kept.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FormDriver.h"
#include "PluginDriver.h"
#include "common/Check.h"
#include "common/HostProgram.h"
#include "common/Settings.h"
#include "hostkit/HostActions.h"
#include "hostkit/HostState.h"
#include "hostkit/win32/PluginLoader.h"
#include "hostkit/win32/PluginWindows.h"
#include "hostkit/win32/WideText.h"
#include "platform/ui/MulDiv.h"

using namespace e2e;
using namespace hostkit;

namespace {

constexpr int kScreenPpi = 144;
constexpr std::int32_t kHandle = 4711;
constexpr ObjectId kModelId = 1;
const std::wstring kModel = L"C:\\models\\e2e-dpi.ifc";
const std::wstring kCaption = L"Document manager";

// A size of the forms at 96 dots per inch, as it shows on this screen.
int AtScreen(int pixels) {
    return ::MulDiv(pixels, kScreenPpi, 96);
}

// The framework scales with its own MulDiv: it must round as the system's does.
void CheckMulDivRoundsAsTheSystem() {
    int differences = 0;
    for (int ppi : {120, 144, 168, 192, 72}) {
        for (int pixels = -700; pixels <= 1300; ++pixels) {
            differences += ui::MulDiv(pixels, ppi, 96) != ::MulDiv(pixels, ppi, 96) ? 1 : 0;
        }
    }
    CheckEqual(differences, 0, "the framework's MulDiv rounds as the system's");
}

// A model whose wall matches the first row of the workbook, so that the grid lists something.
std::vector<hostkit::Element> Model() {
    return {{10, u"Muro cortina fachada norte \u2013 \u00e1\u00e9\u00ed\u00f3\u00fa \u00f1 \u00e7",
             u"Muro", std::nullopt, kModelId}};
}

// The form's font, which the plug-in's panels draw their captions with.
struct FormFont {
    HFONT font = CreateFontW(AtScreen(-11), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
    ~FormFont() { DeleteObject(font); }
};

// The size that the text takes in the window's font, within `width` when it may wrap.
SIZE TextSize(HWND window, HFONT font, int width, UINT format) {
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, font);
    RECT r{0, 0, width, 0};
    const std::wstring text = WindowText(window);
    DrawTextW(dc, text.c_str(), -1, &r, format | DT_CALCRECT | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

// Every label, button and panel of the form shows its whole text, in the scaled font. A button
// with a picture has the picture and its margins (46 pixels) beside its text, a panel its bevel.
void CheckTextsFit(HWND form, const std::string& name) {
    const FormFont formFont;
    int checked = 0;
    for (const wchar_t* kind : {L"Static", L"Button", L"LumavarPanel"}) {
        for (HWND control : Children(form, kind)) {
            if (!IsWindowVisible(control) || WindowText(control).empty()) {
                continue;
            }
            RECT room{};
            GetClientRect(control, &room);
            const bool ownerDrawn =
                (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) == BS_OWNERDRAW;
            const bool panel = std::wstring(kind) == L"LumavarPanel";
            const bool pictureButton = std::wstring(kind) == L"Button" && ownerDrawn;
            const int width = room.right - (pictureButton ? 46 : panel ? 4 : 0);
            const int height = room.bottom - (pictureButton ? 6 : panel ? 4 : 0);
            auto* font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
            if (!panel) {
                LOGFONTW logFont{};
                GetObjectW(font, sizeof logFont, &logFont);
                CheckEqual(logFont.lfHeight, static_cast<LONG>(AtScreen(-11)),
                           name + ": the font of \"" + Utf8(WindowText(control).c_str()) +
                               "\" is 1.5 times as high");
            }
            const SIZE text = TextSize(control, panel ? formFont.font : font, width,
                                       pictureButton ? DT_WORDBREAK : DT_SINGLELINE);
            Check(text.cx <= width && text.cy <= height,
                  name + ": \"" + Utf8(WindowText(control).c_str()) + "\" fits its control (" +
                      std::to_string(text.cx) + " x " + std::to_string(text.cy) + " in " +
                      std::to_string(width) + " x " + std::to_string(height) + ")");
            ++checked;
        }
    }
    Check(checked > 0, name + ": its texts were found");
}

void CheckClientArea(HWND form, int width96, int height96, const std::string& name) {
    RECT client{};
    GetClientRect(form, &client);
    CheckEqual(client.right, static_cast<LONG>(AtScreen(width96)),
               name + " is " + std::to_string(AtScreen(width96)) + " wide inside");
    CheckEqual(client.bottom, static_cast<LONG>(AtScreen(height96)),
               name + " is " + std::to_string(AtScreen(height96)) + " high inside");
}

void CheckMainWindow(HWND main) {
    RECT place{};
    GetWindowRect(main, &place);
    CheckEqual(place.right - place.left, static_cast<LONG>(AtScreen(648)),
               "the first main window is 972 wide (648 at 96 dots per inch)");
    CheckEqual(place.bottom - place.top, static_cast<LONG>(AtScreen(408)),
               "the first main window is 612 high (408 at 96 dots per inch)");
    HWND grid = Child(main, L"", L"LumavarGrid");
    Check(grid != nullptr, "the grid is found");
    for (int col = 0; col < 4; ++col) {
        CheckEqual(ColumnWidth(grid, col), AtScreen(150),
                   "column " + std::to_string(col) + " is 225 wide");
    }
    ui::gridmsg::CellRect header{0, 0, 0, 0, 0, 0};
    SendMessageW(grid, ui::gridmsg::GetCellRect, reinterpret_cast<WPARAM>(&header), 0);
    CheckEqual(header.Bottom - header.Top, AtScreen(24), "a row is 36 high");
    CheckEqual(GridRows(grid).size(), std::size_t{1}, "the grid lists the wall's document");
    CheckTextsFit(main, "main window");
    Pump(300);
    Check(SaveScreenshot(main, ArtifactsFolder() + L"\\dpi144-main.png"),
          "the main window's screenshot is saved");
}

void CheckColumnChooser(HWND main, const std::wstring& workbook) {
    HWND chooser = nullptr;
    const std::vector<Step> steps{
        ChooseFileStep(workbook),
        ShownFormStep(chooser, [](HWND h) { return WindowText(h) == L"Workbook columns"; }),
        WaitStep(6), [&] {
            CheckClientArea(chooser, 448, 176, "the column chooser");
            CheckTextsFit(chooser, "column chooser");
            // The list drops as far as its taller items need: 200 pixels at 96 dots per inch.
            for (HWND box : Children(chooser, L"ComboBox")) {
                RECT dropped{};
                SendMessageW(box, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
                Check(dropped.bottom - dropped.top >= AtScreen(200),
                      "a drop-down list has 1.5 times the room");
            }
            Check(SaveScreenshot(chooser, ArtifactsFolder() + L"\\dpi144-chooser.png"),
                  "the column chooser's screenshot is saved");
            PostMessageW(Child(chooser, L"Cancel", L"Button"), BM_CLICK, 0, 0);
            return true;
        }};
    const bool done = RunWithSteps(
        [&] { SendMessageW(Child(main, L"Choose workbook", L"Button"), BM_CLICK, 0, 0); }, steps,
        20000);
    Check(done, "the file dialog and the column chooser were answered");
}

void CheckAbout(HWND main) {
    HWND about = nullptr;
    const std::vector<Step> steps{
        ShownFormStep(about, IsAboutWindow), WaitStep(6), [&] {
            CheckClientArea(about, 564, 305, "the about window");
            CheckTextsFit(about, "about window");
            Check(SaveScreenshot(about, ArtifactsFolder() + L"\\dpi144-about.png"),
                  "the about window's screenshot is saved");
            ClickPanel(Child(about, L"Close", L"LumavarPanel"));
            return true;
        }};
    const bool done = RunWithSteps(
        [&] { SendMessageW(Child(main, L"About", L"Button"), BM_CLICK, 0, 0); }, steps, 20000);
    Check(done, "the about window was shown and closed");
}

}  // namespace

int wmain() {
    // Before any window: the system then gives this process the screen's own resolution.
    SetProcessDPIAware();
    HDC screen = GetDC(nullptr);
    const int ppi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    CheckEqual(ppi, kScreenPpi, "the screen has 144 dots per inch");
    CheckMulDivRoundsAsTheSystem();
    if (ppi != kScreenPpi) {
        return Summary();
    }

    HWND hostWindow = ShowHostWindow();
    hostkit::Host().Reset();
    hostkit::Host().Language = u"en";
    hostkit::LoadedPlugin plugin =
        hostkit::LoadPlugin(ProgramFolder() + L"\\LumavarDoc.dll", kHandle, hostWindow);
    const bool loaded = plugin.Module != nullptr && hostkit::Host().Buttons.size() == 1;
    Check(loaded, "the plug-in loads");
    if (loaded) {
        // The model's workbook is remembered, so that the main window lists the wall's document.
        const std::wstring workbook = ProgramFolder() + L"\\dpi\\links.xls";
        RememberWorkbook(kModel, workbook);
        hostkit::LoadModel(U16(kModel), Model(), kModelId);
        hostkit::Host().Selection = {10};
        hostkit::ClickButton();
        HWND main = TopLevel(kCaption, L"LumavarForm");
        Check(main != nullptr && IsWindowVisible(main), "the button shows the main window");
        if (main != nullptr) {
            CheckMainWindow(main);
            CheckColumnChooser(main, workbook);
            CheckAbout(main);
        }
        hostkit::UnloadPlugin(plugin);
    }
    DestroyWindow(hostWindow);
    return Summary();
}
