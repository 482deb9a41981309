// The whole plug-in in a host, as a user meets it: the load with its language file and button
// images, the button, the remembered workbook, selections, documents opened through the shell,
// all-documents mode with its row selection in the host, sorting, the window following the
// host's, the column chooser, the about window, the close and the unload.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "FormDriver.h"
#include "PluginDriver.h"
#include "PluginFiles.h"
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
const std::wstring kModel = L"C:\\models\\e2e-plugin.ifc";
const std::wstring kRelativeMarker = L"lumavar-relative-marker.exe";

// What the test puts beside the program.
struct Files {
    // The program file that both loads in this test open.
    std::wstring dll = ProgramFolder() + L"\\LumavarDoc.dll";
    std::wstring work = ProgramFolder() + L"\\plugin-work";
    std::wstring docs = ProgramFolder() + L"\\plugin-docs";
    std::wstring workbook = work + L"\\links.xlsx";
    std::wstring chosen = work + L"\\chosen.xlsx";
    // The docs folder copy, which the workbook names by its full path.
    std::wstring directMarker = docs + L"\\lumavar-direct-marker.exe";
    // The work folder copy, beside links.xlsx, which the workbook names by bare file name only.
    std::wstring relativeMarker = work + L"\\" + kRelativeMarker;
};

// The wall, window and door hang under storey 20, and the storey hangs under the model itself. The
// wall's name carries W-1 and the storey's description carries F-2. Only the door has the optional
// 8-bit text, NT-77, and the window's name writes V-12 in upper case.
std::vector<hostkit::Element> Model() {
    return {{10, u"Muro W-1 fachada", u"Muro", std::nullopt, 20},
            {20, u"Planta 2", u"Forjado F-2 de planta", std::nullopt, kModelId},
            {30, u"Ventana V-12", u"", std::nullopt, 20},
            {40, u"Puerta P-3", u"", std::string("NT-77"), 20}};
}

// Gives true only when both marker copies and both workbooks were written. Folder creation is not
// checked, so folders left by an earlier run are fine, and neither is the workbook remembered for
// kModel.
bool PutFilesInPlace(const Files& f) {
    CreateDirectoryW(f.work.c_str(), nullptr);
    CreateDirectoryW(f.docs.c_str(), nullptr);
    const std::wstring marker = ProgramFolder() + L"\\e2e_marker.exe";
    bool copied = CopyFileW(marker.c_str(), f.directMarker.c_str(), FALSE) != 0 &&
                  CopyFileW(marker.c_str(), f.relativeMarker.c_str(), FALSE) != 0;
    // Stale ".ran" files would let the double-click waits pass without any document being opened
    // in this run.
    DeleteFileW((f.directMarker + L".ran").c_str());
    DeleteFileW((f.relativeMarker + L".ran").c_str());
    // links.xlsx pairs a full-path link and a relative link with three keys whose case differs
    // from the model's. chosen.xlsx uses other headers, so the column chooser has something to
    // map.
    bool written = WriteWorkbook(f.workbook, {{L"Texto", L"Documento", L"Tipo"},
                                              {L"W-1", f.directMarker, L"Programa"},
                                              {L"F-2", kRelativeMarker, L"Programa"},
                                              {L"v-12", L"ventana.pdf", L"PDF"},
                                              {L"nt-77", L"nota.txt", L"Texto"},
                                              {L"Puerta", L"puerta.dwg", L"DWG"}}) &&
                   WriteWorkbook(f.chosen, {{L"Clave", L"Fichero", L"Clase"},
                                            {L"Planta", L"planta.pdf", L"PDF"}});
    // Without this entry the plug-in would not find links.xlsx for kModel when the model loads,
    // and the label check in wmain would fail.
    RememberWorkbook(kModel, f.workbook);
    return copied && written;
}

// The files that load_texts was asked for, with what the host could load.
std::vector<std::wstring> LanguageFilesTried() {
    // Works only when RecordCalls was set before the load. Each load_texts path is tagged " +"
    // when the host's reported result was nonzero and " -" otherwise, for example "...\lang.xx -".
    std::vector<std::wstring> tried;
    for (const hostkit::HostCall& call : hostkit::Host().Calls) {
        if (call.Function == "load_texts") {
            tried.push_back(Wide(call.Texts.at(0)) + (call.Numbers.at(0) != 0 ? L" +" : L" -"));
        }
    }
    return tried;
}

void CheckLanguageFallback(const Files& f, HWND hostWindow) {
    // Resetting before setting RecordCalls and Language leaves the record holding only this load's
    // calls.
    hostkit::Host().Reset();
    hostkit::Host().RecordCalls = true;
    hostkit::Host().Language = u"xx";
    hostkit::LoadedPlugin plugin = hostkit::LoadPlugin(f.dll, kHandle, hostWindow);
    Check(plugin.Module != nullptr, "a host of an unknown language loads the plug-in");
    const std::wstring data = ProgramFolder() + L"\\LumavarDocData\\";
    CheckEqual(LanguageFilesTried(),
               std::vector<std::wstring>{data + L"lang.xx -", data + L"lang.en +"},
               "without lang.xx the English file is loaded");
    // The empty check keeps Buttons[0] from being read when the load made no button.
    const bool english = !hostkit::Host().Buttons.empty() &&
                         hostkit::Host().Buttons[0].SecondText == u"Document manager";
    Check(english, "the button's description is the English one");
    // This load is unloaded before wmain loads the plug-in again in Spanish.
    hostkit::UnloadPlugin(plugin);
}

// Reads the call record that wmain started just before the Spanish load, so only lang.es may
// appear, and it must have succeeded. An early return skips the button checks unless exactly one
// button exists.
void CheckLoad(const hostkit::LoadedPlugin& plugin) {
    Check(plugin.Module != nullptr, "the plug-in loads");
    const std::wstring data = ProgramFolder() + L"\\LumavarDocData\\";
    CheckEqual(LanguageFilesTried(), std::vector<std::wstring>{data + L"lang.es +"},
               "the language file of the host's code is loaded");
    const hostkit::HostState& host = hostkit::Host();
    CheckEqual(host.Buttons.size(), std::size_t{1}, "the plug-in made its button");
    if (host.Buttons.size() != 1) {
        return;
    }
    const hostkit::Button& button = host.Buttons[0];
    CheckEqual(button.FirstText, std::u16string(u"LumavarDoc"), "the button's name");
    CheckEqual(button.SecondText, std::u16string(u"Gestor de documentos"),
               "the button's description in the host's language");
    const std::wstring settings = CommonAppData() + L"\\LumavarDoc\\";
    CheckEqual(Wide(button.ImagePath), settings + L"LumavarDoc.png", "the large image handed over");
    CheckEqual(Wide(button.SmallImagePath), settings + L"LumavarDocSmall.png",
               "the small image handed over");
    // Only the eight signature bytes are compared here; the size and colour type of the images are
    // not checked.
    for (const std::wstring& image : {Wide(button.ImagePath), Wide(button.SmallImagePath)}) {
        CheckEqual(FileStart(image, 8), std::string("\x89PNG\r\n\x1a\n"),
                   "a PNG picture written at " + Utf8(image.c_str()));
    }
    Check(host.ModelLoadedCallback != nullptr && host.SelectionChangedCallback != nullptr,
          "both callbacks registered");
}

// The window that the button built, its grid, and the texts of the host's language.
struct Window {
    HWND main = nullptr;
    HWND grid = nullptr;
    // Looks the button up by its caption on each call, so the mode button is found under whichever
    // caption it currently shows.
    HWND button(const wchar_t* text) const { return Child(main, text, L"Button"); }
};

// Expects the selection {10} that wmain set before the button opened the window. Rows are feature,
// text, document and type, and row 0 of the grid is the header.
void CheckSelectionAndDocuments(const Files& f, const Window& w) {
    const Row wall{L"Nombre", L"W-1", f.directMarker, L"Programa"};
    const Row slab{L"Descripción", L"F-2", kRelativeMarker, L"Programa"};
    std::vector<Row> rows = GridRows(w.grid);
    CheckEqual(rows, std::vector<Row>{wall, slab},
               "the wall lists its own name's row and its storey's description's");

    hostkit::ChangeSelection({30, 40});
    rows = GridRows(w.grid);
    const Row door{L"Nombre", L"Puerta", L"puerta.dwg", L"DWG"};
    // The slab row shows only once even though both the window and the door hang under storey 20.
    // Neither "v-12" nor "nt-77" matches in this mode.
    CheckEqual(rows, std::vector<Row>{slab, door},
               "a selection of two elements lists their rows, the match case-sensitive");

    // Selecting the wall again puts W-1 at grid row 1 and F-2 at grid row 2 for the two double
    // clicks below.
    hostkit::ChangeSelection({10});
    Pump(300);
    Check(SaveScreenshot(w.main, ArtifactsFolder() + L"\\plugin-main.png"),
          "the main window's screenshot is saved");

    // Column 1 is the text column; opening the document runs the marker program, which leaves its
    // ".ran" file.
    DoubleClickCell(w.grid, 1, 1);
    Check(PumpUntil([&] { return FileExists(f.directMarker + L".ran"); }, 20000),
          "a double click opens the document named by its full path");
    DoubleClickCell(w.grid, 1, 2);
    Check(PumpUntil([&] { return FileExists(f.relativeMarker + L".ran"); }, 20000),
          "a double click opens a document named relative to the workbook's folder");
    // Looks for any message box bearing the plug-in's caption.
    Check(FindDialog(L"Gestor de documentos") == nullptr, "no message came of either");
}

void CheckAllDocumentsMode(const Window& w) {
    hostkit::HostState& host = hostkit::Host();
    // A host that tells the plug-in of every selection change at once, inside select.
    host.ReenterOnSelect = true;
    // The width is kept so the check can confirm it grows by 150 in this mode and comes back
    // unchanged on leaving.
    const int documentWidth = ColumnWidth(w.grid, 2);
    SendMessageW(w.button(L"Todos los documentos"), BM_CLICK, 0, 0);
    Check(w.button(L"Documentos de la selección") != nullptr,
          "the mode button names the other mode");
    Check(host.Selection.empty(), "entering the mode deselects everything in the host");
    const std::vector<std::wstring> linkOrder{L"W-1", L"F-2", L"v-12", L"nt-77", L"Puerta"};
    CheckEqual(GridColumn(w.grid, 1), linkOrder, "every link row is listed");
    // Five empty strings, one for each link row.
    CheckEqual(GridColumn(w.grid, 0), std::vector<std::wstring>(5), "with no feature");
    CheckEqual(ColumnWidth(w.grid, 0), 0, "the feature column is hidden");
    // The 150 is the width of the hidden feature column, which returns at exactly 150 later in
    // this test.
    CheckEqual(ColumnWidth(w.grid, 2), documentWidth + 150, "the document column takes its width");
    RECT gridRect{};
    GetWindowRect(w.grid, &gridRect);
    int total = 24;  // the grid's slack beside its columns when it was built
    for (int col = 0; col < 4; ++col) {
        total += ColumnWidth(w.grid, col);
    }
    // For example, with columns summing to 600 the total is 624, so a grid 700 wide expects 2 and
    // one 600 wide expects 3.
    const int expectedBars =
        total <= gridRect.right - gridRect.left ? 2 : 3;  // ssVertical : ssBoth
    CheckEqual(GridState(w.grid).ScrollBars, expectedBars,
               "the horizontal scroll bar goes when the columns fit");

    struct Pick {
        int row;
        std::vector<ObjectId> selected;
        const char* what;
    };
    // Row numbers follow linkOrder with the header as row 0. Unlike selection mode, v-12 matches
    // V-12 here, and nt-77 matches the door's 8-bit text.
    for (const Pick& pick : {Pick{3, {30}, "v-12 selects the window's V-12, in any case"},
                             Pick{4, {40}, "nt-77 selects the door by its 8-bit text"},
                             Pick{1, {10}, "W-1 selects the wall"}}) {
        // Clearing the record first makes the last recorded call belong to this click alone.
        host.ClearCalls();
        ClickGridCell(w.grid, 1, pick.row);
        CheckEqual(host.Selection, pick.selected, pick.what);
        Check(!host.Calls.empty() && host.Calls.back().Function == "invalidate",
              std::string(pick.what) + ": the host redraws last");
    }

    // Row 0 of column 1 is that column's header cell.
    const POINT header = CellCentre(w.grid, 1, 0);
    LeftClick(w.grid, header.x, header.y);
    CheckEqual(GridColumn(w.grid, 1),
               std::vector<std::wstring>{L"F-2", L"nt-77", L"Puerta", L"v-12", L"W-1"},
               "a header click sorts ascending, without regard to case");
    LeftClick(w.grid, header.x, header.y);
    CheckEqual(GridColumn(w.grid, 1),
               std::vector<std::wstring>{L"W-1", L"v-12", L"Puerta", L"nt-77", L"F-2"},
               "a second click sorts descending");

    SendMessageW(w.button(L"Documentos de la selección"), BM_CLICK, 0, 0);
    // ReenterOnSelect is switched off only after the mode is left, so leaving also runs under the
    // re-entering host.
    host.ReenterOnSelect = false;
    Check(w.button(L"Todos los documentos") != nullptr, "leaving the mode");
    // The last pick, W-1, left {10} selected, and leaving the mode must not clear it.
    CheckEqual(host.Selection, std::vector<ObjectId>{10}, "leaving keeps the host's selection");
    CheckEqual(ColumnWidth(w.grid, 0), 150, "the feature column comes back");
    CheckEqual(ColumnWidth(w.grid, 2), documentWidth, "the document column gives its width back");
    CheckEqual(GridState(w.grid).ScrollBars, 3, "both scroll bars again");
    // The rows match the first listing for {10}, before any link was picked.
    CheckEqual(GridColumn(w.grid, 1), (std::vector<std::wstring>{L"W-1", L"F-2"}),
               "the selection's rows are listed again");
}

void CheckHostVisibility(const Window& w, HWND hostWindow) {
    // Each 400 ms pump gives the plug-in time to notice the host window's change before visibility
    // is read.
    ShowWindow(hostWindow, SW_HIDE);
    Pump(400);
    Check(!IsWindowVisible(w.main), "the main window hides with the host's window");
    ShowWindow(hostWindow, SW_SHOW);
    Pump(400);
    Check(IsWindowVisible(w.main) != FALSE, "and shows with it again");
}

// The steps run in order while the click on Elegir libro sits in the plug-in's modal loops. They
// answer the file dialog with chosen.xlsx, wait for a chooser with exactly three combo boxes, fill
// each box, then press OK.
void CheckColumnChooser(const Files& f, const Window& w) {
    HWND chooser = nullptr;
    std::vector<HWND> boxes;
    // Captured by reference, so the count of finished boxes survives from one tick to the next.
    std::size_t box = 0;
    const std::vector<Step> steps{
        ChooseFileStep(f.chosen),
        [&] {
            chooser = ShownTopLevel(L"LumavarForm",
                                    [](HWND h) { return WindowText(h) == L"Columnas del libro"; });
            boxes = chooser ? Children(chooser, L"ComboBox") : std::vector<HWND>{};
            return boxes.size() == 3;
        },
        // Each box in turn, once the one before has filled it: the first header left.
        [&] {
            // Stops at the first box that is still disabled or empty and returns false until the
            // previous choice has filled it.
            while (box < boxes.size() && IsWindowEnabled(boxes[box]) &&
                   SendMessageW(boxes[box], CB_GETCOUNT, 0, 0) > 0) {
                // A negative CB_GETCURSEL means nothing is chosen yet; one Down key picks the
                // first entry, and the same box is checked again at the next tick.
                if (SendMessageW(boxes[box], CB_GETCURSEL, 0, 0) < 0) {
                    SendMessageW(boxes[box], WM_KEYDOWN, VK_DOWN, 1);
                    SendMessageW(boxes[box], WM_KEYUP, VK_DOWN, 1);
                    return false;
                }
                ++box;
            }
            return box == boxes.size();
        },
        WaitStep(6),
        [&] {
            Check(SaveScreenshot(chooser, ArtifactsFolder() + L"\\plugin-chooser.png"),
                  "the column chooser's screenshot is saved");
            HWND ok = Child(chooser, L"Aceptar", L"Button");
            Check(ok != nullptr && IsWindowEnabled(ok), "OK is enabled once all three are chosen");
            // The click is posted, so it runs from the chooser's own message loop after this step
            // has returned, not inside the timer step.
            PostMessageW(ok, BM_CLICK, 0, 0);
            return true;
        }};
    const bool done = RunWithSteps([&] { SendMessageW(w.button(L"Elegir libro"), BM_CLICK, 0, 0); },
                                   steps, 20000);
    Check(done, "the file dialog and the column chooser were answered");
    CheckEqual(IniValue(L"History1", L"Excel"), f.chosen, "the choice leads the history");
    CheckEqual(IniValue(L"History1", L"Ifc"), kModel, "for the loaded model");
    // The three values are joined so one comparison covers them all. "012" means each box took a
    // different header, in their order.
    CheckEqual(IniValue(L"History1", L"Value") + IniValue(L"History1", L"Doc") +
                   IniValue(L"History1", L"Type"),
               std::wstring(L"012"), "with the three columns chosen");
    Check(Child(w.main, L"chosen.xlsx", L"Static") != nullptr, "the workbook label names it");
    // Storey 20's name "Planta 2" contains Planta, the only key in chosen.xlsx, and the row shows
    // the header-free values under the chosen columns.
    hostkit::ChangeSelection({20});
    const std::vector<Row> rows = GridRows(w.grid);
    CheckEqual(rows, std::vector<Row>{{L"Nombre", L"Planta", L"planta.pdf", L"PDF"}},
               "the next selection lists the chosen workbook's rows");
}

// Opens the about window through its button, checks it while it is up, closes it through its
// Cerrar panel, then checks that the main window returns and still follows the host's window.
void CheckAbout(const Files& f, const Window& w, HWND hostWindow) {
    HWND about = nullptr;
    const std::vector<Step> steps{
        ShownFormStep(about, IsAboutWindow), WaitStep(6), [&] {
            Check(!IsWindowVisible(w.main), "the main window hides while the about window shows");
            // The version text comes from the DLL's file version, so the label is read from the
            // file that was actually loaded.
            Check(
                Child(about, FileVersionText(f.dll), L"Static") != nullptr,
                "the about window shows the DLL's version " + Utf8(FileVersionText(f.dll).c_str()));
            Check(SaveScreenshot(about, ArtifactsFolder() + L"\\plugin-about.png"),
                  "the about window's screenshot is saved");
            HWND close = Child(about, L"Cerrar", L"LumavarPanel");
            Check(close != nullptr, "the about window's close panel");
            ClickPanel(close);
            return true;
        }};
    const bool done =
        RunWithSteps([&] { SendMessageW(w.button(L"Acerca de"), BM_CLICK, 0, 0); }, steps, 20000);
    Check(done, "the about window was shown and closed");
    Check(IsWindowVisible(w.main) != FALSE, "the main window shows again after it");
    Check(!IsWindow(about), "the about window is gone");
    // The timer runs again: the main window follows the host's once more.
    CheckHostVisibility(w, hostWindow);
}

}  // namespace

// Order matters: each check leaves the state the next one expects. The selection mode switch and
// the column chooser depend on the rows left behind, and the chooser replaces the workbook for the
// rest of the run.
int wmain() {
    Files files;
    Check(PutFilesInPlace(files), "the workbooks and the marker documents are in place");
    HWND hostWindow = ShowHostWindow();
    CheckLanguageFallback(files, hostWindow);

    // Resetting here clears the fallback load's calls and button, so CheckLoad sees only the
    // Spanish load.
    hostkit::Host().Reset();
    hostkit::Host().RecordCalls = true;
    hostkit::Host().Language = u"es";
    hostkit::LoadedPlugin plugin = hostkit::LoadPlugin(files.dll, kHandle, hostWindow);
    CheckLoad(plugin);
    // Without a loaded module and exactly one button there is nothing to click, so only the
    // summary is given.
    if (plugin.Module == nullptr || hostkit::Host().Buttons.size() != 1) {
        return Summary();
    }

    hostkit::LoadModel(U16(kModel), Model(), kModelId);
    // Set directly before the click, so the window's first fill already lists the wall's rows.
    hostkit::Host().Selection = {10};
    hostkit::ClickButton();
    Window w;
    w.main = TopLevel(L"Gestor de documentos", L"LumavarForm");
    Check(w.main != nullptr && IsWindowVisible(w.main), "the button opens the main window");
    // The grid is found by its class with empty text. When it is missing, the plug-in is unloaded
    // and no window checks run.
    w.grid = w.main ? Child(w.main, L"", L"LumavarGrid") : nullptr;
    if (w.grid == nullptr) {
        hostkit::UnloadPlugin(plugin);
        return Summary();
    }
    Check(Child(w.main, L"links.xlsx", L"Static") != nullptr,
          "the model's remembered workbook is loaded");

    CheckSelectionAndDocuments(files, w);
    CheckAllDocumentsMode(w);
    CheckHostVisibility(w, hostWindow);
    CheckColumnChooser(files, w);
    CheckAbout(files, w, hostWindow);

    SendMessageW(w.button(L"Cerrar"), BM_CLICK, 0, 0);
    Check(PumpUntil([&] { return !IsWindow(w.main); }, 2000), "the close button frees the window");
    // A second click after the close proves the plug-in builds a fresh window rather than keeping
    // the freed one.
    hostkit::ClickButton();
    HWND again = TopLevel(L"Gestor de documentos", L"LumavarForm");
    Check(again != nullptr, "the button builds a new window");
    hostkit::UnloadPlugin(plugin);
    // The window is left open on purpose, so the unload itself must destroy it.
    Check(!IsWindow(again), "the unload deletes the window that still exists");
    Check(GetModuleHandleW(L"LumavarDoc.dll") == nullptr, "the DLL is unloaded");
    DestroyWindow(hostWindow);
    return Summary();
}
