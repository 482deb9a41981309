/*
 * Opens a workbook package held in a zip. The constructor follows the package's relationships to
 * the workbook part, reads the workbook's sheet list and relationships, and keeps each sheet's
 * part along with the first shared-strings and styles targets. Relationship and workbook parts are
 * read whole with a 64 MiB cap and scanned by handlers that collect only the elements they need.
 * ResolveTarget turns every target into a name from the package root, and zip errors met while
 * reading a part are rethrown through RethrowInPart with that part's name.
 */
#include "platform/sheet/OoxmlPackage.h"

#include "platform/sheet/PackageError.h"
#include "platform/sheet/XmlScanner.h"
#include "platform/sheet/XmlText.h"

namespace {

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Relationship types end alike in transitional and strict packages.
bool IsType(std::string_view type, std::string_view name) {
    // ".../relationships/officeDocument" matches "officeDocument", but ".../xofficeDocument" does
    // not, because the character before the name must be '/'.
    return EndsWith(type, name) && type.size() > name.size() &&
           type[type.size() - name.size() - 1] == '/';
}

// "xl/workbook.xml" gives "xl/"; a name without a slash gives "".
std::string FolderOf(std::string_view part) {
    std::size_t slash = part.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(part.substr(0, slash + 1));
}

// The relationships part of a part: "xl/workbook.xml" has "xl/_rels/workbook.xml.rels", the
// package itself ("") has "_rels/.rels".
std::string RelationshipsPartOf(std::string_view part) {
    std::string folder = FolderOf(part);
    return folder + "_rels/" + std::string(part.substr(folder.size())) + ".rels";
}

class RelationshipsHandler : public XmlHandler {
public:
    struct Found {
        std::string id;
        std::string type;
        std::string target;
        bool external = false;
    };
    std::vector<Found> found;

    void OnTag(const XmlTag& tag) override {
        if (tag.Is("Relationship") && tag.Opens()) {
            // External targets are flagged so that ReadRelationships can drop them.
            found.push_back({XmlAttributeText(tag.Attribute("Id")),
                             XmlAttributeText(tag.Attribute("Type")),
                             XmlAttributeText(tag.Attribute("Target")),
                             tag.Attribute("TargetMode") == "External"});
        }
    }
    void OnText(std::string_view, bool) override {}
};

class WorkbookHandler : public XmlHandler {
public:
    struct Sheet {
        std::string name;
        std::string relationship;
    };
    std::vector<Sheet> sheets;

    void OnTag(const XmlTag& tag) override {
        if (tag.Is("sheets")) {
            // An opening <sheets> sets the flag and any other kind of <sheets> tag clears it, so a
            // <sheet> outside the list is ignored.
            inSheets_ = tag.kind == XmlTag::Kind::Open;
        } else if (inSheets_ && tag.Is("sheet") && tag.Opens()) {
            // The relationship attribute is r:id; sheetId is another attribute.
            sheets.push_back(
                {XmlAttributeText(tag.Attribute("name")), XmlAttributeText(tag.Attribute("id"))});
        }
    }
    void OnText(std::string_view, bool) override {}

private:
    bool inSheets_ = false;
};

// Parts of the package's small XML: the workbook and the relationships.
constexpr std::size_t kMaxSmallPart = 64u << 20;

}  // namespace

OoxmlPackage::OoxmlPackage(const std::uint8_t* data, std::size_t size) : zip_(data, size) {
    // The workbook part must be found before it can be read; both steps run in the constructor.
    ReadWorkbook(FindWorkbookPart());
}

std::string OoxmlPackage::ResolveTarget(std::string_view sourcePart, std::string_view target) {
    std::string path;
    // A leading '/' or '\' starts from the root; it leaves an empty segment, which is dropped
    // below.
    if (!target.empty() && (target[0] == '/' || target[0] == '\\')) {
        path = std::string(target);
    } else {
        path = FolderOf(sourcePart) + std::string(target);
    }
    std::vector<std::string> segments;
    std::size_t start = 0;
    // The loop runs while start <= size so that the segment after the last separator is read.
    // Examples from "xl/workbook.xml": "worksheets/s1.xml" gives "xl/worksheets/s1.xml",
    // "../media/a.png" gives "media/a.png", and "/xl/styles.xml" gives "xl/styles.xml".
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) {
            end = path.size();
        }
        std::string segment = path.substr(start, end - start);
        if (segment == "..") {
            // Climbing above the root gives the empty name.
            if (segments.empty()) {
                return {};
            }
            segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(std::move(segment));
        }
        start = end + 1;
    }
    std::string resolved;
    for (const std::string& segment : segments) {
        resolved += resolved.empty() ? segment : "/" + segment;
    }
    return resolved;
}

std::unique_ptr<ByteSource> OoxmlPackage::OpenPart(const std::string& part,
                                                   std::size_t* size) const {
    const ZipEntry* entry = zip_.Find(part);
    if (entry == nullptr) {
        throw EPackageError("the part " + part + " is missing");
    }
    if (size != nullptr) {
        *size = entry->size;
    }
    try {
        return zip_.Open(*entry);
    } catch (const EPackageError&) {
        RethrowInPart(part);
    }
}

std::vector<OoxmlPackage::Relationship> OoxmlPackage::ReadRelationships(
    const std::string& sourcePart, bool required) const {
    std::string relsPart = RelationshipsPartOf(sourcePart);
    const ZipEntry* entry = zip_.Find(relsPart);
    // The package's own relationships are optional, but the workbook's are required.
    if (entry == nullptr) {
        if (required) {
            throw EPackageError("the part " + relsPart + " is missing");
        }
        return {};
    }
    RelationshipsHandler handler;
    try {
        std::vector<std::uint8_t> bytes = zip_.ReadAll(*entry, kMaxSmallPart);
        ScanXml({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, handler);
    } catch (const EPackageError&) {
        RethrowInPart(relsPart);
    }
    std::vector<Relationship> relationships;
    for (const auto& found : handler.found) {
        // Internal targets are resolved against the folder of the part that owns the
        // relationships.
        if (!found.external) {
            relationships.push_back(
                {found.id, found.type, ResolveTarget(sourcePart, found.target)});
        }
    }
    return relationships;
}

std::string OoxmlPackage::FindWorkbookPart() const {
    // The first officeDocument target that the zip holds wins; a target naming a missing part is
    // passed over rather than raising.
    for (const Relationship& relationship : ReadRelationships("", false)) {
        if (IsType(relationship.type, "officeDocument") && zip_.Find(relationship.target)) {
            return relationship.target;
        }
    }
    // A package without its relationships, as some writers leave them out.
    if (zip_.Find("xl/workbook.xml")) {
        return "xl/workbook.xml";
    }
    // Any entry under "xl/" means a damaged workbook package. Only when there is none is the zip
    // judged to be another kind of document by its usual parts.
    for (const ZipEntry& entry : zip_.Entries()) {
        if (ZipArchive::NormalisedName(entry.name).rfind("xl/", 0) == 0) {
            throw EPackageError("the workbook part xl/workbook.xml is missing");
        }
    }
    if (zip_.Find("word/document.xml")) {
        throw EForeignPackage("it is a word-processing document");
    }
    if (zip_.Find("ppt/presentation.xml")) {
        throw EForeignPackage("it is a presentation");
    }
    if (zip_.Find("content.xml") && zip_.Find("mimetype")) {
        throw EForeignPackage("it is an OpenDocument file");
    }
    throw EForeignPackage("it is a zip archive without a workbook in it");
}

void OoxmlPackage::ReadWorkbook(const std::string& workbookPart) {
    // A workbook without a relationships part raises EPackageError.
    std::vector<Relationship> relationships = ReadRelationships(workbookPart, true);
    WorkbookHandler handler;
    try {
        // Find cannot fail here, because FindWorkbookPart only returns a name the zip holds.
        std::vector<std::uint8_t> bytes = zip_.ReadAll(*zip_.Find(workbookPart), kMaxSmallPart);
        ScanXml({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, handler);
    } catch (const EPackageError&) {
        RethrowInPart(workbookPart);
    }
    for (const auto& sheet : handler.sheets) {
        OoxmlSheetEntry entry{sheet.name, {}};
        // The first relationship with a matching id wins; when none matches, the sheet keeps an
        // empty part.
        for (const Relationship& relationship : relationships) {
            if (relationship.id == sheet.relationship) {
                entry.part = relationship.target;
                break;
            }
        }
        sheets_.push_back(std::move(entry));
    }
    for (const Relationship& relationship : relationships) {
        // Only the first shared-strings and first styles relationships are kept.
        if (sharedStrings_.empty() && IsType(relationship.type, "sharedStrings")) {
            sharedStrings_ = relationship.target;
        } else if (styles_.empty() && IsType(relationship.type, "styles")) {
            styles_ = relationship.target;
        }
    }
}
