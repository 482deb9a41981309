#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/sheet/ByteSource.h"

// A pass over an XML document from start to end, without building a tree: the handler sees
// each tag and each piece of text as it comes, so a large part needs no more memory than its
// largest tag or text. Names are local names (a prefix such as "x:" is dropped); attribute
// values and texts are raw, entities still in them, but their line ends are read as XML reads
// them: CR LF and a CR alone as LF. Malformed XML raises EPackageError.

struct XmlAttribute {
    std::string_view name;  // local name
    std::string_view value;
};

struct XmlTag {
    enum class Kind { Open, Close, SelfClosing };
    Kind kind = Kind::Open;
    std::string_view name;
    const XmlAttribute* attributes = nullptr;
    std::size_t attributeCount = 0;

    // Names are compared with literals, whose length is known when compiling.
    template <std::size_t N>
    bool Is(const char (&local)[N]) const {
        return Same(name, local);
    }
    bool Opens() const { return kind != Kind::Close; }
    bool Closes() const { return kind != Kind::Open; }
    // The raw value of an attribute by local name; empty when it is missing.
    template <std::size_t N>
    std::string_view Attribute(const char (&local)[N], bool* found = nullptr) const {
        for (std::size_t i = 0; i < attributeCount; ++i) {
            if (Same(attributes[i].name, local)) {
                if (found) {
                    *found = true;
                }
                return attributes[i].value;
            }
        }
        if (found) {
            *found = false;
        }
        return {};
    }

private:
    template <std::size_t N>
    static bool Same(std::string_view text, const char (&literal)[N]) {
        return text.size() == N - 1 && std::memcmp(text.data(), literal, N - 1) == 0;
    }
};

class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    virtual void OnTag(const XmlTag& tag) = 0;
    // Raw text between tags; cdata: the text of a CDATA section, which holds no entities.
    virtual void OnText(std::string_view text, bool cdata) = 0;

    // A reader of a large part may read the elements of its most frequent, simple form itself,
    // straight from the bytes, rather than tag by tag: at each "<" the scanner meets, it gives
    // where such an element ends, or none to leave it to the scanner (any other form, or one
    // that is not whole in [p, end)). What it makes of an element must be what its tags would
    // have made. The scanner asks only a handler that says it reads elements.
    virtual bool ReadsElements() const { return false; }
    virtual const char* ReadElement(const char* /*p*/, const char* /*end*/) { return nullptr; }
};

// The first c in [p, end), or none. Texts and values in a sheet are mostly short, where a
// plain loop beats a call.
inline const char* XmlFind(const char* p, const char* end, char c) {
    for (int i = 0; i < 16 && p < end; ++i, ++p) {
        if (*p == c) {
            return p;
        }
    }
    return p < end ? static_cast<const char*>(std::memchr(p, c, end - p)) : nullptr;
}

// Reads the whole source through the handler.
void ScanXml(ByteSource& source, XmlHandler& handler);

// The same over a document in memory.
void ScanXml(std::string_view document, XmlHandler& handler);
