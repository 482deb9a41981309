#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sheet/ByteSource.h"
#include "platform/sheet/ZipArchive.h"

// One sheet of a workbook package, in the workbook's order of sheets.
struct OoxmlSheetEntry {
    std::string name;  // UTF-8, for messages
    std::string part;  // the part that holds it; empty when the relationship is missing
};

// The parts of a workbook package that the reader needs, found through the relationships as
// a consumer of the package must: the package's own relationships lead to the workbook, and
// the workbook's to its sheets, shared strings and styles. Raises EForeignPackage for a zip
// that holds no workbook and EPackageError for a damaged one.
class OoxmlPackage {
public:
    // The bytes must outlive the package.
    OoxmlPackage(const std::uint8_t* data, std::size_t size);

    const std::vector<OoxmlSheetEntry>& Sheets() const { return sheets_; }
    // Empty when the workbook has none.
    const std::string& SharedStringsPart() const { return sharedStrings_; }
    const std::string& StylesPart() const { return styles_; }

    // Streams a part; raises EPackageError, naming the part, when it is missing or cannot be
    // read.
    // size, when given, receives the part's declared size.
    std::unique_ptr<ByteSource> OpenPart(const std::string& part,
                                         std::size_t* size = nullptr) const;

    // The folder of a part name with its trailing "/" (empty at the root) joined with a
    // relationship's target: "/" starts from the package's root, "." and ".." are resolved.
    // Empty when the target climbs above the root.
    static std::string ResolveTarget(std::string_view sourcePart, std::string_view target);

private:
    struct Relationship {
        std::string id;
        std::string type;
        std::string target;  // resolved part name
    };
    std::vector<Relationship> ReadRelationships(const std::string& sourcePart, bool required) const;
    std::string FindWorkbookPart() const;
    void ReadWorkbook(const std::string& workbookPart);

    ZipArchive zip_;
    std::vector<OoxmlSheetEntry> sheets_;
    std::string sharedStrings_;
    std::string styles_;
};
