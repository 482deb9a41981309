/*
 * Assembles a minimal workbook package as zip entries built from XML text: the content types part,
 * the root relationships pointing at xl/workbook.xml, each sheet part, the optional shared strings
 * and styles parts, and then the workbook and its relationships. The workbook's sheet list and its
 * relationship list grow side by side in one pass over the sheets, so they stay in step by index.
 */
#include "sheet/PackageBuilder.h"

namespace testzip {
namespace {

const char* const kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* const kRelationships =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

std::string RelType(const std::string& name) {
    return std::string(kRelationships) + "/" + name;
}

}  // namespace

// The caller's before text lands between the <worksheet> start tag and <sheetData>, so elements
// the schema places ahead of the cell data can be given there.
std::string Worksheet(const std::string& sheetData, const std::string& before) {
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n") +
           "<worksheet xmlns=\"" + kMain + "\" xmlns:r=\"" + kRelationships + "\">" + before +
           "<sheetData>" + sheetData + "</sheetData></worksheet>";
}

Package Package::OneSheet(const std::string& sheetData, const std::string& before) {
    Package package;
    package.sheets.push_back(
        {"Sheet1", "xl/worksheets/sheet1.xml", Worksheet(sheetData, before), {}});
    return package;
}

// Each item goes between <si> tags as it is, so it must already be inner XML such as a <t>
// element; count is the number of items.
std::string Package::SharedStrings(const std::vector<std::string>& items) {
    std::string xml = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst xmlns=\"") +
                      kMain + "\" count=\"" + std::to_string(items.size()) + "\">";
    for (const std::string& item : items) {
        xml += "<si>" + item + "</si>";
    }
    return xml + "</sst>";
}

std::vector<Entry> Package::Entries() const {
    std::string types =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>";
    std::string rootRels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"" +
        RelType("officeDocument") + "\" Target=\"xl/workbook.xml\"/></Relationships>";
    std::string workbook =
        std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"") + kMain +
        "\" xmlns:r=\"" + kRelationships + "\">" + bookViews + "<sheets>";
    std::string rels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    std::vector<Entry> entries{File("[Content_Types].xml", types, deflate),
                               File("_rels/.rels", rootRels, deflate)};
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const SheetPart& sheet = sheets[i];
        // Sheet i gets sheetId i + 1 and the relationship id rIdSheet plus that same number, so
        // the first sheet is sheetId 1 with r:id rIdSheet1, and its workbook element and its
        // relationship share that id.
        std::string id = "rIdSheet" + std::to_string(i + 1);
        workbook += "<sheet name=\"" + sheet.name + "\" sheetId=\"" + std::to_string(i + 1) +
                    "\" r:id=\"" + id + "\"/>";
        std::string target = sheet.target;
        // With no target given, the first three characters of the part are dropped, which assumes
        // the part starts with xl/: xl/worksheets/sheet1.xml becomes worksheets/sheet1.xml.
        if (target.empty()) {
            target = sheet.part.substr(3);  // relative to xl/
        }
        rels += "<Relationship Id=\"" + id + "\" Type=\"" + RelType("worksheet") + "\" Target=\"" +
                target + "\"/>";
        entries.push_back(File(sheet.part, sheet.xml, deflate));
    }
    workbook += "</sheets></workbook>";
    if (sharedStrings) {
        rels += "<Relationship Id=\"rIdStrings\" Type=\"" + RelType("sharedStrings") +
                "\" Target=\"sharedStrings.xml\"/>";
        entries.push_back(File("xl/sharedStrings.xml", *sharedStrings, deflate));
    }
    if (styles) {
        rels += "<Relationship Id=\"rIdStyles\" Type=\"" + RelType("styles") +
                "\" Target=\"styles.xml\"/>";
        entries.push_back(File("xl/styles.xml", *styles, deflate));
    }
    rels += "</Relationships>";
    // The workbook and its relationships are complete only after every sheet and optional part has
    // added its element, so their entries go in last.
    entries.push_back(File("xl/workbook.xml", workbook, deflate));
    entries.push_back(File("xl/_rels/workbook.xml.rels", rels, deflate));
    return entries;
}

}  // namespace testzip
