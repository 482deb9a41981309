// The development host's workbooks are generated from tab-separated sources; these tests catch
// a workbook that was not generated again after its source changed, and a sample whose texts
// or documents no longer fit the sample model.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ifc/IfcModel.h"
#include "links/LinkTable.h"
#include "platform/sheet/XlsFile.h"

namespace {

using Rows = std::vector<std::vector<UnicodeString>>;

// LUMAVAR_SOURCE_DIR is a macro given at build time, and every path here is relative to the source
// tree.
std::string Source(const std::string& path) {
    return std::string(LUMAVAR_SOURCE_DIR) + "/" + path;
}

// Splits each line at every tab, so n tabs give n + 1 cells and an empty line gives one empty
// cell. The file is opened in binary, so a carriage return would stay in the last cell.
Rows ReadTabbed(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    Rows rows;
    std::string line;
    while (std::getline(in, line)) {
        std::vector<UnicodeString>& cells = rows.emplace_back();
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos;
             start = tab + 1) {
            cells.push_back(FromUtf8(line.substr(start, tab - start)));
        }
        cells.push_back(FromUtf8(line.substr(start)));
    }
    return rows;
}

// Reads the first sheet, with rows and columns counted from 1, and turns every cell into text.
// Each row gets as many cells as the sheet has columns.
Rows ReadWorkbook(const std::string& path) {
    TXlsFile workbook(FromUtf8(path));
    workbook.SelectSheet(1);
    Rows rows;
    for (int row = 1; row <= workbook.SheetRowCount(); ++row) {
        std::vector<UnicodeString>& cells = rows.emplace_back();
        for (int col = 1; col <= workbook.SheetColumnCount(); ++col) {
            cells.push_back(CellText(workbook.CellValueAt(row, col)));
        }
    }
    return rows;
}

class GeneratedWorkbook : public testing::TestWithParam<const char*> {};

TEST_P(GeneratedWorkbook, HoldsWhatItsSourceSays) {
    std::string base = Source(GetParam());
    Rows source = ReadTabbed(base + ".tsv");
    // The source must hold a header and at least one row.
    ASSERT_GT(source.size(), 1u);
    EXPECT_EQ(ReadWorkbook(base + ".xlsx"), source)
        << "run samples/make-workbooks.sh after changing " << GetParam() << ".tsv";
}

INSTANTIATE_TEST_SUITE_P(Workbooks, GeneratedWorkbook,
                         testing::Values("samples/sample-house-documents",
                                         "tests/e2e/devhost/escapes-and-tree-documents"));

TEST(SampleWorkbook, EveryRowFitsTheSampleModelAndHasItsDocument) {
    Rows rows = ReadTabbed(Source("samples/sample-house-documents.tsv"));
    ifc::Model model = ifc::LoadModel(FromUtf8(Source("tests/fixtures/ifc/sample-house.ifc")));
    // Row 0 is the header. Each other row holds three cells: a text that must appear in some
    // element's name or description, then a document path relative to the samples folder.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 3u) << "row " << i;
        const UnicodeString& text = rows[i][0];
        bool found = false;
        for (const ifc::Element& element : model.Elements()) {
            // An unset name or description is passed over.
            for (const auto& field : {element.Name, element.Description}) {
                found = found || (field && field->find(text) != UnicodeString::npos);
            }
        }
        EXPECT_TRUE(found) << ToUtf8(text) << " is in no name or description of the model";
        std::string document = ToUtf8(rows[i][1]);
        // Backslashes become slashes before std::filesystem checks the path.
        std::replace(document.begin(), document.end(), '\\', '/');
        EXPECT_TRUE(std::filesystem::is_regular_file(Source("samples/" + document)))
            << document << " relative to the workbook's folder";
    }
}

}  // namespace
