/*
 * Names what a file that is not a workbook holds, judging only by its first 4096 bytes. SampleText
 * turns that start into 8-bit text, or rejects it when it holds control bytes.
 * DescribeForeignContent then looks at the first non-blank character: a '<' means markup, which is
 * called HTML when it holds one of a few tag marks and XML otherwise; anything else is plain text.
 * Empty input is reported before any sampling.
 */
#include "platform/sheet/ForeignContent.h"

#include <algorithm>
#include <string_view>

namespace {

// Only this many bytes are looked at, however large the file.
constexpr std::size_t kSample = 4096;

std::string LowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// The start of the file as 8-bit text: UTF-16 (with its mark) reduced to its low bytes, a
// UTF-8 mark dropped. Empty when the start holds bytes that no text holds.
bool SampleText(const std::uint8_t* data, std::size_t size, std::string& text) {
    std::size_t count = std::min(size, kSample);
    bool utf16le = count >= 2 && data[0] == 0xFF && data[1] == 0xFE;
    bool utf16be = count >= 2 && data[0] == 0xFE && data[1] == 0xFF;
    if (utf16le || utf16be) {
        // Pairs start after the two-byte mark, and an odd last byte is dropped. A character above
        // 255 becomes '?', which passes the control check, so non-Latin UTF-16 text still counts
        // as text.
        for (std::size_t i = 2; i + 1 < count; i += 2) {
            std::uint8_t high = utf16le ? data[i + 1] : data[i];
            std::uint8_t low = utf16le ? data[i] : data[i + 1];
            text.push_back(high == 0 ? static_cast<char>(low) : '?');
        }
    } else {
        std::size_t start =
            count >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF ? 3 : 0;
        text.assign(reinterpret_cast<const char*>(data) + start, count - start);
    }
    // A byte below 0x20 other than tab, LF, CR or FF means binary. Bytes of 0x80 and up pass, so
    // UTF-8 without a mark is text, while the NULs of UTF-16 without a mark fail.
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f') {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string DescribeForeignContent(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return "it is empty";
    }
    std::string text;
    if (!SampleText(data, size, text)) {
        return "its format is not known";
    }
    std::string lower = LowerAscii(text);
    // An all-blank sample has no '<' and so is called text.
    std::size_t first = lower.find_first_not_of(" \t\r\n\f");
    if (first != std::string::npos && lower[first] == '<') {
        // The sample is lowercased, so "<!DOCTYPE HTML" matches. Marks are searched anywhere in
        // the sample, so "<?xml ...?><html>" counts as HTML.
        for (std::string_view mark : {"<html", "<!doctype html", "<table", "<body", "<head"}) {
            if (lower.find(mark) != std::string::npos) {
                return "it is an HTML file";
            }
        }
        return "it is an XML file";
    }
    return "it is a text file";
}
