/*
 * Opens a workbook from its bytes and serves the cells of one selected sheet. The constructor
 * reads the whole file and keeps a reader chosen by the leading bytes. SelectSheet has that reader
 * fill a fresh SheetCells, and the count and cell queries read that store, giving 0 and empty
 * values before any sheet is selected. Reading turns exhausted memory into an EXlsError that names
 * the file.
 */
#include "platform/sheet/XlsFile.h"

#include <cstring>
#include <new>
#include <stdexcept>

#include "platform/rtl/FileSystem.h"
#include "platform/sheet/BareBiffFormat.h"
#include "platform/sheet/ForeignContent.h"

namespace {

constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

std::unique_ptr<WorkbookReader> OpenByContent(std::vector<std::uint8_t> bytes,
                                              const UnicodeString& path) {
    static const std::uint8_t kZip[] = {'P', 'K'};
    static const std::uint8_t kCompoundFile[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    // Any zip record may come first: a local header, or the end record of an empty archive.
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), kZip, sizeof kZip) == 0 && bytes[2] < 9 &&
        bytes[3] < 9) {
        return OpenOoxmlWorkbook(std::move(bytes), path);
    }
    if (bytes.size() >= sizeof kCompoundFile &&
        std::memcmp(bytes.data(), kCompoundFile, sizeof kCompoundFile) == 0) {
        return OpenBiffWorkbook(std::move(bytes), path);
    }
    // Content that neither check accepts is first tested for an older bare format, so such a file
    // gets advice to resave rather than a plain refusal.
    const std::string older = BareBiffFormat(bytes.data(), bytes.size());
    if (!older.empty()) {
        ThrowOlderFormat(path, older);
    }
    ThrowNotWorkbook(path, DescribeForeignContent(bytes.data(), bytes.size()));
}

// Runs a read; memory that runs out on a huge sheet is an error of that file, not a crash.
template <typename Action>
void Reading(const UnicodeString& path, Action action) {
    // Only these two failures become EXlsError; any other exception, including an EXlsError raised
    // by a reader, passes through unchanged.
    try {
        action();
    } catch (const std::bad_alloc&) {
        throw EXlsError(DisplayPath(path) + " is too large to read");
    } catch (const std::length_error& error) {
        throw EXlsError(DisplayPath(path) + " is too large to read: " + error.what());
    }
}

}  // namespace

TXlsFile::TXlsFile(const UnicodeString& path) : path_(path) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = ReadFileBytes(path);
    } catch (const EFileError& error) {
        throw EXlsError(error.what());
    }
    Reading(path_, [&] { reader_ = OpenByContent(std::move(bytes), path); });
}

TXlsFile::~TXlsFile() = default;

int TXlsFile::SheetCount() const {
    return reader_->SheetCount();
}

void TXlsFile::SelectSheet(int number) {
    if (number < 1 || number > reader_->SheetCount()) {
        throw EXlsError("Sheet " + std::to_string(number) + " does not exist in " +
                        DisplayPath(path_));
    }
    // The old sheet is dropped before the new one is read, so two sheets are never held at once,
    // and a read that throws leaves no sheet active.
    active_.reset();
    Reading(path_, [&] {
        auto cells = std::make_unique<SheetCells>();
        reader_->ReadSheet(number - 1, *cells);
        // The store becomes active only after ReadSheet returns, so a partly filled store is never
        // seen.
        active_ = std::move(cells);
    });
}

int TXlsFile::SheetRowCount() const {
    return active_ ? active_->RowCount() : 0;
}

int TXlsFile::SheetColumnCount() const {
    return active_ ? active_->ColumnCount() : 0;
}

TCellValue TXlsFile::CellValueAt(int row, int column) const {
    TCellView view = CellViewAt(row, column);
    return {view.Kind, UnicodeString(view.Text), view.Number};
}

TCellView TXlsFile::CellViewAt(int row, int column) const {
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns) {
        throw EXlsError("Cell (" + std::to_string(row) + ", " + std::to_string(column) +
                        ") is outside the sheet's limits");
    }
    return active_ ? active_->ViewAt(row, column) : TCellView();
}
