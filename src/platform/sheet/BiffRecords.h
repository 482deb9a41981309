#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/rtl/ByteCursor.h"
#include "platform/rtl/UnicodeString.h"

// The BIFF8 record numbers that the reader decodes.
namespace biff {
inline constexpr std::uint16_t kFormula = 0x0006;
inline constexpr std::uint16_t kEof = 0x000A;
inline constexpr std::uint16_t kFilePass = 0x002F;
inline constexpr std::uint16_t kContinue = 0x003C;
inline constexpr std::uint16_t kColInfo = 0x007D;
inline constexpr std::uint16_t kBoundSheet = 0x0085;
inline constexpr std::uint16_t kMulRk = 0x00BD;
inline constexpr std::uint16_t kMulBlank = 0x00BE;
inline constexpr std::uint16_t kRString = 0x00D6;
inline constexpr std::uint16_t kXf = 0x00E0;
inline constexpr std::uint16_t kSst = 0x00FC;
inline constexpr std::uint16_t kLabelSst = 0x00FD;
inline constexpr std::uint16_t kDimensions = 0x0200;
inline constexpr std::uint16_t kBlank = 0x0201;
inline constexpr std::uint16_t kNumber = 0x0203;
inline constexpr std::uint16_t kLabel = 0x0204;
inline constexpr std::uint16_t kBoolErr = 0x0205;
inline constexpr std::uint16_t kString = 0x0207;
inline constexpr std::uint16_t kRow = 0x0208;
inline constexpr std::uint16_t kRk = 0x027E;
inline constexpr std::uint16_t kFormat = 0x041E;
inline constexpr std::uint16_t kBof = 0x0809;
}  // namespace biff

// One record with the bodies of the CONTINUE records that follow it joined to its own.
struct BiffRecord {
    std::uint16_t type = 0;
    std::size_t offset = 0;               // of the record's header in the stream
    std::span<const std::uint8_t> data;   // the joined body
    std::span<const std::size_t> breaks;  // where in data each CONTINUE body begins
};

// Walks the records of a workbook stream. A record that runs past the stream raises
// EBiffDamage. The record that Next gives stays valid until the next call.
class BiffRecordReader {
public:
    BiffRecordReader(std::span<const std::uint8_t> stream, std::size_t start);

    // False at the end of the stream.
    bool Next(BiffRecord& record);

private:
    // The bodies of the CONTINUE records from that offset on.
    std::size_t ContinuedSize(std::size_t at) const;

    std::span<const std::uint8_t> stream_;
    std::size_t position_;
    std::vector<std::uint8_t> joined_;
    std::vector<std::size_t> breaks_;
};

// Reads the fields of one record. Plain reads run across CONTINUE breaks as if they were not
// there; texts follow their own rule at a break.
class BiffRecordCursor : public ByteCursor {
public:
    explicit BiffRecordCursor(const BiffRecord& record);

    // An XLUnicodeString whose character count takes countBytes (1 or 2): its characters, with
    // formatting runs and phonetic data skipped. False when the record ends first.
    bool ReadText(int countBytes, UnicodeString& text);
    // The same, appended to what the text holds.
    bool AppendText(int countBytes, UnicodeString& text);
    // Like ReadText, but the record may end before the characters that the count declares:
    // the text is then the whole characters that it holds.
    bool ReadTextUpToRecordEnd(int countBytes, UnicodeString& text);

private:
    bool AppendText(int countBytes, UnicodeString& text, bool mayEndEarly);
    bool AtBreak();
    std::size_t NextBreakAfterHere();

    std::span<const std::size_t> breaks_;
    std::size_t breakIndex_ = 0;  // the first break at or after the position
};

// The record's name as an error message shows it.
std::string BiffRecordName(std::uint16_t type);
