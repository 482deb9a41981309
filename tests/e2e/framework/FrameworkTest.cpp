// Builds a form with every control kind of the window framework's Win32 backend, drives it
// through real window messages and checks what the events saw.
#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "FormDriver.h"
#include "common/Check.h"
#include "platform/ui/GridMessages.h"
#include "platform/ui/Ui.h"

using namespace e2e;

namespace {

// A form built in code the way the plug-in builds its main window.
class TestForm : public TForm {
public:
    TestForm() : TForm(nullptr) {
        SetCaption(u"Framework test");
        // With fsStayOnTop below, this is what wmain checks as the WS_EX_TOPMOST and
        // WS_EX_TOOLWINDOW extended styles.
        SetBorderStyle(bsSizeToolWin);
        BorderIcons = biSystemMenu | biMinimize;
        FormStyle = fsStayOnTop;
        // The 640 by 382 client is the base that wmain's size, anchor and right-edge checks count
        // from; the constraints then keep the outer size at 648 by 408 or more.
        SetClientSize(640, 382);
        SetConstraints({648, 408});
        // Passing the current Width() and Height() moves the form to 40, 40 without changing the
        // size that the client size and constraints gave.
        SetBounds(40, 40, Width(), Height());

        Buttons = new TPanel(this);
        Buttons->SetParent(this);
        Buttons->SetHeight(54);
        Buttons->SetAlign(alTop);
        // The three buttons sit side by side in 120-pixel steps (left edges 0, 120 and 240), each
        // as tall as the 54-pixel panel; Bar keeps them in caption order.
        const char16_t* captions[] = {u"Close", u"Select workbook", u"All documents"};
        for (int i = 0; i < 3; ++i) {
            auto* button = new TBitBtn(this);
            button->SetParent(Buttons);
            button->SetBounds(120 * i, 0, 120, 54);
            button->SetWordWrap(true);
            button->SetCaption(captions[i]);
            Bar[i] = button;
        }
        // A nullptr module loads the PNG resources from this program; each PNG goes through a
        // bitmap, so the list holds TESTGLYPH at index 0 and TESTGLYPH2 at index 1.
        TPngImage png;
        png.LoadFromResourceName(nullptr, u"TESTGLYPH");
        TBitmap glyph;
        glyph.Assign(png);
        Images = new TImageList(this);
        Images->Add(&glyph);
        png.LoadFromResourceName(nullptr, u"TESTGLYPH2");
        glyph.Assign(png);
        Images->Add(&glyph);
        // Each button gets its own bitmap copied out of the list: Bar[2] gets image 1, the other
        // two get image 0.
        for (TBitBtn* button : Bar) {
            TBitmap copy;
            Images->GetBitmap(button == Bar[2] ? 1 : 0, &copy);
            button->SetGlyph(&copy);
        }
        // wmain checks that this button's window is disabled.
        Bar[1]->SetEnabled(false);

        LbIfc = Label(u"IFC file:", 8, 62);
        ValIfc = Label(u"-", 0, 62);
        // Right-justified and anchored to the top right, with its left set so that its right edge
        // sits at 632, 8 pixels inside the 640 client; wmain expects that edge to stay at 632
        // after a longer caption and to move to 732 when the form grows by 100.
        ValIfc->SetAlignment(taRightJustify);
        ValIfc->Anchors = akTop | akRight;
        ValIfc->SetLeft(632 - ValIfc->Width());
        ValIfc->SetShowHint(true);
        LbCombo = Label(u"Column:", 8, 92);

        Combo = new TComboBox(this);
        Combo->SetParent(this);
        Combo->SetBounds(158, 88, 282, 21);
        Combo->Anchors = akTop | akRight;
        // Index 0 is "Text" and index 1 "Document", so a down key from index 0 must pick
        // "Document" in wmain.
        for (const char16_t* item : {u"Text", u"Document", u"Type"}) {
            Combo->Items->Add(item);
        }

        Ok = new TButton(this);
        Ok->SetParent(this);
        Ok->SetBounds(456, 87, 84, 24);
        Ok->Anchors = akTop | akRight;
        Ok->SetCaption(u"Show dialog");

        // The picture sits on the button panel, not the form, at 584 to 632, in the panel's right
        // end.
        Picture = new TImage(this);
        Picture->SetParent(Buttons);
        Picture->SetBounds(584, 3, 48, 48);
        Picture->Anchors = akTop | akRight;
        png.LoadFromResourceName(nullptr, u"TESTPICTURE");
        Picture->SetPicture(png);

        Grid = new TStringGrid(this);
        Grid->SetParent(this);
        Grid->SetBounds(8, 146, 624, 220);
        Grid->Anchors = akLeft | akTop | akRight | akBottom;
        Grid->SetColCount(4);
        Grid->SetDefaultColWidth(150);
        // goColSizing allows the border drag, and goFixedRowClick lets a click on the header row
        // raise OnFixedCellClick; wmain tests both.
        Grid->Options |= goColSizing | goRowSelect | goFixedRowClick;
        Grid->DrawingStyle = gdsGradient;
        const char16_t* headers[] = {u"Feature", u"Text", u"Document", u"Type"};
        for (int c = 0; c < 4; ++c) {
            Grid->SetCells(c, 0, headers[c]);
        }
        // The row count is set while no row is fixed and row 0 is fixed afterwards, so the grid
        // ends with one header row and twelve data rows, 1 to 12.
        Grid->SetFixedRows(0);
        Grid->SetRowCount(13);
        Grid->SetFixedRows(1);
        for (int r = 1; r < 13; ++r) {
            Grid->SetCells(0, r, u"Name");
            // Row r gets "W-" and 100 + r in column 1 and sheet r in column 2, so row 3 reads
            // "C:\docs\sheet3.pdf", which wmain checks; column 3 is "Plan" on odd rows and
            // "Detail" on even rows.
            Grid->SetCells(1, r, u"W-" + IntToStr(100 + r));
            Grid->SetCells(2, r, u"C:\\docs\\sheet" + IntToStr(r) + u".pdf");
            Grid->SetCells(3, r, r % 2 ? u"Plan" : u"Detail");
        }
        // The drawing handler paints every cell itself: the header row in FixedColor, the current
        // row in silver, others in the grid's color; the fill starts 4 pixels left of the cell
        // rectangle, and the grid's font is selected into the canvas's device context before
        // DrawTextW draws the text on one line, centred vertically.
        Grid->OnDrawCell = [this](TObject*, int col, int row, TRect rect, TGridDrawState) {
            TCanvas& canvas = *Grid->Canvas;
            canvas.Brush->Color = row == 0             ? Grid->FixedColor
                                  : row == Grid->Row() ? clSilver
                                                       : Grid->Color;
            canvas.FillRect(TRect{rect.Left - 4, rect.Top, rect.Right, rect.Bottom});
            UnicodeString text = Grid->Cells(col, row);
            canvas.Font->Assign(*Grid->Font);
            gdi::SelectObject(canvas.Handle(), canvas.Font->Handle());
            // A length of -1 makes DrawTextW take the text up to its terminating null.
            gdi::DrawTextW(canvas.Handle(), text.c_str(), -1, &rect, DT_SINGLELINE | DT_VCENTER);
        };
        // The timer starts disabled; wmain sets OnTimer and enables it only when it tests ticks.
        Timer = new TTimer(this);
        Timer->SetEnabled(false);
        Timer->SetInterval(30);
        AfterConstruction();
    }

    // Makes a label owned by and parented to the form, starting at 10 by 13 pixels at the given
    // place.
    TLabel* Label(const char16_t* caption, int left, int top) {
        auto* label = new TLabel(this);
        label->SetParent(this);
        label->SetBounds(left, top, 10, 13);
        label->SetCaption(caption);
        return label;
    }

    TPanel* Buttons;
    // Bar[0] is "Close", Bar[1] the disabled "Select workbook", Bar[2] "All documents" with the
    // second glyph.
    TBitBtn* Bar[3];
    TImageList* Images;
    TLabel* LbIfc;
    TLabel* ValIfc;
    TLabel* LbCombo;
    TComboBox* Combo;
    TButton* Ok;
    TImage* Picture;
    TStringGrid* Grid;
    TTimer* Timer;
};

// A dialog with OK and Cancel, shown modally from the test form.
class TestDialog : public TForm {
public:
    // pmExplicit with PopupParent set to the given form is what wmain checks as the dialog's owner
    // window; the default OK button answers Enter with mrOk, and the Cancel button answers Esc
    // with mrCancel.
    explicit TestDialog(TForm* parent) : TForm(parent) {
        SetCaption(u"Test dialog");
        SetBorderStyle(bsDialog);
        SetClientSize(300, 90);
        Position = poDesktopCenter;
        PopupMode = pmExplicit;
        PopupParent = parent;
        OkButton = new TButton(this);
        OkButton->SetParent(this);
        OkButton->SetBounds(70, 56, 76, 24);
        OkButton->SetCaption(u"OK");
        OkButton->SetDefault(true);
        OkButton->ModalResult = mrOk;
        CancelButton = new TButton(this);
        CancelButton->SetParent(this);
        CancelButton->SetBounds(154, 56, 76, 24);
        CancelButton->SetCaption(u"Cancel");
        CancelButton->Cancel = true;
        CancelButton->ModalResult = mrCancel;
        AfterConstruction();
    }
    TButton* OkButton;
    TButton* CancelButton;
};

HWND Hwnd(TWinControl* control) {
    return static_cast<HWND>(control->Handle());
}

// The grid answers its private message by filling the rectangle behind the WPARAM pointer; the
// callers use it as the grid window's client coordinates, and it stays all zeros if nothing fills
// it.
TRect CellRect(HWND grid, int col, int row) {
    ui::gridmsg::CellRect request{col, row, 0, 0, 0, 0};
    SendMessageW(grid, ui::gridmsg::GetCellRect, reinterpret_cast<WPARAM>(&request), 0);
    return TRect{request.Left, request.Top, request.Right, request.Bottom};
}

// The zeroed buffer reads as empty text if the grid writes nothing; its capacity of 256 goes with
// the request.
std::wstring CellText(HWND grid, int col, int row) {
    wchar_t buffer[256] = {};
    ui::gridmsg::CellText request{col, row, buffer, 256};
    SendMessageW(grid, ui::gridmsg::GetCellText, reinterpret_cast<WPARAM>(&request), 0);
    return buffer;
}

ui::gridmsg::State GridState(HWND grid) {
    ui::gridmsg::State state{};
    SendMessageW(grid, ui::gridmsg::GetState, reinterpret_cast<WPARAM>(&state), 0);
    return state;
}

// GetWindowRect gives screen coordinates; MapWindowPoints treats the RECT as its two corner POINTs
// and turns them into the parent's client coordinates, so the result is the right edge as the
// parent sees it.
int RightEdgeInParent(HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return r.right;
}

// The label's window: the framework's labels are STATIC windows of the form.
HWND LabelWindow(TestForm* form) {
    // The point 1, 1 inside the label is taken to screen and then to form coordinates;
    // ChildWindowFromPointEx then gives the form's visible child window at that point.
    TPoint origin = form->ValIfc->ClientToScreen(TPoint{1, 1});
    POINT p{origin.X, origin.Y};
    HWND main = Hwnd(form);
    ScreenToClient(main, &p);
    return ChildWindowFromPointEx(main, p, CWP_SKIPINVISIBLE);
}

// The search goes in with the owner form and comes out with the first tooltip window that the form
// owns, or nullptr.
struct TooltipSearch {
    HWND owner;
    HWND tip = nullptr;
};

BOOL CALLBACK FindTooltip(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<TooltipSearch*>(data);
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    // Returning FALSE stops EnumThreadWindows at the first match.
    if (std::wstring(name) == TOOLTIPS_CLASSW && GetWindow(window, GW_OWNER) == search->owner) {
        search->tip = window;
        return FALSE;
    }
    return TRUE;
}

// What the form's tooltip shows for a control.
std::wstring TooltipText(HWND form, HWND control) {
    // Without a tooltip window or a control, the answer is empty text.
    TooltipSearch search{form};
    EnumThreadWindows(GetCurrentThreadId(), &FindTooltip, reinterpret_cast<LPARAM>(&search));
    if (search.tip == nullptr || control == nullptr) {
        return L"";
    }
    wchar_t text[512] = {};
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = form;
    // The tool is asked for by the form window with the control's handle as its id; TTM_GETTEXTW
    // takes the buffer's size of 512 characters in WPARAM.
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text;
    SendMessageW(search.tip, TTM_GETTEXTW, 512, reinterpret_cast<LPARAM>(&tool));
    return text;
}

std::wstring ArtifactsFolder() {
    // Without the environment variable, artifacts go to the current folder.
    const wchar_t* folder = _wgetenv(L"LUMAVAR_ARTIFACTS");
    return folder != nullptr ? folder : L".";
}

}  // namespace

int wmain() {
    auto* form = new TestForm();
    form->Show();
    HWND main = Hwnd(form);
    Check(IsWindowVisible(main) != FALSE, "the form shows");
    // Masking with both flags and comparing with both requires each style to be set, not just one
    // of them.
    CheckEqual(GetWindowLongW(main, GWL_EXSTYLE) & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW),
               static_cast<LONG>(WS_EX_TOPMOST | WS_EX_TOOLWINDOW), "a stay-on-top tool window");
    RECT client{};
    GetClientRect(main, &client);
    CheckEqual(client.right, 640L, "client width");
    // The minimum height may add to the client area, never take from it.
    Check(client.bottom >= 382, "client height");
    CheckEqual(form->ClientHeight(), static_cast<int>(client.bottom), "the form knows its client");
    // Pumping lets the messages that showing the form queued be handled before the controls are
    // driven.
    Pump(200);

    // Buttons: a click message reaches OnClick; a disabled button takes none.
    int clicks = 0;
    form->Bar[0]->OnClick = [&](TObject*) { ++clicks; };
    // BM_CLICK is sent, not posted, so OnClick has run by the time SendMessageW returns.
    SendMessageW(Hwnd(form->Bar[0]), BM_CLICK, 0, 0);
    CheckEqual(clicks, 1, "a click on a bit button raises OnClick");
    CheckEqual(IsWindowEnabled(Hwnd(form->Bar[1])), FALSE, "a disabled button's window");

    // Combo box: the user's pick raises OnChange, code does not.
    std::vector<std::u16string> picks;
    form->Combo->OnChange = [&](TObject*) { picks.push_back(form->Combo->Text()); };
    // ItemIndex set by code must not raise OnChange; picks holding exactly one entry after the key
    // press proves that.
    form->Combo->SetItemIndex(0);
    CheckEqual(static_cast<int>(SendMessageW(Hwnd(form->Combo), CB_GETCURSEL, 0, 0)), 0,
               "ItemIndex from code shows in the box");
    SetFocus(Hwnd(form->Combo));
    // The down key moves the selection from index 0 to 1; the pump lets the change notification
    // arrive before the check.
    KeyDown(Hwnd(form->Combo), VK_DOWN);
    Pump(50);
    Check(picks.size() == 1 && picks[0] == u"Document", "the user's pick raises OnChange once");
    CheckEqual(form->Combo->ItemIndex(), 1, "the pick is the selection");

    // Grid: header click, row click, double click at a cell, border drag, keys.
    HWND grid = Hwnd(form->Grid);
    std::vector<std::pair<int, int>> headerClicks;
    std::vector<int> selected;
    int doubleClickRow = -1;
    form->Grid->OnFixedCellClick = [&](TObject*, int c, int r) { headerClicks.push_back({c, r}); };
    form->Grid->OnSelectCell = [&](TObject*, int, int r, bool&) { selected.push_back(r); };
    // OnDblClick gets no coordinates, so the handler finds the cell under the mouse cursor; this
    // is why the test moves the real cursor before double-clicking.
    form->Grid->OnDblClick = [&](TObject*) {
        TPoint p = form->Grid->ScreenToClient(Mouse->CursorPos());
        int c = -1;
        form->Grid->MouseToCell(p.X, p.Y, c, doubleClickRow);
    };
    TRect header = CellRect(grid, 1, 0);
    // The click lands 20 pixels inside the left edge of column 1's header cell, away from the
    // right border where a press starts a column resize.
    LeftClick(grid, header.Left + 20, header.Top + 5);
    Check(headerClicks.size() == 1 && headerClicks[0] == std::make_pair(1, 0),
          "a header click raises OnFixedCellClick(1, 0)");
    TRect row2 = CellRect(grid, 3, 2);
    LeftClick(grid, row2.Left + 5, row2.Top + 5);
    CheckEqual(selected, std::vector<int>{2}, "a click on row 2 raises OnSelectCell(2)");
    CheckEqual(GridState(grid).Row, 2, "row 2 is current");
    KeyDown(grid, VK_DOWN);
    CheckEqual(GridState(grid).Row, 3, "the down key moves to row 3");
    // The cursor is set to the middle of row 4, column 0, and the same screen point, mapped back
    // to grid coordinates, is used for the double click, so both name one cell.
    TRect row4 = CellRect(grid, 0, 4);
    POINT screen{(row4.Left + row4.Right) / 2, (row4.Top + row4.Bottom) / 2};
    ClientToScreen(grid, &screen);
    SetCursorPos(screen.x, screen.y);
    Pump(50);
    POINT local{screen.x, screen.y};
    ScreenToClient(grid, &local);
    LeftDoubleClick(grid, local.x, local.y);
    CheckEqual(doubleClickRow, 4, "OnDblClick finds row 4 under the cursor");
    int before = form->Grid->ColWidths(1);
    TRect border = CellRect(grid, 1, 0);
    // The drag starts in row 0 exactly on column 1's right border and ends 40 pixels further
    // right, so the width must grow by exactly 40 and the press in the header row must not count
    // as a header click.
    LeftDrag(grid, border.Right, border.Top + 5, border.Right + 40);
    CheckEqual(form->Grid->ColWidths(1), before + 40, "dragging a border sizes the column");
    CheckEqual(static_cast<int>(headerClicks.size()), 1, "the end of a drag is no header click");
    CheckEqual(CellText(grid, 2, 3), std::wstring(L"C:\\docs\\sheet3.pdf"),
               "the private message reads a cell");
    CheckEqual(static_cast<int>(SendMessageW(grid, ui::gridmsg::GetCellTextLength, 9, 0)), -1,
               "outside the grid reads as none");
    // Twelve data rows do not fit in the grid's 220-pixel height.
    Check((GetWindowLongW(grid, GWL_STYLE) & WS_VSCROLL) != 0, "12 rows need the vertical bar");

    // Anchors and the right-aligned label.
    form->ValIfc->SetHint(u"C:\\models\\a long model name.ifc");
    form->ValIfc->SetCaption(u"a long model name.ifc");
    CheckEqual(RightEdgeInParent(Hwnd(form)) > 0 ? form->ValIfc->Left() + form->ValIfc->Width() : 0,
               632, "the label's right edge stays at 632");
    CheckEqual(TooltipText(main, LabelWindow(form)),
               std::wstring(L"C:\\models\\a long model name.ifc"),
               "the label's hint is its tooltip");
    int gridWidth = form->Grid->Width();
    RECT outer{};
    GetWindowRect(main, &outer);
    // Widening the outer window by 100 must widen the grid, anchored on both sides, by 100: its
    // right edge goes from 8 + 624 = 632 to 732.
    SetWindowPos(main, nullptr, 0, 0, outer.right - outer.left + 100, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    Pump(50);
    CheckEqual(form->Grid->Width(), gridWidth + 100, "the grid follows the form's width");
    CheckEqual(RightEdgeInParent(grid), 732, "the grid's window follows too");
    CheckEqual(form->ValIfc->Left() + form->ValIfc->Width(), 732, "the label keeps its margin");
    // Asking for 100 by 100 tests the constraints: the window must stay at least 648 by 408.
    SetWindowPos(main, nullptr, 0, 0, 100, 100, SWP_NOMOVE | SWP_NOZORDER);
    Pump(50);
    GetWindowRect(main, &outer);
    Check(outer.right - outer.left >= 648 && outer.bottom - outer.top >= 408,
          "the minimum size holds");
    // The form gets a fixed 748 by 430 for the steps that follow and the screenshot.
    SetWindowPos(main, nullptr, 0, 0, 648 + 100, 430, SWP_NOMOVE | SWP_NOZORDER);
    Pump(50);

    // The timer ticks in the form's loop.
    int ticks = 0;
    std::function<void()> duringTick;
    // Each tick also runs duringTick when it is set, which lets the later cases act from inside
    // the modal loops.
    form->Timer->OnTimer = [&](TObject*) {
        ++ticks;
        if (duringTick) {
            duringTick();
        }
    };
    form->Timer->SetEnabled(true);
    Check(PumpUntil([&] { return ticks >= 2; }, 3000), "the timer ticks");

    // Modal dialogs: closed by a posted click, by Esc, by the close box; timers tick inside.
    struct ModalCase {
        const char* road;
        std::function<void(TestDialog&)> close;
        TModalResult expected;
    };
    // Esc and Enter are posted as key presses to the OK button's window with a repeat count of 1;
    // Esc must still end in the Cancel button's mrCancel, and the close box ends in mrCancel too.
    std::vector<ModalCase> cases = {
        {"a posted click on OK",
         [](TestDialog& d) { PostMessageW(Hwnd(d.OkButton), BM_CLICK, 0, 0); }, mrOk},
        {"Esc", [](TestDialog& d) { PostMessageW(Hwnd(d.OkButton), WM_KEYDOWN, VK_ESCAPE, 1); },
         mrCancel},
        {"Enter", [](TestDialog& d) { PostMessageW(Hwnd(d.OkButton), WM_KEYDOWN, VK_RETURN, 1); },
         mrOk},
        {"the close box", [](TestDialog& d) { PostMessageW(Hwnd(&d), WM_CLOSE, 0, 0); }, mrCancel},
    };
    for (const ModalCase& c : cases) {
        TestDialog dialog(form);
        int ticksInside = 0;
        bool ownerDisabled = false;
        bool ownedByParent = false;
        // Ticks before the dialog shows are ignored; each visible tick records the owner's state,
        // and the third one posts the close, which takes effect after the tick returns.
        duringTick = [&] {
            if (!dialog.Visible()) {
                return;
            }
            ownerDisabled = IsWindowEnabled(main) == FALSE;
            ownedByParent = GetWindow(Hwnd(&dialog), GW_OWNER) == main;
            if (++ticksInside == 3) {
                c.close(dialog);
            }
        };
        TModalResult result = dialog.ShowModal();
        // duringTick is cleared before the dialog, which it holds by reference, leaves scope at
        // the end of the iteration.
        duringTick = nullptr;
        CheckEqual(result, c.expected, std::string("ShowModal closed by ") + c.road);
        Check(ticksInside >= 3, std::string("the timer ticks inside the modal loop: ") + c.road);
        Check(ownerDisabled, std::string("the owner is disabled while modal: ") + c.road);
        Check(ownedByParent, std::string("the popup parent owns the dialog: ") + c.road);
        Check(IsWindowEnabled(main) != FALSE, std::string("the owner is enabled after: ") + c.road);
    }

    // Message boxes, the file dialog, and an exception in an event: the timer closes them.
    int boxesClosed = 0;
    // The inner lambda copies caption and command, since it outlives the call that made it, and
    // counts into boxesClosed by reference; on a tick it finds the visible dialog of this thread
    // whose caption starts with the text and posts it the command.
    auto closeDialog = [&](const std::wstring& caption, WPARAM command) {
        return [&, caption, command] {
            if (HWND box = FindDialog(caption)) {
                PostMessageW(box, WM_COMMAND, command, 0);
                ++boxesClosed;
            }
        };
    };
    duringTick = closeDialog(L"Framework box", IDOK);
    // The message box runs its own loop; only the timer ticking inside it can post the IDOK that
    // closes it.
    int answer = Application->MessageBox(u"Closed by a timer tick.", u"Framework box", MB_OK);
    CheckEqual(answer, IDOK, "the message box was closed from inside its own loop");
    CheckEqual(boxesClosed, 1, "the timer ticked inside the message box");

    TOpenDialog open(form);
    open.Title = u"Framework file";
    open.Filter = u"Workbooks (*.xls;*.xlsx)|*.xls;*.xlsx|All files|*.*";
    open.DefaultExt = u"xls";
    open.Options = ofReadOnly | ofHideReadOnly | ofNoChangeDir | ofEnableSizing;
    duringTick = closeDialog(L"Framework file", IDCANCEL);
    // Execute runs with the form as owner; the tick posts IDCANCEL to the dialog titled "Framework
    // file", so Execute must give false.
    Check(!open.Execute(form->Handle()), "the file dialog cancelled gives false");
    CheckEqual(boxesClosed, 2, "the timer ticked inside the file dialog");

    // The throwing handler runs during the sent click; the check expects the exception to end in a
    // message box whose caption starts with "LumavarDoc", which the timer closes.
    form->Ok->OnClick = [](TObject*) { throw std::runtime_error("Broken handler"); };
    duringTick = closeDialog(L"LumavarDoc", IDOK);
    SendMessageW(Hwnd(form->Ok), BM_CLICK, 0, 0);
    CheckEqual(boxesClosed, 3, "an exception in an event ends in a message box");
    duringTick = nullptr;

    // Close with caFree: the form goes later, from the message loop.
    bool closedFreed = false;
    // The destructor sets the caller's flag, so the test can tell when the framework deletes the
    // form.
    struct Transient : TForm {
        explicit Transient(bool& flag) : TForm(nullptr), freed(flag) {}
        ~Transient() override { freed = true; }
        bool& freed;
    };
    auto* transient = new Transient(closedFreed);
    transient->SetCaption(u"Transient");
    transient->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    transient->Show();
    HWND transientWindow = Hwnd(transient);
    // WM_CLOSE is sent, so OnClose has run on return; the flag still being false then shows that
    // caFree defers the deletion.
    SendMessageW(transientWindow, WM_CLOSE, 0, 0);
    Check(!closedFreed, "the release is queued, not immediate");
    Check(PumpUntil([&] { return closedFreed; }, 2000), "the message loop frees the closed form");
    Check(!IsWindow(transientWindow), "its window is gone");

    // A look at the form, kept in the build's artifacts.
    form->Grid->SetFocus();
    Pump(300);
    std::wstring shot = ArtifactsFolder() + L"\\framework-form.png";
    Check(SaveScreenshot(main, shot), "the screenshot is saved");

    // Stopping the timer ends the OnTimer handler, which holds references to wmain's locals,
    // before the form goes.
    form->Timer->SetEnabled(false);
    delete form;
    Check(!IsWindow(main), "deleting the form destroys its window");
    return Summary();
}
