/*
 * Gathers the text of one shared or inline string from the tags and text a scanner feeds it. Start
 * points it at an output buffer. Each <t> that counts records where its text begins, and on its
 * close FinishText trims and decodes just that range. Text inside <rPh> at any depth is skipped.
 * AppendText does the same for a whole <t> that was already cut out of the file.
 */
#include "platform/sheet/OoxmlRichText.h"

#include <cstring>

#include "platform/sheet/XmlText.h"

namespace {

// Whether the text holds "_x", with which every escape of Excel's starts.
bool MayHoldEscape(std::string_view text) {
    const char* end = text.data() + text.size();
    // memchr jumps from one '_' to the next, and the p + 1 < end test keeps a final '_' from
    // reading past the text. A true result only means that decoding is tried.
    for (const char* p = text.data();
         (p = static_cast<const char*>(std::memchr(p, '_', end - p))) != nullptr; ++p) {
        if (p + 1 < end && p[1] == 'x') {
            return true;
        }
    }
    return false;
}

}  // namespace

void OoxmlRichText::Start(UnicodeString& out) {
    out_ = &out;
    phonetic_ = 0;
    inText_ = false;
}

bool OoxmlRichText::OnTag(const XmlTag& tag) {
    if (tag.Is("t")) {
        // A <t> counts only between Start and Finish and outside phonetic runs.
        if (tag.kind == XmlTag::Kind::Open && phonetic_ == 0 && out_ != nullptr) {
            inText_ = true;
            preserve_ = tag.Attribute("space") == "preserve";
            escapes_ = false;
            textStart_ = out_->size();
            edges_ = {};
        } else if (tag.kind == XmlTag::Kind::Close && inText_) {
            inText_ = false;
            FinishText(*out_, textStart_, preserve_, escapes_, edges_);
        }
        return true;
    }
    if (tag.Is("rPh")) {
        if (tag.kind == XmlTag::Kind::Open) {
            ++phonetic_;
        } else if (tag.kind == XmlTag::Kind::Close && phonetic_ > 0) {
            --phonetic_;
        }
        return true;
    }
    // Runs and their properties belong to the string as well; their content other than <t> is
    // ignored.
    return tag.Is("r") || tag.Is("rPr") || tag.Is("phoneticPr");
}

void OoxmlRichText::OnText(std::string_view text, bool cdata) {
    if (!inText_) {
        return;
    }
    // Once any piece of the <t> may hold an escape, the flag stays set.
    escapes_ = escapes_ || MayHoldEscape(text);
    edges_.Add(text);
    // CDATA is appended as UTF-8 without entity decoding.
    if (cdata) {
        AppendUtf8Text(text, *out_);
    } else {
        AppendXmlText(text, *out_);
    }
}

void OoxmlRichText::AppendText(std::string_view raw, bool preserve, UnicodeString& out) {
    std::size_t start = out.size();
    AppendXmlText(raw, out);
    XmlEdgeSpace edges;
    edges.Add(raw);
    FinishText(out, start, preserve, MayHoldEscape(raw), edges);
}

// Only white space written in the file is trimmed: "&#13;" at an edge stays, as do Excel's
// escapes, which are decoded after the trim.
void OoxmlRichText::FinishText(UnicodeString& out, std::size_t start, bool preserve, bool escapes,
                               const XmlEdgeSpace& edges) {
    if (!preserve) {
        edges.Trim(out, start);
    }
    if (escapes) {
        DecodeExcelEscapes(out, start);
    }
}

void OoxmlRichText::Finish() {
    // Clearing out_ makes later tags be ignored until the next Start. A <t> left open is dropped
    // without its trim and decoding.
    out_ = nullptr;
    inText_ = false;
}
