/*
 * Checks that the XML scanner reports the same sequence of tag, text and CDATA events whether it
 * gets a document as one string or through a ByteSource that hands out a few bytes per read. It
 * also checks that CR LF and a lone CR become LF in text, CDATA and attribute values, and that
 * malformed input throws EPackageError. Recorder turns each handler callback into one line of
 * text, so that whole event lists compare with EXPECT_EQ. Trickle feeds a fixed string in chunks
 * of a chosen size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/sheet/PackageError.h"
#include "platform/sheet/XmlScanner.h"

namespace {

// Every event as a line of text.
class Recorder : public XmlHandler {
public:
    // One line per event: the kind, the name, then each attribute as name=[value], e.g. "empty c
    // r=[A1]".
    std::vector<std::string> events;

    void OnTag(const XmlTag& tag) override {
        // Indexed by the integer value of tag.kind, so the expected lines depend on open, close
        // and empty being 0, 1 and 2.
        static const char* const kinds[] = {"open", "close", "empty"};
        std::string line =
            std::string(kinds[static_cast<int>(tag.kind)]) + " " + std::string(tag.name);
        for (std::size_t i = 0; i < tag.attributeCount; ++i) {
            line += " " + std::string(tag.attributes[i].name) + "=[" +
                    std::string(tag.attributes[i].value) + "]";
        }
        events.push_back(line);
    }
    void OnText(std::string_view text, bool cdata) override {
        // Text may come in pieces; join what comes in a row.
        std::string piece = (cdata ? "cdata " : "text ") + std::string(text);
        // The rfind at position 0 is a prefix test. A non-CDATA piece joins the previous line only
        // when that line is text, so text cut across reads still gives one line. CDATA always
        // starts a new line.
        if (!events.empty() && !cdata && events.back().rfind("text ", 0) == 0) {
            events.back() += text;
        } else {
            events.push_back(piece);
        }
    }
};

// Gives a few bytes at a time, so that every item is cut somewhere.
class Trickle : public ByteSource {
public:
    Trickle(std::string data, std::size_t step) : data_(std::move(data)), step_(step) {}
    std::size_t Read(std::uint8_t* into, std::size_t capacity) override {
        // The smallest of the caller's capacity, the step and the bytes left, so once position_
        // reaches the end every Read returns 0.
        std::size_t count = std::min({capacity, step_, data_.size() - position_});
        std::copy_n(data_.data() + position_, count, into);
        position_ += count;
        return count;
    }

private:
    std::string data_;
    std::size_t step_;
    std::size_t position_ = 0;
};

// The BOM, declaration, DOCTYPE with an entity value holding "<a>", and the comment holding ">"
// give no event. The newline after the declaration does give one. Attributes hold ">" or the other
// quote, and "&amp;" is reported undecoded.
const std::string kDocument =
    "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n"
    "<!DOCTYPE x [ <!ENTITY e \"<a>\"> ]><!-- a > comment -->"
    "<x:root xmlns:x=\"urn:x\" a='1>2' b = \"q'\"><x:c r=\"A1\"/>text &amp; more"
    "<![CDATA[<not a tag>]]><v>12</v ></x:root>";

TEST(XmlScanner, GivesTheSameItemsHoweverThePiecesFall) {
    Recorder whole;
    ScanXml(kDocument, whole);
    const std::vector<std::string> expected{
        "text \n",           "open root x=[urn:x] a=[1>2] b=[q']",
        "empty c r=[A1]",    "text text &amp; more",
        "cdata <not a tag>", "open v",
        "text 12",           "close v",
        "close root",
    };
    EXPECT_EQ(whole.events, expected);
    // Small steps put cuts inside the BOM, quoted values, "]]>" and "</v >", yet each must yield
    // the same list as the whole string.
    for (std::size_t step : {1, 2, 3, 7}) {
        Recorder pieces;
        Trickle source(kDocument, step);
        ScanXml(source, pieces);
        EXPECT_EQ(pieces.events, expected) << "step " << step;
    }
}

TEST(XmlScanner, ReadsCrLfAndALoneCrAsLfInTextsAndValuesHoweverThePiecesFall) {
    const std::string document =
        "<?xml version=\"1.0\"?>\r\n<a v=\"1\r\n2\r3\" w='\r'>x\r\ny\rz\r\r\n"
        "<![CDATA[c\r\nd\r]]>&#13;_x000D_\n\n</a>\r";
    const std::vector<std::string> expected{
        "text \n",      "open a v=[1\n2\n3] w=[\n]", "text x\ny\nz\n\n",
        "cdata c\nd\n", "text &#13;_x000D_\n\n",     "close a",
        "text \n",
    };
    // With step 1 a CR and its LF arrive in separate reads, so the same output needs the CR held
    // until the next byte is seen. A step of 1000 delivers everything at once. "&#13;" and
    // "_x000D_" stay as written.
    for (std::size_t step : {1, 2, 3, 7, 1000}) {
        Recorder pieces;
        Trickle source(document, step);
        ScanXml(source, pieces);
        EXPECT_EQ(pieces.events, expected) << "step " << step;
    }
}

TEST(XmlScanner, RejectsWhatIsNotXml) {
    for (const char* bad :
         {"<a b></a>", "<a b=1/>", "<a/ >", "<>", "</ a", "<a", "<!--", "\xFF\xFE<\0a\0/\0>\0"}) {
        Recorder recorder;
        EXPECT_THROW(ScanXml(bad, recorder), EPackageError) << bad;
    }
}

}  // namespace
