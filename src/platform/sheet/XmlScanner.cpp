/*
 * Streams an XML document to an XmlHandler in pieces. ScanXml reads the source into a growing
 * buffer, and LineEnds folds line ends in place as the bytes arrive. Tokenizer::Scan then hands
 * every whole tag, text run and CDATA section to the handler and stops at the first incomplete
 * item, which is moved to the buffer's front before more bytes are read after it. Names, values
 * and texts therefore point into the buffer and hold only during the call that receives them.
 */
#include "platform/sheet/XmlScanner.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/sheet/PackageError.h"

namespace {

// The buffer starts at 256 KiB and doubles only while a single item does not fit in it.
constexpr std::size_t kFirstBuffer = 256 * 1024;
// No tag or text of a workbook comes near this; a longer one is damage, not data to hold.
constexpr std::size_t kMaxItem = 16u << 20;

// Classes of characters, looked up rather than compared one by one: a tokenizer spends its
// time in these tests.
enum : std::uint8_t { kSpace = 1, kEndsName = 2 };

// ':' does not end a name, so a prefixed name is read whole and LocalName then strips the prefix.
constexpr std::array<std::uint8_t, 256> MakeClasses() {
    std::array<std::uint8_t, 256> classes{};
    for (unsigned char c : {' ', '\t', '\r', '\n'}) {
        classes[c] = kSpace | kEndsName;
    }
    for (unsigned char c : {'>', '/', '<', '='}) {
        classes[c] = kEndsName;
    }
    return classes;
}

constexpr std::array<std::uint8_t, 256> kClasses = MakeClasses();

bool IsSpace(char c) {
    return (kClasses[static_cast<unsigned char>(c)] & kSpace) != 0;
}

bool EndsName(char c) {
    return (kClasses[static_cast<unsigned char>(c)] & kEndsName) != 0;
}

// The text after the last colon, or all of it when there is none: "x:row" gives "row".
std::string_view LocalName(const char* begin, const char* end) {
    const char* colon = end;
    while (colon != begin && colon[-1] != ':') {
        --colon;
    }
    return {colon, static_cast<std::size_t>(end - colon)};
}

// Whether [p, end) starts with the text; none when it is too short to tell.
int StartsWith(const char* p, const char* end, std::string_view text) {
    // Gives 1 on a match, 0 on a mismatch and -1 when the bytes present agree but are too few;
    // "<!-" at the buffer's end against "<!--" gives -1, so the caller waits for more bytes.
    std::size_t have = std::min(static_cast<std::size_t>(end - p), text.size());
    if (std::memcmp(p, text.data(), have) != 0) {
        return 0;
    }
    return have == text.size() ? 1 : -1;
}

const char* Search(const char* p, const char* end, std::string_view text) {
    const char* at = std::search(p, end, text.begin(), text.end());
    return at == end ? nullptr : at;
}

// XML reads a CR LF pair and a CR alone as one LF before anything else ("&#13;" still gives a
// CR). Done in place on the bytes as they arrive: a part without a CR costs one memchr.
class LineEnds {
public:
    // Reads the line ends of data[0, size), the next piece of the document; gives its new size.
    std::size_t Read(char* data, std::size_t size) {
        // The output is never longer than the input, so writing behind the read position in the
        // same buffer is enough; "a\r\nb\r" becomes "a\nb\n" with afterCr_ set, and a next piece
        // "\nc" then gives "c".
        char* read = data;
        char* const end = data + size;
        if (afterCr_ && read < end && *read == '\n') {
            ++read;
        }
        afterCr_ = false;
        char* write = data;
        for (;;) {
            auto* cr = static_cast<char*>(std::memchr(read, '\r', end - read));
            char* stop = cr != nullptr ? cr : end;
            if (write != read) {
                std::memmove(write, read, stop - read);
            }
            write += stop - read;
            if (cr == nullptr) {
                return static_cast<std::size_t>(write - data);
            }
            *write++ = '\n';
            read = cr + 1;
            // A CR at the piece's end cannot yet tell whether an LF follows, so the state carries
            // it over to the next Read.
            if (read == end) {
                afterCr_ = true;
                return static_cast<std::size_t>(write - data);
            }
            if (*read == '\n') {
                ++read;
            }
        }
    }

private:
    bool afterCr_ = false;  // the last piece ended in a CR, whose LF may start this one
};

class Tokenizer {
public:
    explicit Tokenizer(XmlHandler& handler)
        : handler_(handler), readsElements_(handler.ReadsElements()) {
        // Reused for every tag: XmlTag points into this vector, so a tag's attributes hold only
        // until the next start tag clears it.
        attributes_.reserve(16);
    }

    // Hands over every whole item of [p, end) and gives where the first incomplete one starts;
    // with last, an incomplete item is damage.
    const char* Scan(const char* p, const char* end, bool last, std::size_t offset) {
        // begin_ and offset_ let Fail turn a pointer into a position in the whole document,
        // counted after line ends are folded.
        begin_ = p;
        offset_ = offset;
        while (p < end) {
            if (*p != '<') {
                const char* lt = XmlFind(p, end, '<');
                // Text with no "<" after it may go on in the next read, so it is held back and
                // later delivered in one piece, unless the document has ended.
                if (lt == nullptr) {
                    if (!last) {
                        return p;
                    }
                    handler_.OnText({p, static_cast<std::size_t>(end - p)}, false);
                    return end;
                }
                handler_.OnText({p, static_cast<std::size_t>(lt - p)}, false);
                p = lt;
            }
            if (readsElements_) {
                // The handler's own reading is tried first at each "<"; a null answer leaves that
                // item to the general tokenizer.
                if (const char* element = handler_.ReadElement(p, end)) {
                    p = element;
                    continue;
                }
            }
            const char* next = Markup(p, end);
            // An item cut off by the buffer's end waits for more bytes; only at the document's end
            // is it an error.
            if (next == nullptr) {
                if (last) {
                    Fail(p, "the XML ends inside a tag");
                }
                return p;
            }
            p = next;
        }
        return p;
    }

private:
    [[noreturn]] void Fail(const char* at, const std::string& what) const {
        throw EPackageError(what + " (byte " + std::to_string(offset_ + (at - begin_)) + ")");
    }

    // One item that starts with "<"; none when it is not whole in [p, end).
    const char* Markup(const char* p, const char* end) {
        if (end - p < 2) {
            return nullptr;
        }
        switch (p[1]) {
            // Processing instructions, the XML declaration among them, are skipped without
            // reaching the handler.
            case '?': {
                const char* close = Search(p + 2, end, "?>");
                return close ? close + 2 : nullptr;
            }
            case '!':
                return Declaration(p, end);
            case '/':
                return CloseTag(p, end);
            default:
                return OpenTag(p, end);
        }
    }

    const char* Declaration(const char* p, const char* end) {
        // Either prefix test may answer "too short to tell", which gives none so the item is
        // retried with more bytes; "<!" followed by neither prefix is taken as a document type
        // declaration.
        int comment = StartsWith(p, end, "<!--");
        if (comment < 0) {
            return nullptr;
        }
        if (comment > 0) {
            const char* close = Search(p + 4, end, "-->");
            return close ? close + 3 : nullptr;
        }
        int cdata = StartsWith(p, end, "<![CDATA[");
        if (cdata < 0) {
            return nullptr;
        }
        if (cdata > 0) {
            const char* close = Search(p + 9, end, "]]>");
            if (close == nullptr) {
                return nullptr;
            }
            handler_.OnText({p + 9, static_cast<std::size_t>(close - p - 9)}, true);
            return close + 3;
        }
        // A document type declaration: skipped whole, internal subset included; its entities
        // are never expanded.
        int depth = 0;
        char quote = 0;
        // Brackets count the internal subset and quotes hide their content, so a ">" inside either
        // does not end it: '<!DOCTYPE a [<!ENTITY b "c">]>' ends only at its last ">".
        for (const char* q = p + 2; q < end; ++q) {
            if (quote != 0) {
                quote = *q == quote ? 0 : quote;
            } else if (*q == '"' || *q == '\'') {
                quote = *q;
            } else if (*q == '[') {
                ++depth;
            } else if (*q == ']') {
                --depth;
            } else if (*q == '>' && depth <= 0) {
                return q + 1;
            }
        }
        return nullptr;
    }

    const char* CloseTag(const char* p, const char* end) {
        const char* q = p + 2;
        const char* nameStart = q;
        while (q < end && !EndsName(*q)) {
            ++q;
        }
        const char* nameEnd = q;
        while (q < end && IsSpace(*q)) {
            ++q;
        }
        // Incompleteness is checked before form, so a closing tag cut off at the buffer's end is
        // retried rather than reported.
        if (q == end) {
            return nullptr;
        }
        if (*q != '>' || nameEnd == nameStart) {
            Fail(p, "the XML holds a malformed closing tag");
        }
        XmlTag tag;
        tag.kind = XmlTag::Kind::Close;
        tag.name = LocalName(nameStart, nameEnd);
        handler_.OnTag(tag);
        return q + 1;
    }

    const char* OpenTag(const char* p, const char* end) {
        const char* q = p + 1;
        const char* nameStart = q;
        while (q < end && !EndsName(*q)) {
            ++q;
        }
        if (q == end) {
            return nullptr;
        }
        // A name must start right after "<": "< a", "<<" and "<=" raise.
        if (q == nameStart || *q == '<' || *q == '=') {
            Fail(p, "the XML holds a tag without a proper name");
        }
        XmlTag tag;
        tag.name = LocalName(nameStart, q);
        attributes_.clear();
        for (;;) {
            while (q < end && IsSpace(*q)) {
                ++q;
            }
            if (q == end) {
                return nullptr;
            }
            if (*q == '>') {
                ++q;
                break;
            }
            // Only "/>" makes a tag self-closing; every other tag keeps the default kind Open.
            if (*q == '/') {
                if (q + 1 == end) {
                    return nullptr;
                }
                if (q[1] != '>') {
                    Fail(q, "the XML holds a malformed tag");
                }
                tag.kind = XmlTag::Kind::SelfClosing;
                q += 2;
                break;
            }
            const char* attributeStart = q;
            while (q < end && !EndsName(*q)) {
                ++q;
            }
            const char* attributeEnd = q;
            while (q < end && IsSpace(*q)) {
                ++q;
            }
            if (q == end) {
                return nullptr;
            }
            if (*q != '=' || attributeEnd == attributeStart) {
                Fail(q, "the XML holds an attribute without a value");
            }
            ++q;
            while (q < end && IsSpace(*q)) {
                ++q;
            }
            if (q == end) {
                return nullptr;
            }
            char quote = *q;
            if (quote != '"' && quote != '\'') {
                Fail(q, "the XML holds an attribute value without quotes");
            }
            // The value ends at the next quote of the same kind, so the other kind of quote may
            // appear inside it.
            const char* close = XmlFind(q + 1, end, quote);
            if (close == nullptr) {
                return nullptr;
            }
            // Repeated names are all kept; XmlTag::Attribute finds the first.
            attributes_.push_back({LocalName(attributeStart, attributeEnd),
                                   {q + 1, static_cast<std::size_t>(close - q - 1)}});
            q = close + 1;
        }
        tag.attributes = attributes_.data();
        tag.attributeCount = attributes_.size();
        handler_.OnTag(tag);
        return q;
    }

    XmlHandler& handler_;
    const bool readsElements_;
    std::vector<XmlAttribute> attributes_;
    const char* begin_ = nullptr;
    std::size_t offset_ = 0;
};

}  // namespace

void ScanXml(ByteSource& source, XmlHandler& handler) {
    Tokenizer tokenizer(handler);
    LineEnds lineEnds;
    std::vector<char> buffer(kFirstBuffer);
    std::size_t have = 0;
    std::size_t offset = 0;  // of buffer[0] in the document, its line ends read
    bool last = false;
    bool started = false;
    while (!last) {
        // A full buffer means one incomplete item fills all of it, since Scan took everything
        // before it; the buffer doubles from 256 KiB up to 16 MiB, and an item still not whole at
        // that size raises.
        if (have == buffer.size()) {
            if (buffer.size() >= kMaxItem) {
                throw EPackageError("the XML holds an item longer than " +
                                    std::to_string(kMaxItem >> 20) + " MiB");
            }
            buffer.resize(std::min(buffer.size() * 2, kMaxItem));
        }
        std::size_t got = source.Read(reinterpret_cast<std::uint8_t*>(buffer.data()) + have,
                                      buffer.size() - have);
        last = got == 0;
        // Only the new bytes are folded; LineEnds remembers a CR that ended the previous read.
        have += lineEnds.Read(buffer.data() + have, got);
        std::size_t start = 0;
        if (!started) {
            // The byte order mark is judged only once three bytes are present, or at the end of a
            // shorter document.
            if (have < 3 && !last) {
                continue;
            }
            started = true;
            auto bytes = reinterpret_cast<const unsigned char*>(buffer.data());
            if (have >= 2 && ((bytes[0] == 0xFF && bytes[1] == 0xFE) ||
                              (bytes[0] == 0xFE && bytes[1] == 0xFF))) {
                throw EPackageError("the XML is in UTF-16, which a workbook part never is");
            }
            // A UTF-8 byte order mark is skipped, and offset + start keeps error positions counted
            // from the document's first byte.
            if (have >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
                start = 3;
            }
        }
        const char* begin = buffer.data();
        const char* stop = tokenizer.Scan(begin + start, begin + have, last, offset + start);
        std::size_t used = static_cast<std::size_t>(stop - begin);
        // Moving the unscanned remainder to the front may overwrite what views handed out during
        // this Scan point to, so a handler may keep only copies.
        std::memmove(buffer.data(), stop, have - used);
        have -= used;
        offset += used;
    }
}

void ScanXml(std::string_view document, XmlHandler& handler) {
    MemorySource source(document.data(), document.size());
    ScanXml(source, handler);
}
