#pragma once

#include <cstddef>
#include <string_view>

#include "platform/rtl/UnicodeString.h"
#include "platform/sheet/XmlScanner.h"
#include "platform/sheet/XmlText.h"

// Collects the text of a shared string (<si>) or an inline string (<is>): the text of its <t>
// and of the <t> of each run (<r>), without the formatting of the runs and without phonetic
// runs (<rPh>), which only say how to read the text.
class OoxmlRichText {
public:
    // Starts a string, appended to out until Finish.
    void Start(UnicodeString& out);
    // Takes the tags of the string's content; gives false for a tag that is not its own.
    bool OnTag(const XmlTag& tag);
    void OnText(std::string_view text, bool cdata);
    void Finish();

    // Appends the raw text of one whole <t> as the element would have given it.
    static void AppendText(std::string_view raw, bool preserve, UnicodeString& out);

private:
    // Trims and decodes what a <t> appended to out from index start on.
    static void FinishText(UnicodeString& out, std::size_t start, bool preserve, bool escapes,
                           const XmlEdgeSpace& edges);

    UnicodeString* out_ = nullptr;
    int phonetic_ = 0;       // depth of <rPh> elements around
    bool inText_ = false;    // inside a <t> that counts
    bool preserve_ = false;  // its xml:space="preserve"
    bool escapes_ = false;   // its text may hold Excel's escapes
    std::size_t textStart_ = 0;
    XmlEdgeSpace edges_;  // of its text
};
