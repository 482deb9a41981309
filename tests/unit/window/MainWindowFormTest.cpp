/*
 * Checks the main window as its construction leaves it: where the form places and sizes each
 * control and which settings the controls carry, which captions come from the host's language
 * texts, which private fields start empty, and in what order the constructor calls the host. Each
 * test builds the window through the fixture's Open, so the host, settings folder and texts are
 * the fixture's. Each text comes back as its key in angle brackets, so every caption can be traced
 * to the key it was read from.
 */
#include "window/MainWindowFixture.h"

namespace {

using ui::headless::PaintGrid;

class MainWindowForm : public MainWindowTest {};

// Column widths are read before the resize, since the first window is built at its smallest size;
// setting the 640 x 382 client size then puts the anchored controls at the coordinates that the
// checks below use.
TEST_F(MainWindowForm, ControlsStandWhereTheFormPutsThemWithTheirSettings) {
    TVentLumavar& w = Open();
    for (int col = 0; col < 4; ++col) {
        EXPECT_EQ(w.GrdDocs->ColWidths(col), 150);
    }
    // The first window takes the smallest size; at the form's own client size the anchored
    // controls stand where the form puts them.
    w.SetClientSize(640, 382);
    EXPECT_EQ(w.BorderStyle(), bsSizeToolWin);
    EXPECT_EQ(w.BorderIcons, biSystemMenu | biMinimize);
    EXPECT_EQ(w.FormStyle, fsStayOnTop);
    EXPECT_EQ(w.Constraints().MinWidth, 648);
    EXPECT_EQ(w.Constraints().MinHeight, 408);

    EXPECT_EQ(w.LbIfc->BoundsRect().Left, 8);
    EXPECT_EQ(w.LbIfc->Top(), 62);
    EXPECT_EQ(w.LbExcel->Top(), 90);
    EXPECT_EQ(w.LbEntSelec->Top(), 118);
    for (TLabel* value : {w.ValIfc, w.ValExcel}) {
        EXPECT_EQ(value->BoundsRect().Right, 632);
        EXPECT_EQ(value->Alignment(), taRightJustify);
        EXPECT_EQ(value->Anchors, akTop | akRight);
        EXPECT_TRUE(value->ShowHint());
        EXPECT_EQ(value->Caption(), u"-");
    }
    EXPECT_EQ(w.ValIfc->Top(), 62);
    EXPECT_EQ(w.ValExcel->Top(), 90);
    // The selection count is a fixed 50 x 19 box with auto-size off, ending at 632 like the other
    // value labels.
    EXPECT_EQ(w.ValEntSelec->BoundsRect(), (TRect{582, 118, 632, 137}));
    EXPECT_FALSE(w.ValEntSelec->AutoSize());
    EXPECT_EQ(w.ValEntSelec->Alignment(), taRightJustify);

    EXPECT_EQ(w.PnlBotones->Align(), alTop);
    EXPECT_EQ(w.PnlBotones->Height(), 54);
    // Each button is 120 wide and fills the bar's 54-pixel height, side by side from 0 to 600. The
    // tab order is not left to right: the about button at 360 comes second and the all-documents
    // button at 240 third.
    struct Bar {
        TBitBtn* button;
        int left, tabOrder;
        bool wordWrap;
    };
    for (const Bar& bar : {Bar{w.BtCerrar, 0, 0, false}, Bar{w.BtExcel, 120, 1, true},
                           Bar{w.BtTodoParte, 240, 3, true}, Bar{w.BtSobre, 360, 2, true},
                           Bar{w.BtAyuda, 480, 4, true}}) {
        EXPECT_EQ(bar.button->Parent(), w.PnlBotones);
        EXPECT_EQ(bar.button->BoundsRect(), (TRect{bar.left, 0, bar.left + 120, 54}));
        EXPECT_EQ(bar.button->TabOrder, bar.tabOrder);
        EXPECT_EQ(bar.button->WordWrap(), bar.wordWrap);
        EXPECT_EQ(bar.button->Glyph().Width(), 32);
        EXPECT_EQ(bar.button->Glyph().Height(), 32);
    }
    // No host path is set in this test, so the workbook button stays disabled.
    EXPECT_FALSE(w.BtExcel->Enabled()) << "no model loaded";

    TStringGrid& grid = *w.GrdDocs;
    EXPECT_EQ(grid.BoundsRect(), (TRect{8, 146, 632, 366}));
    EXPECT_EQ(grid.Anchors, akLeft | akTop | akRight | akBottom);
    EXPECT_EQ(grid.ColCount(), 4);
    EXPECT_EQ(grid.Options, goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine |
                                goColSizing | goRowSelect | goFixedRowClick);
    EXPECT_EQ(grid.DrawingStyle, gdsGradient);
    EXPECT_TRUE(grid.DefaultDrawing);

    // The default extension is xls, while the filter text is read from the host's FilterEscel key.
    EXPECT_EQ(w.ODExcel->DefaultExt, u"xls");
    EXPECT_EQ(w.ODExcel->Options, ofReadOnly | ofHideReadOnly | ofNoChangeDir | ofEnableSizing);
    EXPECT_EQ(w.ODExcel->Filter, u"<FilterEscel>");
    // The list has two pictures; picture 0, the selection mode's, is compared pixel by pixel with
    // the mode button's glyph.
    EXPECT_EQ(w.ILTodoParte->Count(), 2);
    TBitmap selectionMode;
    w.ILTodoParte->GetBitmap(0, &selectionMode);
    EXPECT_EQ(selectionMode.Pixels(), w.BtTodoParte->Glyph().Pixels())
        << "the mode button starts with the selection mode's picture";
    // The 100 ms timer is enabled from the start; the frame tests show it hiding and showing the
    // window with the host's main window.
    EXPECT_EQ(w.RljMinimiza->Interval(), 100u);
    EXPECT_TRUE(w.RljMinimiza->Enabled());
}

TEST_F(MainWindowForm, ConstructionTakesTheTextsAndLeavesOneOrdinaryHeaderRow) {
    TVentLumavar& w = Open();
    TVentLumavarProbe probe = Probe();
    // The window caption is not a language key: clearing the plug-in description leaves it empty,
    // as the next test shows.
    EXPECT_EQ(w.Caption(), u"Document manager");
    EXPECT_EQ(w.LbIfc->Caption(), u"<IFCFile>");
    EXPECT_EQ(w.LbExcel->Caption(), u"<ExcelFile>");
    EXPECT_EQ(w.LbEntSelec->Caption(), u"<SelectedItem>");
    EXPECT_EQ(w.BtCerrar->Caption(), u"<MenuClose>");
    EXPECT_EQ(w.BtExcel->Caption(), u"<MenuExcel>");
    EXPECT_EQ(w.BtTodoParte->Caption(), u"<AllDocs>");
    EXPECT_EQ(w.BtSobre->Caption(), u"<MenuAbout>");
    EXPECT_EQ(w.BtAyuda->Caption(), u"<MenuHelp>");
    EXPECT_EQ(Application->Handle, HostWindowHandle());

    TStringGrid& grid = *w.GrdDocs;
    // One row and no fixed rows: the header is an ordinary row whose cells are painted in the
    // grid's FixedColor.
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.FixedRows(), 0);
    const GridRow header{u"<HeadFeat>", u"<HeadText>", u"<HeadDoc>", u"<HeadType>"};
    auto painted = PaintGrid(grid);
    for (int col = 0; col < 4; ++col) {
        EXPECT_EQ(grid.Cells(col, 0), header[static_cast<std::size_t>(col)]);
        EXPECT_EQ(painted.TextAt(col, 0), header[static_cast<std::size_t>(col)]);
        EXPECT_EQ(painted.FillAt(col, 0), grid.FixedColor);
    }

    // 624 is the grid's width from 8 to 632.
    EXPECT_EQ(probe.InitialGridWidth(), 624);
    EXPECT_EQ(probe.GridSlack(), 24);
    EXPECT_EQ(probe.SortState(), 0);
    EXPECT_TRUE(probe.IfcPath().empty());
    EXPECT_TRUE(probe.WorkbookFolder().empty());
    EXPECT_EQ(probe.AllObjectsId(), 0u);
    EXPECT_EQ(probe.History(0), nullptr);
    EXPECT_EQ(probe.SelectedIds(), nullptr);
    EXPECT_EQ(probe.Rows()->Count(), 0);
    // The row list does not own the records it holds.
    EXPECT_FALSE(probe.Rows()->OwnsObjects);
}

TEST_F(MainWindowForm, TextsThatTheHostDoesNotGiveLeaveEmptyCaptions) {
    // With no texts and no description, every caption, header cell and the filter end up empty.
    host.Texts.clear();
    PluginInfoCopy.Description = nullptr;
    TVentLumavar& w = Open();
    EXPECT_EQ(w.Caption(), u"");
    EXPECT_EQ(w.LbIfc->Caption(), u"");
    EXPECT_EQ(w.BtAyuda->Caption(), u"");
    EXPECT_EQ(w.GrdDocs->Cells(2, 0), u"");
    EXPECT_EQ(w.ODExcel->Filter, u"");
}

TEST_F(MainWindowForm, TheConstructorAsksTheHostInItsOrder) {
    host.IfcPath = u"C:\\m\\a.ifc";
    Open();
    std::vector<std::string> keys;
    for (const hostkit::HostCall& call : host.Calls) {
        if (call.Function == "get_text") {
            keys.push_back(call.Key);
        }
    }
    // Thirteen keys are read: the three labels, the five buttons, the four column headers, then
    // the filter.
    const std::vector<std::string> expected{"IFCFile",    "ExcelFile", "SelectedItem", "MenuClose",
                                            "MenuExcel",  "AllDocs",   "MenuAbout",    "MenuHelp",
                                            "HeadFeat",   "HeadText",  "HeadDoc",      "HeadType",
                                            "FilterEscel"};
    EXPECT_EQ(keys, expected);
    std::vector<std::string> others;
    for (const std::string& name : host.CallNames()) {
        if (name != "get_text") {
            others.push_back(name);
        }
    }
    // Besides the texts the constructor asks for the model's path, the all-objects id and the
    // selection, in that order, and every call carries handle 7.
    EXPECT_EQ(others, (std::vector<std::string>{"get_loaded_ifc_path", "get_all_objects_id",
                                                "get_selected"}));
    for (const hostkit::HostCall& call : host.Calls) {
        EXPECT_EQ(call.Handle, 7);
    }
}

}  // namespace
