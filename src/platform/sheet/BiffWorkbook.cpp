#include <string>

#include "platform/sheet/BiffDamage.h"
#include "platform/sheet/BiffGlobals.h"
#include "platform/sheet/BiffSheet.h"
#include "platform/sheet/CompoundFile.h"
#include "platform/sheet/WorkbookReader.h"

namespace {

class BiffWorkbook : public WorkbookReader {
public:
    BiffWorkbook(std::vector<std::uint8_t> stream, BiffGlobals globals, const UnicodeString& path)
        : stream_(std::move(stream)), globals_(std::move(globals)), path_(path) {}

    int SheetCount() const override { return static_cast<int>(globals_.sheets.size()); }

    void ReadSheet(int index, SheetCells& into) override {
        if (index < 0 || index >= SheetCount()) {
            return;
        }
        // Charts, macro sheets and modules hold no cells for the caller: they read as empty.
        const BiffSheetEntry& sheet = globals_.sheets[static_cast<std::size_t>(index)];
        if (sheet.type != kWorksheetType) {
            return;
        }
        try {
            ReadBiffSheet(stream_, globals_, sheet, into);
        } catch (const EBiffDamage& damage) {
            ThrowDamaged(path_, damage.what());
        }
    }

private:
    std::vector<std::uint8_t> stream_;
    BiffGlobals globals_;
    UnicodeString path_;
};

// The workbook stream of a compound file: "Workbook", or "Book" where a BIFF8 workbook is
// kept under its older name. Anything else in a compound file is not a workbook.
std::vector<std::uint8_t> WorkbookStream(std::vector<std::uint8_t> bytes,
                                         const UnicodeString& path) {
    const CompoundFile file(bytes);
    // An encrypted OOXML package travels inside a compound file.
    if (file.HasStream(u"EncryptedPackage")) {
        ThrowPasswordProtected(path);
    }
    if (file.HasStream(u"Workbook")) {
        return file.ReadStream(u"Workbook");
    }
    if (file.HasStream(u"Book")) {
        return file.ReadStream(u"Book");
    }
    ThrowNotWorkbook(path, "it is a compound document without a workbook stream");
}

}  // namespace

std::unique_ptr<WorkbookReader> OpenBiffWorkbook(std::vector<std::uint8_t> bytes,
                                                 const UnicodeString& path) {
    try {
        // The file's bytes go once the stream is copied out of them.
        std::vector<std::uint8_t> stream = WorkbookStream(std::move(bytes), path);
        BiffGlobals globals = ReadBiffGlobals(stream);
        if (globals.version != kBiff8Version) {
            ThrowOlderFormat(path, "Excel 5.0/95");
        }
        if (globals.passwordProtected) {
            ThrowPasswordProtected(path);
        }
        return std::make_unique<BiffWorkbook>(std::move(stream), std::move(globals), path);
    } catch (const EBiffDamage& damage) {
        ThrowDamaged(path, damage.what());
    }
}
