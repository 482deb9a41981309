#include "platform/sheet/SheetCells.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;
// Far beyond any link table, and what a 32-bit process can still hold.
constexpr std::size_t kMaxCells = std::size_t{1} << 24;
// Room reserved at most ahead of the cells (12 MiB).
constexpr std::size_t kMaxReservedCells = std::size_t{1} << 20;
// The last column of the OOXML format before LibreOffice 7.4 (column AMJ).
constexpr int kLegacyLastColumn = 1024;

}  // namespace

void SheetCells::Reserve(std::size_t cells) {
    cells_.reserve(std::min(cells, kMaxReservedCells));
}

void SheetCells::AddRow(int row) {
    if (row >= 1 && row <= kMaxRows && row > rowCount_) {
        rowCount_ = row;
        indexed_ = false;
    }
}

// The rule for settings of whole columns: a range counts up to its last column, unless it runs
// to the end of the row as its writer knew it, which is formatting of whole rows rather than of
// columns: the format's last column (Excel writes max="16384" in OOXML, 256 in BIFF8), or
// column 1,024 and beyond, where LibreOffice ended its rows and still ends the default ranges
// it writes (max="1024" or "1025"). Counting those would offer the user a thousand empty
// columns to choose from. Readers pass only ranges with settings of their own (a width, a
// style, hidden, an outline level), not ranges that only restate the defaults.
void SheetCells::AddColumnSettings(int first, int last, int formatLastColumn) {
    if (first < 1 || last < first || last >= formatLastColumn || last >= kLegacyLastColumn) {
        return;
    }
    columnCount_ = std::max(columnCount_, last);
}

void SheetCells::SetCell(int row, int column, TCellValue value) {
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns) {
        return;
    }
    if (value.Kind == TCellKind::Empty) {
        Place(row, column, TCellKind::Empty, Store::None, 0);
    } else if (value.Text.empty() && value.Kind != TCellKind::Text) {
        Place(row, column, value.Kind, Store::Number, numbers_.size());
        numbers_.push_back(value.Number);
    } else {
        Place(row, column, value.Kind, Store::Whole, values_.size());
        values_.push_back(std::move(value));
    }
}

void SheetCells::UseSharedStrings(std::shared_ptr<const SharedStrings> strings) {
    shared_ = std::move(strings);
}

void SheetCells::SetSharedCell(int row, int column, std::size_t index) {
    if (!shared_ || index >= shared_->Count()) {
        throw std::out_of_range("no shared string " + std::to_string(index));
    }
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns) {
        return;
    }
    Place(row, column, TCellKind::Text, Store::Shared, index);
}

void SheetCells::Place(int row, int column, TCellKind kind, Store store, std::size_t index) {
    if (cells_.size() >= kMaxCells || index > UINT32_MAX) {
        throw std::length_error("the sheet holds more than " + std::to_string(kMaxCells) +
                                " cells");
    }
    if (!cells_.empty()) {
        const Cell& last = cells_.back();
        if (row < last.row || (row == last.row && column <= last.column)) {
            ordered_ = false;
        }
    }
    cells_.push_back({row, static_cast<std::uint16_t>(column), static_cast<std::uint8_t>(kind),
                      store, static_cast<std::uint32_t>(index)});
    indexed_ = false;
    rowCount_ = std::max(rowCount_, row);
    columnCount_ = std::max(columnCount_, column);
}

void SheetCells::Index() const {
    if (!ordered_) {
        std::stable_sort(cells_.begin(), cells_.end(), [](const Cell& a, const Cell& b) {
            return a.row != b.row ? a.row < b.row : a.column < b.column;
        });
        // Of cells at one place, the one that came last holds.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            if (kept > 0 && cells_[kept - 1].row == cells_[i].row &&
                cells_[kept - 1].column == cells_[i].column) {
                cells_[kept - 1] = cells_[i];
            } else {
                cells_[kept++] = cells_[i];
            }
        }
        cells_.resize(kept);
        ordered_ = true;
    }
    rowStarts_.assign(static_cast<std::size_t>(rowCount_) + 2, 0);
    std::size_t cell = 0;
    for (std::size_t row = 1; row < rowStarts_.size(); ++row) {
        while (cell < cells_.size() && static_cast<std::size_t>(cells_[cell].row) < row) {
            ++cell;
        }
        rowStarts_[row] = static_cast<std::uint32_t>(cell);
    }
    indexed_ = true;
}

const SheetCells::Cell* SheetCells::Locate(int row, int column) const {
    if (row < 1 || row > rowCount_) {
        return nullptr;
    }
    if (!indexed_) {
        Index();
    }
    auto begin = cells_.begin() + rowStarts_[static_cast<std::size_t>(row)];
    auto end = cells_.begin() + rowStarts_[static_cast<std::size_t>(row) + 1];
    // A row's cells mostly run from column 1 without a gap: the cell is where that puts it.
    if (column >= 1 && column <= end - begin && begin[column - 1].column == column) {
        return &begin[column - 1];
    }
    auto at = std::lower_bound(begin, end, column,
                               [](const Cell& cell, int value) { return cell.column < value; });
    return at != end && at->column == column ? &*at : nullptr;
}

std::optional<TCellView> SheetCells::Find(int row, int column) const {
    const Cell* cell = Locate(row, column);
    return cell != nullptr ? std::optional<TCellView>(View(*cell)) : std::nullopt;
}

TCellView SheetCells::ViewAt(int row, int column) const {
    const Cell* cell = Locate(row, column);
    return cell != nullptr ? View(*cell) : TCellView{};
}

TCellView SheetCells::View(const Cell& cell) const {
    const auto kind = static_cast<TCellKind>(cell.kind);
    switch (cell.store) {
        case Store::Shared:
            return {kind, shared_->At(cell.index), 0};
        case Store::Number:
            return {kind, {}, numbers_[cell.index]};
        case Store::Whole: {
            const TCellValue& value = values_[cell.index];
            return {kind, value.Text, value.Number};
        }
        default:
            return {};
    }
}

TCellValue SheetCells::ValueAt(int row, int column) const {
    TCellView view = ViewAt(row, column);
    return {view.Kind, UnicodeString(view.Text), view.Number};
}
