/*
 * Reads an xlsx package held in memory and fills one sheet's SheetCells store at a time. The
 * package is opened in the constructor. The styles and shared strings parts are read on the first
 * successful ReadSheet and kept, and the shared strings are handed to every later store by shared
 * pointer. ReadPart and RethrowInPart add a part's name to a content error. Guard then turns
 * package errors into the reader's errors, which name the file.
 */
#include <memory>
#include <new>

#include "platform/sheet/OoxmlPackage.h"
#include "platform/sheet/OoxmlSharedStrings.h"
#include "platform/sheet/OoxmlStyles.h"
#include "platform/sheet/OoxmlWorksheet.h"
#include "platform/sheet/PackageError.h"
#include "platform/sheet/WorkbookReader.h"

namespace {

// An xlsx or xlsm package. Shared strings and styles are read once, with the first sheet.
class OoxmlWorkbook : public WorkbookReader {
public:
    OoxmlWorkbook(std::vector<std::uint8_t> bytes, const UnicodeString& path)
        : bytes_(std::move(bytes)), path_(path) {
        // The package is handed bytes_.data(). bytes_ is declared before package_, so it is built
        // before the package and destroyed after it.
        Guard([&] { package_ = std::make_unique<OoxmlPackage>(bytes_.data(), bytes_.size()); });
    }

    int SheetCount() const override { return static_cast<int>(package_->Sheets().size()); }

    void ReadSheet(int index, SheetCells& into) override {
        Guard([&] {
            // at() throws std::out_of_range for an index outside the sheet list, and Guard lets
            // that pass unchanged.
            const OoxmlSheetEntry& sheet = package_->Sheets().at(static_cast<std::size_t>(index));
            if (sheet.part.empty()) {
                throw EPackageError("the sheet '" + sheet.name + "' has no part");
            }
            ReadSharedParts();
            into.UseSharedStrings(sharedStrings_);
            std::size_t size = 0;
            std::unique_ptr<ByteSource> part = package_->OpenPart(sheet.part, &size);
            try {
                ReadOoxmlWorksheet(*part, size, dateStyles_, into);
            } catch (const EPackageError&) {
                // The error comes back naming the sheet's part, and Guard's EPackageError branch
                // then adds the file.
                RethrowInPart(sheet.part);
            }
        });
    }

private:
    template <typename Action>
    void Guard(Action action) {
        // EEntryError derives from EPackageError, so damage to a zip entry also ends in
        // ThrowDamaged. Other exceptions, such as std::length_error from a full store, pass
        // through untouched.
        try {
            action();
        } catch (const EPackageError& error) {
            ThrowDamaged(path_, error.what());
        } catch (const EForeignPackage& error) {
            ThrowNotWorkbook(path_, error.what());
        } catch (const EUnsupportedPackage& error) {
            ThrowUnsupported(path_, error.what());
        }
    }

    template <typename Reader>
    auto ReadPart(const std::string& name, Reader reader) {
        std::size_t size = 0;
        std::unique_ptr<ByteSource> part = package_->OpenPart(name, &size);
        try {
            // RethrowInPart never returns, so the only value this function yields is the reader's
            // result.
            return reader(*part, size);
        } catch (const EPackageError&) {
            RethrowInPart(name);
        }
    }

    void ReadSharedParts() {
        // sharedStrings_ is set on every completed pass, even without a shared strings part, so it
        // marks that both parts were read. If reading styles throws, it stays null and the next
        // ReadSheet tries again. Without a styles part, dateStyles_ stays empty and no cell reads
        // as a date.
        if (sharedStrings_) {
            return;
        }
        if (!package_->StylesPart().empty()) {
            dateStyles_ = ReadPart(package_->StylesPart(), ReadOoxmlDateStyles);
        }
        if (!package_->SharedStringsPart().empty()) {
            sharedStrings_ = ReadPart(package_->SharedStringsPart(), ReadOoxmlSharedStrings);
        } else {
            sharedStrings_ = std::make_shared<const SharedStrings>();
        }
    }

    std::vector<std::uint8_t> bytes_;
    UnicodeString path_;
    std::unique_ptr<OoxmlPackage> package_;
    std::shared_ptr<const SharedStrings> sharedStrings_;
    std::vector<bool> dateStyles_;
};

}  // namespace

std::unique_ptr<WorkbookReader> OpenOoxmlWorkbook(std::vector<std::uint8_t> bytes,
                                                  const UnicodeString& path) {
    return std::make_unique<OoxmlWorkbook>(std::move(bytes), path);
}
