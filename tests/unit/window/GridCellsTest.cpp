#include <map>

#include "platform/ui/MessageFlags.h"
#include "window/MainWindowFixture.h"

namespace {

using ui::headless::CanvasRecord;
using ui::headless::ClickCell;
using ui::headless::DoubleClickCell;
using ui::headless::PaintGrid;
using ui::headless::ShownMessages;

class GridCells : public MainWindowTest {
protected:
    // Shows these rows in the grid as a refresh would.
    TVentLumavar& OpenWithRows(const std::vector<GridRow>& rows) {
        TVentLumavar& w = Open();
        for (const GridRow& cells : rows) {
            auto* row = new ValColumnas;
            row->Feature = cells[0];
            row->Text = cells[1];
            row->Doc = cells[2];
            row->Type = cells[3];
            Probe().Rows()->Add(row);
        }
        w.FillGrid();
        return w;
    }
};

TEST_F(GridCells, RowsArePaintedInTheFixedColourSilverForTheCurrentRowElseTheGridsColour) {
    TVentLumavar& w = OpenWithRows({{u"Name", u"A", u"a.pdf", u"PDF"},
                                    {u"Name", u"B", u"b.pdf", u"PDF"},
                                    {u"Name", u"C", u"c.pdf", u"PDF"}});
    TStringGrid& grid = *w.GrdDocs;
    // Clicking column 3 of grid row 2 makes the second data row current.
    ASSERT_TRUE(ClickCell(grid, 3, 2));
    auto painted = PaintGrid(grid);
    // This is indexed by grid row: the header uses the fixed colour, and only the current row is
    // silver.
    const TColor expected[] = {grid.FixedColor, grid.Color, clSilver, grid.Color};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            EXPECT_EQ(painted.FillAt(col, row), expected[row]) << col << ", " << row;
        }
    }
    // Row 3 still shows the third data row.
    EXPECT_EQ(painted.TextAt(2, 3), u"c.pdf");
}

TEST_F(GridCells, TheFillReachesFourPixelsLeftTheTextKeepsToTheCellOnOneCentredLine) {
    TVentLumavar& w = OpenWithRows({{u"Name", u"Wall", u"", u"PDF"}});
    TStringGrid& grid = *w.GrdDocs;
    auto painted = PaintGrid(grid);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 4; ++col) {
            const TRect cell = grid.CellRect(col, row);
            // The fill starts 4 pixels left of the cell and keeps its other three edges.
            const TRect widened{cell.Left - 4, cell.Top, cell.Right, cell.Bottom};
            int fills = 0;
            int texts = 0;
            for (const CanvasRecord& record : painted.Records) {
                fills += record.What == CanvasRecord::Fill && record.Rect == widened;
                // Text records without a format are not counted. Only formatted draws into the
                // exact cell rectangle are counted, and each must carry that cell's text and the
                // grid's font.
                if (record.What == CanvasRecord::Text && record.Format != 0 &&
                    record.Rect == cell) {
                    ++texts;
                    EXPECT_EQ(record.Format, DT_SINGLELINE | DT_VCENTER);
                    EXPECT_EQ(record.Content, grid.Cells(col, row));
                    EXPECT_EQ(record.Font, grid.Font->Handle());
                }
            }
            // Exactly one fill and one text per cell, the header row and the empty document cell
            // included.
            EXPECT_EQ(fills, 1) << col << ", " << row;
            EXPECT_EQ(texts, 1) << col << ", " << row;
        }
    }
}

// One route through opening a document: the workbook folder, the shell result set per file text,
// the files expected to be tried in order, and whether the CannotExec message must appear.
struct OpenCase {
    const char* name;
    UnicodeString folder;
    std::map<UnicodeString, std::intptr_t> shell;  // results set for these file texts
    std::vector<UnicodeString> tried;
    bool cannotExec;
};

class DoubleClick : public GridCells, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(DoubleClick, OpensTheDocumentAsItStandsThenInTheWorkbooksFolderThenReports) {
    const OpenCase& c = GetParam();
    TVentLumavar& w = OpenWithRows({{u"Name", u"Wall", u"plan.pdf", u"PDF"}});
    // This is set after Open, so the test chooses the folder that the second try prepends to the
    // document name.
    Probe().WorkbookFolder() = c.folder;
    for (const auto& [file, result] : c.shell) {
        // In the cases below, 42 and 33 end the tries while 32, 31 and 2 lead on, which follows
        // ShellExecute's rule that only values above 32 mean success.
        os::standin::SetShellResult(file, result);
    }
    ASSERT_TRUE(DoubleClickCell(*w.GrdDocs, 1, 1));
    std::vector<UnicodeString> tried;
    for (const os::standin::ShellCall& call : os::standin::ShellCalls()) {
        tried.push_back(call.file);
        // Every try is owned by the main window's handle.
        EXPECT_EQ(call.owner, w.Handle());
    }
    EXPECT_EQ(tried, c.tried);
    if (c.cannotExec) {
        ASSERT_EQ(ShownMessages().size(), 1u);
        // "<CannotExec>" is KeyText's placeholder for that key. The caption is the plugin
        // description the fixture sets.
        EXPECT_EQ(ShownMessages()[0].Text, u"<CannotExec>");
        EXPECT_EQ(ShownMessages()[0].Caption, u"Document manager");
        EXPECT_EQ(ShownMessages()[0].Flags, MB_OK);
    } else {
        EXPECT_TRUE(ShownMessages().empty());
    }
}

// With an empty workbook folder the second try is the same bare name, so the one result of 2 fails
// both tries.
INSTANTIATE_TEST_SUITE_P(
    Roads, DoubleClick,
    ::testing::Values(OpenCase{"Direct", u"C:\\wb\\", {{u"plan.pdf", 42}}, {u"plan.pdf"}, false},
                      OpenCase{"InTheWorkbooksFolder",
                               u"C:\\wb\\",
                               {{u"C:\\wb\\plan.pdf", 33}},
                               {u"plan.pdf", u"C:\\wb\\plan.pdf"},
                               false},
                      OpenCase{"NeitherReportsCannotExec",
                               u"C:\\wb\\",
                               {{u"plan.pdf", 32}, {u"C:\\wb\\plan.pdf", 31}},
                               {u"plan.pdf", u"C:\\wb\\plan.pdf"},
                               true},
                      OpenCase{"AnEmptyWorkbookFolderRepeatsTheFirstTry",
                               u"",
                               {{u"plan.pdf", 2}},
                               {u"plan.pdf", u"plan.pdf"},
                               true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(GridCells, TheDocumentColumnOfTheRowIsOpenedWhicheverColumnWasClicked) {
    TVentLumavar& w =
        OpenWithRows({{u"Name", u"A", u"a.pdf", u"PDF"}, {u"Name", u"B", u"", u"PDF"}});
    Probe().WorkbookFolder() = u"C:\\wb\\";
    // Clicking column 0 still opens column 2's document. Row 2's empty document gives "" and then
    // the folder alone, and the header row offers its caption as a file.
    ASSERT_TRUE(DoubleClickCell(*w.GrdDocs, 0, 1));
    ASSERT_TRUE(DoubleClickCell(*w.GrdDocs, 3, 2));
    ASSERT_TRUE(DoubleClickCell(*w.GrdDocs, 2, 0));  // the fixed header row
    std::vector<UnicodeString> tried;
    for (const os::standin::ShellCall& call : os::standin::ShellCalls()) {
        tried.push_back(call.file);
    }
    EXPECT_EQ(tried, (std::vector<UnicodeString>{u"a.pdf", u"C:\\wb\\a.pdf", u"", u"C:\\wb\\",
                                                 u"<HeadDoc>", u"C:\\wb\\<HeadDoc>"}));
    // No shell results are set here, so all three double-clicks fail and each shows the message.
    EXPECT_EQ(ShownMessages().size(), 3u);
}

TEST_F(GridCells, TheHeaderOfAnEmptyGridIsTriedLikeADocument) {
    // With no rows, Open leaves only the header row, and its document caption is tried as a file.
    TVentLumavar& w = Open();
    ASSERT_TRUE(DoubleClickCell(*w.GrdDocs, 1, 0));
    ASSERT_EQ(os::standin::ShellCalls().size(), 2u);
    EXPECT_EQ(os::standin::ShellCalls()[0].file, u"<HeadDoc>");
    EXPECT_EQ(ShownMessages().size(), 1u);
}

TEST_F(GridCells, ADoubleClickWhereTheGridHasNoCellOpensNothing) {
    TVentLumavar& w = OpenWithRows({{u"Name", u"A", u"a.pdf", u"PDF"}});
    TStringGrid& grid = *w.GrdDocs;
    const TRect last = grid.CellRect(0, 1);
    // The cursor sits 40 pixels below the last row, and DblClick takes its position from there, so
    // no cell is hit.
    ui::headless::SetCursorPos(grid.ClientToScreen(TPoint{last.Left + 5, last.Bottom + 40}));
    grid.DblClick();
    EXPECT_TRUE(os::standin::ShellCalls().empty());
    EXPECT_TRUE(ShownMessages().empty());
}

}  // namespace
