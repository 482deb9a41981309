#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "sheet/OpenWorkbook.h"
#include "sheet/PackageBuilder.h"

namespace {

using testzip::Package;

// A workbook whose A1 holds the text; with sheetLast, its sheet is the archive's last part.
std::string OneText(const std::string& text, const std::string& padding = "",
                    bool sheetLast = false) {
    Package package = Package::OneSheet("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>" + text +
                                        "</t></is></c></row>" + padding);
    package.deflate = false;  // so that the length of the padding is the length of the file
    std::vector<testzip::Entry> entries = package.Entries();
    if (sheetLast) {
        std::stable_partition(entries.begin(), entries.end(), [](const testzip::Entry& entry) {
            return entry.name != "xl/worksheets/sheet1.xml";
        });
    }
    return testzip::Build(entries);
}

// What a shorter workbook written over a longer one leaves: the longer one's end, its directory
// and end record whole, after the shorter one.
std::string RewrittenShorter(bool sheetLast) {
    std::string shorter = OneText("new", "", sheetLast);
    std::string longer = OneText("old", "<!--" + std::string(904, '-') + "-->", sheetLast);
    EXPECT_EQ(longer.size(), shorter.size() + 911);
    return shorter + longer.substr(shorter.size());
}

// The archive with the comment put in its end record.
std::string WithComment(std::string zip, const std::string& comment) {
    zip[zip.size() - 2] = static_cast<char>(comment.size() & 0xFF);
    zip[zip.size() - 1] = static_cast<char>(comment.size() >> 8);
    return zip + comment;
}

// The archive's end record, as "PK\5\6" and the 18 bytes after it.
std::string EndRecordOf(const std::string& zip) {
    return zip.substr(zip.rfind("PK\x05\x06"), 22);
}

std::string LeftOver(std::size_t size) {
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) {
        bytes += static_cast<char>((i * 37 + 11) % 251);
    }
    return bytes;
}

struct TailCase {
    const char* name;
    std::function<std::string()> bytes;
};

void PrintTo(const TailCase& tail, std::ostream* out) {
    *out << tail.name;
}

class ZipTail : public ::testing::TestWithParam<TailCase> {};

// Bytes after the archive's end record, or a record-like text in its comment, are not the
// archive: the record that ends it is still found.
TEST_P(ZipTail, ReadsTheArchiveThatTheBytesHold) {
    TempFolder folder;
    auto book = OpenFirstSheet(folder, GetParam().bytes());
    EXPECT_EQ(book->CellValueAt(1, 1).Text, u"new");
}

const TailCase kTails[] = {
    {"LeftOverBytes", [] { return OneText("new") + LeftOver(911); }},
    {"RewrittenShorterInPlace", [] { return RewrittenShorter(false); }},
    // Every part of the longer one where the shorter one has it, with other sizes.
    {"LastPartRewrittenShorter", [] { return RewrittenShorter(true); }},
    // An empty archive's end record at the very end.
    {"LeftOverBytesEndingInARecord",
     [] { return OneText("new") + LeftOver(500) + "PK\x05\x06" + std::string(18, '\0'); }},
    // The archive's own record again, but for a directory one byte further on.
    {"CommentEndingInARecord",
     [] {
         std::string zip = OneText("new");
         std::string record = EndRecordOf(zip);
         ++record[16];
         return WithComment(zip, "written by a test " + record);
     }},
    {"CommentAndLeftOverBytes",
     [] { return WithComment(OneText("new"), "a comment") + LeftOver(911); }},
};

INSTANTIATE_TEST_SUITE_P(Tails, ZipTail, ::testing::ValuesIn(kTails),
                         [](const ::testing::TestParamInfo<TailCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
