/*
 * Counts passed and failed checks for an end-to-end program and prints each failure as soon as it
 * happens. Stdout is flushed after every check, so the lines already printed are out even if the
 * program stops later. Summary turns the counts into the exit code. The Utf8, Quoted and Describe
 * helpers turn wide texts, control characters and grid rows into readable message text.
 */
#include "common/Check.h"

#include <windows.h>

#include <cstdio>

namespace e2e {
namespace {
int passed = 0;
int failed = 0;

void PrintFailure(const std::string& what, std::source_location where) {
    std::printf("FAILED: %s\n  at %s:%u\n", what.c_str(), where.file_name(),
                static_cast<unsigned>(where.line()));
}

}  // namespace

void Check(bool condition, const std::string& what, std::source_location where) {
    if (condition) {
        ++passed;
    } else {
        ++failed;
        PrintFailure(what, where);
    }
    std::fflush(stdout);
}

void Fail(const std::string& what, const std::string& expected, const std::string& actual,
          std::source_location where) {
    ++failed;
    PrintFailure(what, where);
    std::printf("  expected: %s\n  actual:   %s\n", expected.c_str(), actual.c_str());
    std::fflush(stdout);
}

int Summary() {
    std::printf("%d passed, %d failed\n", passed, failed);
    std::fflush(stdout);
    return failed == 0 ? 0 : 1;
}

std::string Utf8(const wchar_t* text) {
    if (text == nullptr) {
        return "<none>";
    }
    // The first call measures the text with its terminator. The buffer holds at least one unit, so
    // removing the terminator never underflows when the conversion fails and returns 0; for L"ab"
    // the size is 3, which leaves "ab".
    int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    out.resize(out.size() - 1);
    return out;
}

std::string Utf8(const std::u16string& text) {
    // On Windows, wchar_t and char16_t are both 16-bit units, so the same units are read as wide
    // text.
    return Utf8(reinterpret_cast<const wchar_t*>(text.c_str()));
}

std::string Quoted(std::string_view utf8) {
    std::string text = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // A tab becomes "\x09". Bytes from 0x80 up pass through untouched, so multibyte UTF-8
        // sequences stay whole.
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            text += escaped;
        } else {
            text += c;
        }
    }
    return text + "\"";
}

std::string Describe(const std::vector<Row>& rows) {
    std::string text;
    for (const Row& row : rows) {
        text += "\n  {";
        for (const std::wstring& cell : row) {
            text += " " + Utf8(cell.c_str()) + " |";
        }
        text += "}";
    }
    return text;
}

}  // namespace e2e
