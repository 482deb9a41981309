// Drives the real plug-in's main window as a host does: the button builds it, a model load
// reloads the workbook that the settings ini remembers for the model, a selection fills the
// grid, the host window's visibility shows and hides it, a double click reports a document that
// cannot be opened, the close frees it and the unload deletes a window that still exists.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FormDriver.h"
#include "common/Check.h"
#include "common/HostProgram.h"
#include "common/Settings.h"
#include "hostkit/HostActions.h"
#include "hostkit/HostState.h"
#include "hostkit/win32/PluginLoader.h"
#include "hostkit/win32/PluginWindows.h"
#include "hostkit/win32/WideText.h"

using namespace e2e;
using namespace hostkit;

namespace {

constexpr std::int32_t kHandle = 4711;
constexpr ObjectId kModelId = 1;
const std::wstring kModel = L"C:\\models\\e2e-house.ifc";
const std::wstring kCaption = L"Document manager";

// The link texts of the fixture workbook (tests/fixtures/xls/links.xls, sheet 1).
const std::wstring kWall =
    L"Muro cortina fachada norte \u2013 \u00e1\u00e9\u00ed\u00f3\u00fa \u00f1 \u00e7";
const std::wstring kSlab = L"Forjado Gr\u00f6\u00dfe \u0153 \u20ac";
const std::wstring kWindow =
    L"Ventana V-12 \u2610 \u4e2d\u6587 \u0395\u03bb\u03bb\u03ac\u03b4\u03b1";

const Row kWallRow{L"Name", kWall,
                   L"C:\\Proyectos\\Edificio \u00d1and\u00fa\\planos\\fachada 01.pdf", L"Plano"};
const Row kSlabRow{L"Description", kSlab, L"\\\\servidor\\obras\\forjado planta 2.dwg", L"DWG"};
const Row kWindowRow{L"Description", kWindow, L"https://intranet.example/docs/ventana%20v12.pdf",
                     L"Web"};

// The plug-in's main window among this thread's windows, shown or hidden.
HWND MainWindow() {
    return TopLevel(kCaption, L"LumavarForm");
}

// The message boxes of the double click, answered while their own loop runs.
int boxesClosed = 0;
std::wstring lastBoxText;
void CALLBACK CloseBoxes(HWND, UINT, UINT_PTR, DWORD) {
    if (HWND box = FindDialog(kCaption)) {
        if (HWND text = GetDlgItem(box, 0xFFFF)) {
            wchar_t buffer[256] = {};
            GetWindowTextW(text, buffer, 256);
            lastBoxText = buffer;
        }
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        ++boxesClosed;
    }
}

std::vector<hostkit::Element> Model() {
    return {{10, U16(kWall + L", tramo 1"), u"Muro", std::nullopt, 20},
            {20, u"Planta 2", U16(kSlab + L" de planta 2"), std::nullopt, kModelId},
            {30, u"V-12", U16(kWindow), std::nullopt, 20}};
}

}  // namespace

int wmain() {
    const std::wstring workbook = ProgramFolder() + L"\\mainwindow\\links.xls";
    RememberWorkbook(kModel, workbook);

    HWND hostWindow = ShowHostWindow();
    hostkit::Host().Reset();
    hostkit::Host().Language = u"en";
    hostkit::LoadedPlugin plugin =
        hostkit::LoadPlugin(ProgramFolder() + L"\\LumavarDoc.dll", kHandle, hostWindow);
    Check(plugin.Module != nullptr, "the plug-in loads");
    CheckEqual(hostkit::Host().Buttons.size(), std::size_t{1}, "the plug-in made its button");
    if (plugin.Module == nullptr || hostkit::Host().Buttons.size() != 1) {
        return Summary();
    }

    hostkit::LoadModel(U16(kModel), Model(), kModelId);
    hostkit::Host().Selection = {10};
    Check(MainWindow() == nullptr, "a model load builds no window");

    hostkit::ClickButton();
    HWND main = MainWindow();
    Check(main != nullptr && IsWindowVisible(main), "the button builds and shows the main window");
    if (main == nullptr) {
        hostkit::UnloadPlugin(plugin);
        return Summary();
    }
    Check((GetWindowLongW(main, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, "the window stays on top");
    RECT place{};
    GetWindowRect(main, &place);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    CheckEqual(place.right - place.left, 648L, "the first window is 648 wide");
    CheckEqual(place.bottom - place.top, 408L, "the first window is 408 high");
    Check(place.right <= work.right && place.bottom <= work.bottom &&
              place.left > work.right - 700 && place.top > work.bottom - 500,
          "the first window stands at the bottom right of the work area");
    CheckEqual(Utf8(IniValue(L"History1", L"Ifc").c_str()), Utf8(kModel.c_str()),
               "the model's entry moved to the front of the history in the ini");

    HWND grid = Child(main, L"", L"LumavarGrid");
    Check(grid != nullptr, "the grid is found");
    ui::gridmsg::State state = GridState(grid);
    CheckEqual(state.FixedRows, 1, "the header row is fixed");
    CheckEqual(Cell(grid, 2, 0), std::wstring(L"Document"), "the header texts are the language's");
    std::vector<Row> rows = GridRows(grid);
    CheckEqual(rows, std::vector<Row>{kWallRow, kSlabRow},
               "the wall's rows: its own name and the storey's description");

    hostkit::ChangeSelection({30});
    rows = GridRows(grid);
    CheckEqual(rows, std::vector<Row>{kSlabRow, kWindowRow},
               "a new selection lists the window's rows");
    CheckEqual(hostkit::Host().CountOf("get_all_objects_id") > 0, true,
               "the window asked for the whole model's id");

    Pump(300);
    Check(SaveScreenshot(main, ArtifactsFolder() + L"\\mainwindow.png"), "the screenshot is saved");

    // The host hides its window: the main window follows within a few timer ticks.
    ShowWindow(hostWindow, SW_HIDE);
    Check(PumpUntil([&] { return !IsWindowVisible(main); }, 2000),
          "hiding the host's window hides the main window");
    ShowWindow(hostWindow, SW_SHOW);
    Check(PumpUntil([&] { return IsWindowVisible(main) != 0; }, 2000),
          "showing the host's window shows the main window again");

    // A document that cannot be opened, neither as it stands nor in the workbook's folder.
    ui::gridmsg::CellRect cell{1, 1, 0, 0, 0, 0};
    SendMessageW(grid, ui::gridmsg::GetCellRect, reinterpret_cast<WPARAM>(&cell), 0);
    UINT_PTR timer = SetTimer(nullptr, 0, 50, &CloseBoxes);
    POINT centre{(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
    POINT onScreen = centre;
    ClientToScreen(grid, &onScreen);
    SetCursorPos(onScreen.x, onScreen.y);
    LeftDoubleClick(grid, centre.x, centre.y);
    Pump(300);
    KillTimer(nullptr, timer);
    CheckEqual(boxesClosed, 1, "a document that cannot be opened gives one message box");
    CheckEqual(Utf8(lastBoxText.c_str()), std::string("The document cannot be opened."),
               "the message is the language's \"CannotExec\"");

    // The close frees the window; the callbacks then leave it alone.
    HWND close = Child(main, L"Close", L"Button");
    Check(close != nullptr, "the close button is found");
    SendMessageW(close, BM_CLICK, 0, 0);
    Check(PumpUntil([&] { return !IsWindow(main); }, 2000), "the close destroys the window");
    hostkit::LoadModel(U16(kModel), Model(), kModelId);
    hostkit::ChangeSelection({10});
    Check(MainWindow() == nullptr, "after the close, model loads and selections build nothing");

    hostkit::ClickButton();
    HWND again = MainWindow();
    Check(again != nullptr, "the next click builds a new window");
    RECT second{};
    GetWindowRect(again, &second);
    Check(EqualRect(&second, &place) != 0, "the new window takes the closed one's place and size");
    rows = GridRows(Child(again, L"", L"LumavarGrid"));
    CheckEqual(rows, std::vector<Row>{kWallRow, kSlabRow},
               "a new window reads the current selection");

    hostkit::UnloadPlugin(plugin);
    Check(!IsWindow(again), "the unload deletes the window that still exists");
    DestroyWindow(hostWindow);
    return Summary();
}
