#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sheet/ZipBuilder.h"

// Hand-built workbook packages, for what a writer library cannot be made to write: the parts
// are given as XML text.
namespace testzip {

struct SheetPart {
    std::string name;    // the sheet's name
    std::string part;    // e.g. "xl/worksheets/sheet1.xml"
    std::string xml;     // the whole part
    std::string target;  // the relationship's target; by default relative to xl/
};

// A worksheet part around the given <sheetData> content, with what comes before it.
std::string Worksheet(const std::string& sheetData, const std::string& before = "");

struct Package {
    std::vector<SheetPart> sheets;
    std::optional<std::string> sharedStrings;  // the whole part
    std::optional<std::string> styles;         // the whole part
    std::string bookViews;                     // put into workbook.xml before <sheets>
    bool deflate = true;

    // One sheet "Sheet1" with the given <sheetData> content.
    static Package OneSheet(const std::string& sheetData, const std::string& before = "");
    // A shared strings part with the given <si> elements.
    static std::string SharedStrings(const std::vector<std::string>& items);

    std::vector<Entry> Entries() const;
    std::string Zip() const { return Build(Entries()); }
};

}  // namespace testzip
