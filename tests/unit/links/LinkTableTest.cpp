/*
 * Tests LoadLinkTable, which reads the workbook named by a DatosDoc entry into the global
 * LinkTable of ColExcel rows, along with ClearLinkTable and CellText. Each fixture test binds the
 * host API with a NoExcel text and a plugin handle. It then loads either the shared cases workbook
 * or a zipped one-sheet package built from inline-string rows, and compares Rows(), a copy of the
 * table, with the expected texts. TearDown clears the global table so that no test starts with the
 * rows of the one before.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "links/LinkTable.h"
#include "platform/sheet/XlsFile.h"
#include "platform/ui/MessageFlags.h"
#include "sheet/PackageBuilder.h"
#include "sheet/WorkbookCases.h"
#include "support/HostFixture.h"
#include "support/TempFolder.h"

namespace {

using testzip::Package;
using ui::headless::ShownMessages;

// The text a link field takes when its cell gives no text; the CellText test shows which cell
// kinds lead to it.
const UnicodeString U = UndefinedCellText;

// Compared field by field through the defaulted operator; PrintTo lets gtest show a mismatching
// row as its three texts in UTF-8.
struct Row {
    UnicodeString text, doc, type;
    bool operator==(const Row&) const = default;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << "{" << ToUtf8(row.text) << " | " << ToUtf8(row.doc) << " | " << ToUtf8(row.type) << "}";
}

// Copies each row's Text, Doc and Type into owned strings in table order, so assertions compare
// contents and not buffers; it reads the global LinkTable and needs a table to be loaded.
std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (int i = 0; i < LinkTable->Count(); ++i) {
        const ColExcel* link = LinkTable->Item(i);
        rows.push_back(
            {UnicodeString(link->Text), UnicodeString(link->Doc), UnicodeString(link->Type)});
    }
    return rows;
}

// One sheetData row with r set to the 1-based row number and one inline-string cell per text; the
// cells carry no reference, so they fall in consecutive columns from A. The texts go in unescaped
// and must hold no XML markup.
std::string InlineRow(int row, const std::vector<std::string>& texts) {
    std::string xml = "<row r=\"" + std::to_string(row) + "\">";
    for (const std::string& text : texts) {
        xml += "<c t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
    }
    return xml + "</row>";
}

class LinkTableTest : public HostFixture {
protected:
    // The NoExcel text puts the path in for %s and turns %% into one %, as the missing-workbook
    // test checks; handle 77 is the value the get_text call is later checked to carry.
    void SetUp() override {
        HostFixture::SetUp();
        host.Texts["NoExcel"] = u"Cannot find %s (100%%)";
        BindHostApi();
        PluginHandle = 77;
    }
    void TearDown() override { ClearLinkTable(); }

    // Value, Doc and Type are the zero-based columns read for a row's Text, Doc and Type, so the
    // defaults read A, B and C.
    std::unique_ptr<DatosDoc> Entry(const UnicodeString& path, int value = 0, int doc = 1,
                                    int type = 2) {
        auto entry = std::make_unique<DatosDoc>();
        entry->Ifc = u"C:\\models\\a.ifc";
        entry->Excel = path;
        entry->Value = value;
        entry->Doc = doc;
        entry->Type = type;
        return entry;
    }
    // Writes the shared cases workbook into the temp folder and gives its path as UTF-16; the
    // first test lists its seven data rows.
    UnicodeString CasesWorkbook() {
        return FromUtf8(workbook_cases::WriteCasesWorkbook("xlsx", folder.Path("")));
    }

    TempFolder folder;
};

// Every row after the header becomes a link row, blank and trailing ones included; a good load
// shows no message and asks for no language text.
TEST_F(LinkTableTest, EveryDataRowIsAppendedInSheetOrderAsTrimmedTextOrTheUndefinedText) {
    auto entry = Entry(CasesWorkbook());
    LoadLinkTable(entry.get(), u"Caption");
    ASSERT_NE(LinkTable, nullptr);
    const std::vector<Row> expected{
        {u"Muro exterior", u"C:\\Docs\\muro.pdf", u"PDF"},
        {u"Ventana", u"planos\\ventana.dwg", u""},
        {U, U, U},          // a blank row
        {u"Puerta", U, U},  // a formula with a text result, a blank cell
        {u"\u00D1and\u00FA \u2013 \u5317\u4EAC \U0001F600", U, u"DWG"},
        {u"Line\nbreak", U, U},
        {U, U, U},  // a trailing row without values
    };
    EXPECT_EQ(Rows(), expected);
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_EQ(host.CountOf("get_text"), 0);
}

// Whether two texts are one buffer: equal link texts are held once.
bool OneBuffer(std::u16string_view first, std::u16string_view second) {
    return first.data() == second.data();
}

// An office suite saves a sheet whose last row once had a format with that empty row at the
// end: every row up to it is a link row, and the undefined text of a million of them is held once.
TEST_F(LinkTableTest, ASheetThatEndsAtItsLastRowGivesEveryRowAndHoldsEachTextOnce) {
    // The empty last row sits at 1048576, the last row an xlsx sheet has, so rows 2 to 1048576
    // give two data rows and 1048573 empty ones.
    const std::string sheet = InlineRow(1, {"T", "D", "Y"}) +
                              InlineRow(2, {"Door", "C:\\d\\a.pdf", "PDF"}) +
                              InlineRow(3, {"Door", "C:\\d\\b.pdf", "PDF"}) +
                              "<row r=\"1048576\" ht=\"16.5\" customHeight=\"1\"/>";
    auto entry = Entry(folder.Write("last-row.xlsx", Package::OneSheet(sheet).Zip()));
    LoadLinkTable(entry.get(), u"Caption");
    // 1048576 rows minus the header row.
    ASSERT_EQ(LinkTable->Count(), 1048575);
    const ColExcel& first = *LinkTable->Item(0);
    const ColExcel& second = *LinkTable->Item(1);
    const ColExcel& last = *LinkTable->Item(1048574);
    EXPECT_EQ(std::u16string_view(second.Text), u"Door");
    EXPECT_EQ(std::u16string_view(second.Doc), u"C:\\d\\b.pdf");
    EXPECT_EQ(std::u16string_view(last.Doc), U);

    // Rows 1 and 2 share Door and PDF but not their Doc texts; Item(2) is the first empty row, and
    // the undefined text of every empty field, Text and Type alike, is one buffer.
    EXPECT_TRUE(OneBuffer(first.Text, second.Text));
    EXPECT_TRUE(OneBuffer(first.Type, second.Type));
    EXPECT_FALSE(OneBuffer(first.Doc, second.Doc));
    EXPECT_TRUE(OneBuffer(LinkTable->Item(2)->Text, last.Text));
    EXPECT_TRUE(OneBuffer(last.Text, last.Type));
}

// Texts of one length whose first, middle and last characters agree meet in one slot of the
// sharing of equal texts: each row still gets its own, and opens its own document.
TEST_F(LinkTableTest, TextsThatMeetInOneSlotOfTheSharingStayApart) {
    // A-201 and A-301 have one length and the same first, middle and last characters; row 4
    // repeats row 2 so that the real duplicate is shared while A-301 stays apart.
    const std::string sheet =
        InlineRow(1, {"T", "D", "Y"}) + InlineRow(2, {"A-201", "A-201.pdf", "PDF"}) +
        InlineRow(3, {"A-301", "A-301.pdf", "PDF"}) + InlineRow(4, {"A-201", "A-201.pdf", "PDF"});
    auto entry = Entry(folder.Write("slots.xlsx", Package::OneSheet(sheet).Zip()));
    LoadLinkTable(entry.get(), u"Caption");
    EXPECT_EQ(Rows(), (std::vector<Row>{{u"A-201", u"A-201.pdf", u"PDF"},
                                        {u"A-301", u"A-301.pdf", u"PDF"},
                                        {u"A-201", u"A-201.pdf", u"PDF"}}));
}

TEST_F(LinkTableTest, ColumnsBeyondTheSheetAndTheSameColumnThreeTimes) {
    // Column 16383 is the last zero-based column of an xlsx sheet, so Doc reads a column that
    // exists but is empty; Type reads column D.
    auto beyond = Entry(CasesWorkbook(), 10, 16383, 3);
    LoadLinkTable(beyond.get(), u"");
    ASSERT_EQ(LinkTable->Count(), 7);
    EXPECT_EQ(Rows()[0], (Row{U, U, U}));  // D2 holds a number
    EXPECT_EQ(Rows()[3], (Row{U, U, u"x"}));

    // All three fields read column A, so in every row Doc and Type must equal Text.
    auto same = Entry(beyond->Excel, 0, 0, 0);
    LoadLinkTable(same.get(), u"");
    for (const Row& row : Rows()) {
        EXPECT_EQ(row.doc, row.text);
        EXPECT_EQ(row.type, row.text);
    }
}

TEST_F(LinkTableTest, AColumnPastTheLimitsRaisesAtTheFirstDataRowAndLeavesTheTableEmpty) {
    // Column 16384 is one past the last, so the first cell read raises; the table then exists but
    // holds no partial rows.
    auto entry = Entry(CasesWorkbook(), 0, 16384, 1);
    EXPECT_THROW(LoadLinkTable(entry.get(), u""), EXlsError);
    ASSERT_NE(LinkTable, nullptr);
    EXPECT_EQ(LinkTable->Count(), 0);

    // A sheet without data rows reads no cell, so nothing raises.
    auto headerOnly =
        Entry(folder.Write("header.xlsx", Package::OneSheet(InlineRow(1, {"T", "D", "Y"})).Zip()),
              0, 16384, 2147483647);
    // Out-of-range columns, even 2147483647, raise only when a cell is read, and a header-only
    // sheet reads none.
    LoadLinkTable(headerOnly.get(), u"");
    EXPECT_EQ(LinkTable->Count(), 0);
}

TEST_F(LinkTableTest, ASheetWithOnlyTheHeaderOrNothingGivesAnEmptyTableAndNoMessage) {
    // Both a header-only sheet and an empty sheetData give an empty, non-null table; each pass
    // rewrites the same file.
    for (const std::string& sheetData : {InlineRow(1, {"T", "D", "Y"}), std::string()}) {
        auto entry = Entry(folder.Write("few.xlsx", Package::OneSheet(sheetData).Zip()));
        LoadLinkTable(entry.get(), u"Caption");
        ASSERT_NE(LinkTable, nullptr);
        EXPECT_EQ(LinkTable->Count(), 0);
    }
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(LinkTableTest, AMissingWorkbookShowsTheMessageUnderTheCaptionAndLeavesAnEmptyList) {
    // A good load first fills the table, so the failed load below must leave it empty rather than
    // keep these seven rows.
    auto good = Entry(CasesWorkbook());
    LoadLinkTable(good.get(), u"Caption");
    ASSERT_EQ(LinkTable->Count(), 7);

    // The call log starts at the failed load, so Calls[0] is its get_text call.
    host.ClearCalls();
    // The path holds %n and %d so that the check shows it is put in as text and not formatted
    // itself.
    auto missing = Entry(u"C:\\x\\gone %n %d.xlsx");
    LoadLinkTable(missing.get(), u"LumavarDoc - Caption");
    ASSERT_NE(LinkTable, nullptr);
    EXPECT_EQ(LinkTable->Count(), 0);
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0].Text, u"Cannot find C:\\x\\gone %n %d.xlsx (100%)");
    EXPECT_EQ(ShownMessages()[0].Caption, u"LumavarDoc - Caption");
    EXPECT_EQ(ShownMessages()[0].Flags, MB_OK);
    ASSERT_EQ(host.CountOf("get_text"), 1);
    EXPECT_EQ(host.Calls[0].Key, "NoExcel");
    EXPECT_EQ(host.Calls[0].Handle, 77);
}

TEST_F(LinkTableTest, AnEmptyPathAFolderOrNoLanguageTextStillShowTheMessage) {
    // An empty path leaves two spaces where nothing was put in; folder.File("") names the folder
    // itself, which is no readable workbook. With NoExcel erased, an empty message is still shown.
    auto empty = Entry(u"");
    LoadLinkTable(empty.get(), u"C");
    auto folderPath = Entry(folder.File(""));
    LoadLinkTable(folderPath.get(), u"C");
    host.Texts.erase("NoExcel");
    LoadLinkTable(empty.get(), u"C");
    ASSERT_EQ(ShownMessages().size(), 3u);
    EXPECT_EQ(ShownMessages()[0].Text, u"Cannot find  (100%)");
    EXPECT_EQ(ShownMessages()[1].Text, u"Cannot find " + folderPath->Excel + u" (100%)");
    EXPECT_EQ(ShownMessages()[2].Text, u"");
    EXPECT_EQ(LinkTable->Count(), 0);
}

TEST_F(LinkTableTest, AWorkbookThatCannotBeReadRaisesWithoutTheMessage) {
    // The file exists but holds HTML, not a workbook: the message is only for a workbook that
    // cannot be found, and this case raises EXlsError instead.
    auto entry = Entry(folder.Write("links.xls", "<html><table></table></html>"));
    EXPECT_THROW(LoadLinkTable(entry.get(), u""), EXlsError);
    ASSERT_NE(LinkTable, nullptr);
    EXPECT_EQ(LinkTable->Count(), 0);
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(LinkTableTest, APathOutsideTheAnsiCodePageOpensAsStored) {
    std::string name =
        "\xC5\x81\xC3\xB3"
        "d\xC5\xBA \xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1 "
        "\xE5\x8C\x97\xE4\xBA\xAC";
    // The folder name is given as UTF-8 bytes; the load must open the path through its UTF-16
    // form.
    std::filesystem::create_directory(folder.Path(name));
    UnicodeString path = folder.Write(
        name + "/links.xlsx",
        Package::OneSheet(InlineRow(1, {"T", "D", "Y"}) + InlineRow(2, {"Wall", "w.pdf", "PDF"}))
            .Zip());
    auto entry = Entry(path);
    LoadLinkTable(entry.get(), u"");
    EXPECT_EQ(Rows(), (std::vector<Row>{{u"Wall", u"w.pdf", u"PDF"}}));
}

TEST_F(LinkTableTest, ClearingTwiceAndLoadingTwiceReadTheFileAnew) {
    // Clearing with no table loaded is harmless and leaves LinkTable null.
    ClearLinkTable();
    ClearLinkTable();
    EXPECT_EQ(LinkTable, nullptr);

    auto entry = Entry(folder.Write(
        "twice.xlsx", Package::OneSheet(InlineRow(1, {"T"}) + InlineRow(2, {"old"})).Zip()));
    LoadLinkTable(entry.get(), u"");
    EXPECT_EQ(Rows(), (std::vector<Row>{{u"old", U, U}}));
    // The file changes between loads, so the second load must read it again; row 3 is absent from
    // the XML, yet rows run up to row 4, so it still appears as an all-undefined row.
    folder.Write(
        "twice.xlsx",
        Package::OneSheet(InlineRow(1, {"T"}) + InlineRow(2, {"new"}) + "<row r=\"4\"/>").Zip());
    LoadLinkTable(entry.get(), u"");
    EXPECT_EQ(Rows(), (std::vector<Row>{{u"new", U, U}, {U, U, U}, {U, U, U}}));
    ClearLinkTable();
    ClearLinkTable();
    EXPECT_EQ(LinkTable, nullptr);
}

// Only Text cells give text. Spaces and control codes such as tab, CR, LF, 0x01 and 0x1F are
// trimmed from both ends; inner spacing and the no-break space U+00A0 are kept. Every other kind
// gives UndefinedCellText, Error and Formula included.
TEST(CellText, TrimsControlCodesAndSpacesOfTextsAndCallsEverythingElseUndefined) {
    // Plain pointers in the table: an array of strings makes the optimiser of a Release build
    // warn about its clean-up.
    struct Case {
        TCellKind kind;
        const char16_t* cellText;
        double number;
        const char16_t* text;
    };
    const Case cases[] = {
        {TCellKind::Text, u" \t\r\n word \x01\x1F", 0, u"word"},
        {TCellKind::Text, u"  two  words\n", 0, u"two  words"},
        {TCellKind::Text, u"   ", 0, u""},
        {TCellKind::Text, u"\u00A0kept\u00A0", 0, u"\u00A0kept\u00A0"},
        {TCellKind::Text, u"", 0, u""},
        {TCellKind::Number, u"", 12, UndefinedCellText},
        {TCellKind::DateTime, u"", 45352, UndefinedCellText},
        {TCellKind::Boolean, u"", 1, UndefinedCellText},
        {TCellKind::Error, u"#N/A", 0, UndefinedCellText},
        {TCellKind::Formula, u"result", 0, UndefinedCellText},
        {TCellKind::Empty, u"", 0, UndefinedCellText},
    };
    for (const Case& c : cases) {
        const TCellValue value{c.kind, c.cellText, c.number};
        // The streamed cell text names the failing case.
        EXPECT_EQ(CellText(value), UnicodeString(c.text)) << ToUtf8(value.Text);
    }
}

}  // namespace
