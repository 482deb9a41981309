#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/sheet/ByteSource.h"

// A pass over an XML document from start to end, without building a tree: the handler sees
// each tag and each piece of text as it comes, so a large part needs no more memory than its
// largest tag or text. Names are local names (a prefix such as "x:" is dropped); attribute
// values and texts are raw, entities still in them. Malformed XML raises EPackageError.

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

    bool Is(std::string_view local) const { return name == local; }
    bool Opens() const { return kind != Kind::Close; }
    bool Closes() const { return kind != Kind::Open; }
    // The raw value of an attribute by local name; empty when it is missing.
    std::string_view Attribute(std::string_view local, bool* found = nullptr) const;
};

class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    virtual void OnTag(const XmlTag& tag) = 0;
    // Raw text between tags; cdata: the text of a CDATA section, which holds no entities.
    virtual void OnText(std::string_view text, bool cdata) = 0;
};

// Reads the whole source through the handler.
void ScanXml(ByteSource& source, XmlHandler& handler);

// The same over a document in memory.
void ScanXml(std::string_view document, XmlHandler& handler);
