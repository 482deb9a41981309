/*
 * Reads a language file of key=text lines into a map from UTF-8 keys to UTF-16 texts.
 * ReadLanguageFile reads the whole file as bytes, skips a leading BOM, splits the bytes on
 * newlines, trims each line and decodes each text with DecodeUtf8. It fills a map of its own and
 * moves that map into the caller's only at the end, so all old entries are replaced, and a file
 * that cannot be read leaves them as they were.
 */
#include "hostkit/LanguageFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "hostkit/HostState.h"

namespace hostkit {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// UTF-8 to UTF-16; each malformed sequence becomes one U+FFFD, as the system's conversion gives.
std::u16string DecodeUtf8(std::string_view text) {
    std::u16string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // Sequence length from the lead byte. The value 4 marks a byte that cannot start a
        // sequence: a continuation byte, a lead below 0xC2 that could only give an overlong form,
        // or a lead above 0xF4.
        std::size_t extra = lead < 0x80   ? 0
                            : lead < 0xC2 ? 4
                            : lead < 0xE0 ? 1
                            : lead < 0xF0 ? 2
                            : lead < 0xF5 ? 3
                                          : 4;
        if (extra == 4) {
            out += kReplacement;
            ++at;
            continue;
        }
        // Example: "é" is C3 A9. Lead C3 has extra 1 and keeps C3 & 1F = 03, then the continuation
        // gives (03 << 6) | 29 = E9.
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        std::size_t taken = 1;
        // Stops at a byte that is not a continuation, or at the end of the text. That byte is not
        // consumed and starts the next round.
        while (taken <= extra && at + taken < text.size() &&
               (static_cast<unsigned char>(text[at + taken]) & 0xC0) == 0x80) {
            code = (code << 6) | (static_cast<unsigned char>(text[at + taken]) & 0x3F);
            ++taken;
        }
        at += taken;
        const char32_t least[] = {0, 0x80, 0x800, 0x10000};
        // Too few continuation bytes, an overlong form, a value past U+10FFFF or a surrogate each
        // give one replacement.
        if (taken <= extra || code < least[extra] || code > 0x10FFFF ||
            (code >= 0xD800 && code <= 0xDFFF)) {
            out += kReplacement;
        } else if (code >= 0x10000) {
            // Example: U+1F600 gives D83D, then DE00.
            out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
    return out;
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

bool ReadLanguageFile(const std::u16string& path, std::map<std::string, std::u16string>& texts) {
    const std::filesystem::path name(path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(name, error)) {
        return false;
    }
    std::ifstream file(name, std::ios::binary);
    if (!file) {
        return false;
    }
    const std::string content{std::istreambuf_iterator<char>(file),
                              std::istreambuf_iterator<char>()};
    std::string_view rest(content);
    if (rest.starts_with("\xEF\xBB\xBF")) {
        rest.remove_prefix(3);
    }
    std::map<std::string, std::u16string> loaded;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = Trimmed(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        const std::size_t equals = line.find('=');
        // A "#" starts a comment only as the first non-blank byte of a line. A line without "=" is
        // skipped.
        if (line.empty() || line[0] == '#' || equals == std::string_view::npos) {
            continue;
        }
        // The first "=" splits the line, so a text may hold "=". A repeated key keeps its last
        // text.
        loaded[std::string(Trimmed(line.substr(0, equals)))] =
            DecodeUtf8(Trimmed(line.substr(equals + 1)));
    }
    texts = std::move(loaded);
    return true;
}

bool LoadLanguageFile(const std::u16string& path) {
    return ReadLanguageFile(path, Host().Texts);
}

}  // namespace hostkit
