// Reads the .xls fixtures with a second, independent reader and checks that both agree, cell by
// cell, on which cells hold text and on that text.

#include <freexl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/sheet/XlsFile.h"

namespace {

// Deleter that lets unique_ptr close a FreeXL handle when the test leaves, also when an ASSERT
// fails.
struct FreeXlCloser {
    void operator()(const void* handle) const { freexl_close(handle); }
};
using FreeXlHandle = std::unique_ptr<const void, FreeXlCloser>;

std::string FixturePath(const char* name) {
    return std::string(LUMAVAR_FIXTURE_DIR) + "/xls/" + name;
}

class FreeXlAgrees : public testing::TestWithParam<const char*> {};

TEST_P(FreeXlAgrees, OnEveryCellThatHoldsText) {
    const std::string path = FixturePath(GetParam());
    const void* raw = nullptr;
    const int opened = freexl_open(path.c_str(), &raw);
    // Taken into ownership before the first ASSERT, so the open handle is closed on every exit
    // path.
    FreeXlHandle other(raw);
    ASSERT_EQ(opened, FREEXL_OK);
    unsigned sheets = 0;
    ASSERT_EQ(freexl_get_info(raw, FREEXL_BIFF_SHEET_COUNT, &sheets), FREEXL_OK);

    TXlsFile ours(FromUtf8(path));
    ASSERT_EQ(ours.SheetCount(), static_cast<int>(sheets));
    int texts = 0;
    for (unsigned sheet = 0; sheet < sheets; ++sheet) {
        ASSERT_EQ(freexl_select_active_worksheet(raw, static_cast<unsigned short>(sheet)),
                  FREEXL_OK);
        unsigned rows = 0;
        unsigned short columns = 0;
        ASSERT_EQ(freexl_worksheet_dimensions(raw, &rows, &columns), FREEXL_OK);
        // FreeXL numbers sheets from 0, ours from 1.
        ours.SelectSheet(static_cast<int>(sheet) + 1);
        // Scans the larger extent of the two, so a text cell that either reader places past the
        // other's dimensions still gets compared.
        const int lastRow = std::max(static_cast<int>(rows), ours.SheetRowCount());
        const int lastColumn = std::max(static_cast<int>(columns), ours.SheetColumnCount());
        for (int row = 1; row <= lastRow; ++row) {
            for (int column = 1; column <= lastColumn; ++column) {
                FreeXL_CellValue cell{};
                // FreeXL's dimensions are counts of 0-based rows and columns; a cell outside them
                // is taken as holding no text, and FreeXL is not asked for it.
                const bool inside = static_cast<unsigned>(row) <= rows && column <= columns;
                if (inside) {
                    ASSERT_EQ(freexl_get_cell_value(raw, static_cast<unsigned>(row - 1),
                                                    static_cast<unsigned short>(column - 1), &cell),
                              FREEXL_OK);
                }
                const bool otherText =
                    inside && (cell.type == FREEXL_CELL_TEXT || cell.type == FREEXL_CELL_SST_TEXT);
                const TCellValue value = ours.CellValueAt(row, column);
                // The ASSERT ends the scan at the first disagreement on whether a cell is text, so
                // one fault does not flood the log.
                ASSERT_EQ(CellValueIsString(value), otherText)
                    << GetParam() << " sheet " << sheet + 1 << " " << row << "," << column;
                if (otherText) {
                    // Our text is converted to UTF-8 to compare with FreeXL's text_value.
                    EXPECT_EQ(ToUtf8(CellValueText(value)), cell.value.text_value)
                        << GetParam() << " sheet " << sheet + 1 << " " << row << "," << column;
                    ++texts;
                }
            }
        }
    }
    // Fails a run in which no cell held text, and so nothing was compared.
    EXPECT_GT(texts, 0);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FreeXlAgrees,
                         testing::Values("links.xls", "sheets.xls", "wide.xls", "sst.xls"),
                         [](const testing::TestParamInfo<const char*>& param) {
                             // Names each instance after the file name up to its first dot, e.g.
                             // links.xls gives links.
                             std::string name = param.param;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
