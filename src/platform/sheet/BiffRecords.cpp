#include "platform/sheet/BiffRecords.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/sheet/BiffDamage.h"

namespace {

constexpr std::size_t kHeaderSize = 4;

std::uint16_t Le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

std::string BiffRecordName(std::uint16_t type) {
    struct Name {
        std::uint16_t type;
        const char* name;
    };
    static const Name kNames[] = {
        {biff::kFormula, "FORMULA"},
        {biff::kEof, "EOF"},
        {biff::kFilePass, "FILEPASS"},
        {biff::kContinue, "CONTINUE"},
        {biff::kColInfo, "COLINFO"},
        {biff::kBoundSheet, "BOUNDSHEET"},
        {biff::kMulRk, "MULRK"},
        {biff::kMulBlank, "MULBLANK"},
        {biff::kRString, "RSTRING"},
        {biff::kXf, "XF"},
        {biff::kSst, "SST"},
        {biff::kLabelSst, "LABELSST"},
        {biff::kDimensions, "DIMENSIONS"},
        {biff::kBlank, "BLANK"},
        {biff::kNumber, "NUMBER"},
        {biff::kLabel, "LABEL"},
        {biff::kBoolErr, "BOOLERR"},
        {biff::kString, "STRING"},
        {biff::kRow, "ROW"},
        {biff::kRk, "RK"},
        {biff::kFormat, "FORMAT"},
        {biff::kBof, "BOF"},
    };
    for (const Name& name : kNames) {
        if (name.type == type) {
            return name.name;
        }
    }
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%04X", static_cast<unsigned>(type));
    return hex;
}

BiffRecordReader::BiffRecordReader(std::span<const std::uint8_t> stream, std::size_t start)
    : stream_(stream), position_(start) {}

std::size_t BiffRecordReader::ContinuedSize(std::size_t at) const {
    std::size_t size = 0;
    while (stream_.size() - at >= kHeaderSize && Le16(stream_.data() + at) == biff::kContinue) {
        const std::size_t more = Le16(stream_.data() + at + 2);
        if (more > stream_.size() - at - kHeaderSize) {
            break;  // Next reports it
        }
        size += more;
        at += kHeaderSize + more;
    }
    return size;
}

bool BiffRecordReader::Next(BiffRecord& record) {
    if (position_ >= stream_.size()) {
        return false;
    }
    const auto runsPast = [](std::size_t at) {
        throw EBiffDamage("the record at offset " + std::to_string(at) +
                          " of the workbook stream runs past its end");
    };
    if (stream_.size() - position_ < kHeaderSize) {
        runsPast(position_);
    }
    record.type = Le16(stream_.data() + position_);
    record.offset = position_;
    const std::size_t size = Le16(stream_.data() + position_ + 2);
    const std::size_t body = position_ + kHeaderSize;
    if (size > stream_.size() - body) {
        runsPast(position_);
    }
    position_ = body + size;
    record.data = stream_.subspan(body, size);
    record.breaks = {};

    // Most records stand alone and are read where they lie; only one that CONTINUE records
    // follow is copied together.
    bool joined = false;
    while (stream_.size() - position_ >= kHeaderSize &&
           Le16(stream_.data() + position_) == biff::kContinue) {
        const std::size_t more = Le16(stream_.data() + position_ + 2);
        const std::size_t moreBody = position_ + kHeaderSize;
        if (more > stream_.size() - moreBody) {
            runsPast(position_);
        }
        if (!joined) {
            // A large SST runs through thousands of CONTINUE records: room for all of them
            // first, which the stream already holds, rather than growing copy by copy.
            joined_.clear();
            joined_.reserve(record.data.size() + ContinuedSize(position_));
            joined_.assign(record.data.begin(), record.data.end());
            breaks_.clear();
            joined = true;
        }
        // An empty CONTINUE carries nothing, not even the option byte of a text.
        if (more > 0) {
            breaks_.push_back(joined_.size());
            joined_.insert(joined_.end(), stream_.begin() + static_cast<std::ptrdiff_t>(moreBody),
                           stream_.begin() + static_cast<std::ptrdiff_t>(moreBody + more));
        }
        position_ = moreBody + more;
    }
    if (joined) {
        record.data = joined_;
        record.breaks = breaks_;
    }
    return true;
}

BiffRecordCursor::BiffRecordCursor(const BiffRecord& record)
    : ByteCursor(record.data.data(), record.data.size()), breaks_(record.breaks) {}

bool BiffRecordCursor::AtBreak() {
    while (breakIndex_ < breaks_.size() && breaks_[breakIndex_] < Position()) {
        ++breakIndex_;
    }
    return breakIndex_ < breaks_.size() && breaks_[breakIndex_] == Position();
}

std::size_t BiffRecordCursor::NextBreakAfterHere() {
    std::size_t index = breakIndex_;
    while (index < breaks_.size() && breaks_[index] <= Position()) {
        ++index;
    }
    return index < breaks_.size() ? breaks_[index] : Size();
}

bool BiffRecordCursor::ReadText(int countBytes, UnicodeString& text) {
    text.clear();
    return AppendText(countBytes, text);
}

bool BiffRecordCursor::ReadTextUpToRecordEnd(int countBytes, UnicodeString& text) {
    text.clear();
    return AppendText(countBytes, text, true);
}

bool BiffRecordCursor::AppendText(int countBytes, UnicodeString& text) {
    return AppendText(countBytes, text, false);
}

bool BiffRecordCursor::AppendText(int countBytes, UnicodeString& text, bool mayEndEarly) {
    std::size_t count = countBytes == 1 ? U8() : U16();
    const std::uint8_t flags = U8();
    const std::size_t runs = (flags & 0x08) != 0 ? U16() : 0;
    const std::size_t phonetic = (flags & 0x04) != 0 ? U32() : 0;
    bool wide = (flags & 0x01) != 0;
    if (!Ok()) {
        return false;
    }
    text.reserve(text.size() + std::min(count, Remaining()));
    // Characters split across a CONTINUE go on after an option byte there, which may switch
    // between 8-bit and 16-bit units; formatting runs and phonetic data go on without one. A
    // CONTINUE may end right after its option byte, so the next one can begin at once with its own.
    while (count > 0) {
        if (AtBreak()) {
            wide = (U8() & 0x01) != 0;
            continue;
        }
        const std::size_t unit = wide ? 2 : 1;
        const std::size_t limit = NextBreakAfterHere();
        const std::size_t fit = (limit - Position()) / unit;
        if (fit == 0 && limit == Size() && mayEndEarly) {
            // What the text would go on with (its runs, its phonetic data) is gone with it.
            Seek(Size());
            return Ok();
        }
        const std::size_t take = std::min(fit, count);
        const std::uint8_t* units = take > 0 ? Take(take * unit) : nullptr;
        if (units == nullptr) {
            Seek(Size() + 1);  // fails the cursor
            return false;
        }
        const std::size_t old = text.size();
        text.resize(old + take);
        for (std::size_t i = 0; i < take; ++i) {
            text[old + i] = wide ? static_cast<char16_t>(units[2 * i] | (units[2 * i + 1] << 8))
                                 : static_cast<char16_t>(units[i]);
        }
        count -= take;
    }
    Skip(runs * 4);
    Skip(phonetic);
    return Ok();
}
