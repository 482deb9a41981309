/*
 * Reads the globals substream of a BIFF8 workbook stream: the BOF version, the sheet list, the
 * shared strings, and for each XF style whether numbers in it are dates. Records are walked until
 * EOF or the stream's end. A non-BIFF8 version returns right after the BOF, and FILEPASS returns
 * at once with whatever was read before it. FORMAT answers and XF format indexes are gathered
 * first and matched only at the end, so their order in the stream does not matter.
 */
#include "platform/sheet/BiffGlobals.h"

#include <string>
#include <unordered_map>

#include "platform/sheet/BiffDamage.h"
#include "platform/sheet/BiffRecords.h"
#include "platform/sheet/BiffSst.h"
#include "platform/sheet/NumberFormats.h"

namespace {

// Every shortfall, including a text running past its record, raises EBiffDamage naming the record
// and its offset.
[[noreturn]] void TooShort(const BiffRecord& record) {
    throw EBiffDamage("the " + BiffRecordName(record.type) + " record at offset " +
                      std::to_string(record.offset) + " is too short");
}

void RequireSize(const BiffRecord& record, std::size_t minimum) {
    if (record.data.size() < minimum) {
        TooShort(record);
    }
}

}  // namespace

BiffGlobals ReadBiffGlobals(std::span<const std::uint8_t> stream) {
    BiffGlobals globals;
    BiffRecordReader records(stream, 0);
    BiffRecord record;
    // An empty stream, or one whose first record is not BOF, is damage rather than an older
    // format.
    if (!records.Next(record) || record.type != biff::kBof) {
        throw EBiffDamage("the workbook stream does not begin with a BOF record");
    }
    RequireSize(record, 4);
    globals.version = BiffRecordCursor(record).U16();
    if (globals.version != kBiff8Version) {
        return globals;
    }

    std::unordered_map<std::uint16_t, bool> customDateFormats;
    std::vector<std::uint16_t> styleFormats;  // by XF index
    while (records.Next(record) && record.type != biff::kEof) {
        BiffRecordCursor cursor(record);
        switch (record.type) {
            case biff::kFilePass:
                globals.passwordProtected = true;
                return globals;
            case biff::kBoundSheet: {
                RequireSize(record, 8);
                BiffSheetEntry sheet;
                sheet.offset = cursor.U32();
                cursor.Skip(1);  // visibility: hidden sheets keep their place in the order
                sheet.type = cursor.U8();
                if (!cursor.ReadText(1, sheet.name)) {
                    TooShort(record);
                }
                globals.sheets.push_back(std::move(sheet));
                break;
            }
            case biff::kFormat: {
                RequireSize(record, 5);
                const std::uint16_t index = cursor.U16();
                UnicodeString code;
                // Some writers count more characters than they write.
                if (!cursor.ReadTextUpToRecordEnd(2, code)) {
                    TooShort(record);
                }
                // A later FORMAT with the same index replaces the earlier answer.
                customDateFormats[index] = IsDateFormatCode(code);
                break;
            }
            case biff::kXf:
                RequireSize(record, 20);
                cursor.Skip(2);  // font
                styleFormats.push_back(cursor.U16());
                break;
            case biff::kSst:
                globals.sharedStrings = ReadSharedStrings(record);
                break;
            default:
                break;
        }
    }

    // A FORMAT record replaces the built-in format of its number.
    globals.dateStyles.reserve(styleFormats.size());
    // For example, an XF with format 14 is a date by the built-in list, unless a FORMAT 14 with
    // code "0.00" was read.
    for (std::uint16_t format : styleFormats) {
        const auto custom = customDateFormats.find(format);
        globals.dateStyles.push_back(
            custom != customDateFormats.end() ? custom->second : IsBuiltInDateFormat(format));
    }
    return globals;
}
