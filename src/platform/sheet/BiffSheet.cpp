#include "platform/sheet/BiffSheet.h"

#include <cstring>
#include <string>

#include "platform/sheet/BiffDamage.h"
#include "platform/sheet/BiffRecords.h"

namespace {

constexpr int kFormatColumns = 256;
constexpr std::uint16_t kSharedFormula = 0x04BC;
constexpr std::uint16_t kArrayFormula = 0x0221;
constexpr std::uint16_t kDataTable = 0x0236;

double DecodeRk(std::uint32_t rk) {
    double value = 0;
    if ((rk & 0x02) != 0) {
        value = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
    } else {
        const std::uint64_t bits = static_cast<std::uint64_t>(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return (rk & 0x01) != 0 ? value / 100 : value;
}

const char16_t* ErrorText(std::uint8_t code) {
    switch (code) {
        case 0x00:
            return u"#NULL!";
        case 0x07:
            return u"#DIV/0!";
        case 0x0F:
            return u"#VALUE!";
        case 0x17:
            return u"#REF!";
        case 0x1D:
            return u"#NAME?";
        case 0x24:
            return u"#NUM!";
        case 0x2A:
            return u"#N/A";
        default:
            return u"#N/A";
    }
}

TCellValue ErrorValue(TCellKind kind, std::uint8_t code) {
    TCellValue value;
    value.Kind = kind;
    value.Number = code;
    value.Text = ErrorText(code);
    return value;
}

class SheetDecoder {
public:
    SheetDecoder(const BiffGlobals& globals, SheetCells& into) : globals_(globals), into_(into) {}

    void Decode(const BiffRecord& record);
    void Finish() { CommitFormula(); }

private:
    struct Place {
        int row;
        int column;
    };

    [[noreturn]] static void Damaged(const BiffRecord& record, const std::string& what) {
        throw EBiffDamage("the " + BiffRecordName(record.type) + " record at offset " +
                          std::to_string(record.offset) + " " + what);
    }
    static void RequireSize(const BiffRecord& record, std::size_t minimum) {
        if (record.data.size() < minimum) {
            Damaged(record, "is too short");
        }
    }
    static Place ReadPlace(const BiffRecord& record, BiffRecordCursor& cursor, int width = 1);

    TCellValue Number(std::uint16_t style, double number) const;
    void CommitFormula();
    void DecodeFormula(const BiffRecord& record);
    void DecodeMulRk(const BiffRecord& record);
    void DecodeMulBlank(const BiffRecord& record);

    const BiffGlobals& globals_;
    SheetCells& into_;
    bool formulaWaits_ = false;  // for the STRING record that holds its text result
    Place formulaPlace_{};
    TCellValue formula_;
};

SheetDecoder::Place SheetDecoder::ReadPlace(const BiffRecord& record, BiffRecordCursor& cursor,
                                            int width) {
    Place place{cursor.U16() + 1, cursor.U16() + 1};
    if (place.column + width - 1 > kFormatColumns) {
        Damaged(record, "names a column past the format's " + std::to_string(kFormatColumns));
    }
    return place;
}

TCellValue SheetDecoder::Number(std::uint16_t style, double number) const {
    TCellValue value;
    const bool date = style < globals_.dateStyles.size() && globals_.dateStyles[style];
    value.Kind = date ? TCellKind::DateTime : TCellKind::Number;
    value.Number = number;
    return value;
}

void SheetDecoder::CommitFormula() {
    if (formulaWaits_) {
        into_.SetCell(formulaPlace_.row, formulaPlace_.column, std::move(formula_));
        formulaWaits_ = false;
    }
}

void SheetDecoder::Decode(const BiffRecord& record) {
    BiffRecordCursor cursor(record);
    if (record.type == biff::kString && formulaWaits_) {
        if (!cursor.ReadText(2, formula_.Text)) {
            Damaged(record, "is too short");
        }
        CommitFormula();
        return;
    }
    if (record.type != kSharedFormula && record.type != kArrayFormula &&
        record.type != kDataTable) {
        CommitFormula();
    }

    switch (record.type) {
        case biff::kLabelSst: {
            RequireSize(record, 10);
            const Place place = ReadPlace(record, cursor);
            cursor.Skip(2);
            const std::uint32_t index = cursor.U32();
            if (index >= globals_.sharedStrings->Count()) {
                Damaged(record, "names shared string " + std::to_string(index) + " of " +
                                    std::to_string(globals_.sharedStrings->Count()));
            }
            into_.SetSharedCell(place.row, place.column, index);
            break;
        }
        case biff::kLabel:
        case biff::kRString: {
            // A LABEL of no characters may end before its option byte, which has nothing to
            // tell then.
            const bool bareEmpty = record.type == biff::kLabel && record.data.size() == 8 &&
                                   record.data[6] == 0 && record.data[7] == 0;
            RequireSize(record, bareEmpty ? 8 : 9);
            const Place place = ReadPlace(record, cursor);
            cursor.Skip(2);
            TCellValue value;
            value.Kind = TCellKind::Text;
            if (!bareEmpty && !cursor.ReadText(2, value.Text)) {
                Damaged(record, "is too short");
            }
            into_.SetCell(place.row, place.column, std::move(value));
            break;
        }
        case biff::kNumber: {
            RequireSize(record, 14);
            const Place place = ReadPlace(record, cursor);
            const std::uint16_t style = cursor.U16();
            into_.SetCell(place.row, place.column, Number(style, cursor.F64()));
            break;
        }
        case biff::kRk: {
            RequireSize(record, 10);
            const Place place = ReadPlace(record, cursor);
            const std::uint16_t style = cursor.U16();
            into_.SetCell(place.row, place.column, Number(style, DecodeRk(cursor.U32())));
            break;
        }
        case biff::kMulRk:
            DecodeMulRk(record);
            break;
        case biff::kBoolErr: {
            RequireSize(record, 8);
            const Place place = ReadPlace(record, cursor);
            cursor.Skip(2);
            const std::uint8_t content = cursor.U8();
            if (cursor.U8() != 0) {
                into_.SetCell(place.row, place.column, ErrorValue(TCellKind::Error, content));
            } else {
                TCellValue value;
                value.Kind = TCellKind::Boolean;
                value.Number = content != 0 ? 1 : 0;
                into_.SetCell(place.row, place.column, std::move(value));
            }
            break;
        }
        // A blank cell holds formatting only. It is still a cell that the sheet holds, as a
        // <c> with only a style is in an OOXML sheet: it counts for the last row and the last
        // column, and reads as an empty value.
        case biff::kBlank: {
            RequireSize(record, 6);
            const Place place = ReadPlace(record, cursor);
            into_.SetCell(place.row, place.column, TCellValue());
            break;
        }
        case biff::kMulBlank:
            DecodeMulBlank(record);
            break;
        case biff::kFormula:
            DecodeFormula(record);
            break;
        case biff::kRow:
            // A row of its own holds no value, only a height or a format, and still counts.
            RequireSize(record, 16);
            into_.AddRow(cursor.U16() + 1);
            break;
        case biff::kColInfo: {
            // Some writers leave out the last byte, which is reserved.
            RequireSize(record, 11);
            const int first = cursor.U16() + 1;
            const int last = cursor.U16() + 1;
            into_.AddColumnSettings(first, last, kFormatColumns);
            break;
        }
        case biff::kDimensions:
            // Not used for the counts: the cells and ROW records give the same, and writers
            // are known to leave this one stale.
            RequireSize(record, 14);
            break;
        default:
            break;
    }
}

void SheetDecoder::DecodeMulRk(const BiffRecord& record) {
    // row, first column, (style, RK) for each cell, last column
    RequireSize(record, 12);
    const std::size_t count = (record.data.size() - 6) / 6;
    BiffRecordCursor cursor(record);
    const Place place = ReadPlace(record, cursor, static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint16_t style = cursor.U16();
        into_.SetCell(place.row, place.column + static_cast<int>(i),
                      Number(style, DecodeRk(cursor.U32())));
    }
}

void SheetDecoder::DecodeMulBlank(const BiffRecord& record) {
    // row, first column, a style for each cell, last column
    RequireSize(record, 8);
    const std::size_t count = (record.data.size() - 6) / 2;
    BiffRecordCursor cursor(record);
    const Place place = ReadPlace(record, cursor, static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
        into_.SetCell(place.row, place.column + static_cast<int>(i), TCellValue());
    }
}

void SheetDecoder::DecodeFormula(const BiffRecord& record) {
    // A formula is of kind formula whatever its result; the result is kept beside it.
    RequireSize(record, 20);
    BiffRecordCursor cursor(record);
    const Place place = ReadPlace(record, cursor);
    cursor.Skip(2);
    // The cached result: a number, or a tagged value with 0xFFFF in its last two bytes.
    const std::uint64_t result = cursor.U64();
    TCellValue value;
    value.Kind = TCellKind::Formula;
    if (result >> 48 != 0xFFFF) {
        std::memcpy(&value.Number, &result, sizeof value.Number);
        into_.SetCell(place.row, place.column, std::move(value));
        return;
    }
    const auto detail = static_cast<std::uint8_t>(result >> 16);
    switch (static_cast<std::uint8_t>(result)) {
        case 0:  // a text, in the STRING record that follows
            formulaWaits_ = true;
            formulaPlace_ = place;
            formula_ = std::move(value);
            return;
        case 1:
            value.Number = detail != 0 ? 1 : 0;
            break;
        case 2:
            value = ErrorValue(TCellKind::Formula, detail);
            break;
        default:  // 3: the empty text
            break;
    }
    into_.SetCell(place.row, place.column, std::move(value));
}

}  // namespace

void ReadBiffSheet(std::span<const std::uint8_t> stream, const BiffGlobals& globals,
                   const BiffSheetEntry& sheet, SheetCells& into) {
    const std::string name = "sheet '" + ToUtf8(sheet.name) + "'";
    if (sheet.offset >= stream.size()) {
        throw EBiffDamage(name + " lies at offset " + std::to_string(sheet.offset) +
                          ", past the end of the workbook stream");
    }
    BiffRecordReader records(stream, sheet.offset);
    BiffRecord record;
    if (!records.Next(record) || record.type != biff::kBof) {
        throw EBiffDamage(name + " does not begin with a BOF record at offset " +
                          std::to_string(sheet.offset));
    }
    into.UseSharedStrings(globals.sharedStrings);
    // A cell record takes 14 bytes or more (LABELSST, RK); the sheet's records lie from its
    // BOF on, other sheets' perhaps after them.
    into.Reserve((stream.size() - sheet.offset) / 14);
    SheetDecoder decoder(globals, into);
    // Charts inside the sheet come as nested BOF..EOF substreams; their records are skipped.
    int nested = 0;
    while (records.Next(record)) {
        if (record.type == biff::kBof) {
            ++nested;
        } else if (record.type == biff::kEof) {
            if (nested == 0) {
                break;
            }
            --nested;
        } else if (nested == 0) {
            decoder.Decode(record);
        }
    }
    decoder.Finish();
}
