#include "platform/sheet/OoxmlSharedStrings.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "platform/sheet/OoxmlRichText.h"
#include "platform/sheet/XmlPlainForm.h"
#include "platform/sheet/XmlScanner.h"

namespace {

// Room reserved at most ahead of the content, so that a part that lies about its size cannot
// make the reader take much memory before anything is read.
constexpr std::size_t kMaxReservedUnits = 32u << 20;

class SharedStringsHandler : public XmlHandler {
public:
    SharedStringsHandler(SharedStrings& strings, std::size_t sizeHint)
        : strings_(strings), sizeHint_(sizeHint) {}

    void OnTag(const XmlTag& tag) override {
        if (tag.Is("si")) {
            if (tag.Opens()) {
                text_.Start(strings_.Units());
            }
            if (tag.Closes()) {
                text_.Finish();
                strings_.EndString();
            }
            return;
        }
        if (tag.Is("sst") && tag.Opens()) {
            std::size_t count = 0;
            std::string_view unique = tag.Attribute("uniqueCount");
            std::from_chars(unique.data(), unique.data() + unique.size(), count);
            // Every <si/> takes five bytes at least.
            strings_.Reserve(std::min(count, sizeHint_ / 5),
                             std::min(sizeHint_, kMaxReservedUnits));
            return;
        }
        text_.OnTag(tag);
    }

    void OnText(std::string_view text, bool cdata) override { text_.OnText(text, cdata); }

    bool ReadsElements() const override { return true; }

    // Nearly every string is <si><t>text</t></si>, its <t> perhaps with xml:space="preserve":
    // read whole here. Runs, phonetic runs, CDATA and blanks between tags are left to the
    // scanner.
    const char* ReadElement(const char* p, const char* end) override {
        static constexpr char kStart[] = "<si><t>";
        static constexpr char kPreservingStart[] = "<si><t xml:space=\"preserve\">";
        static constexpr char kEnd[] = "</t></si>";
        const char* q = nullptr;
        bool preserve = false;
        if (XmlStartsWith(p, end, kStart)) {
            q = p + sizeof kStart - 1;
        } else if (XmlStartsWith(p, end, kPreservingStart)) {
            q = p + sizeof kPreservingStart - 1;
            preserve = true;
        } else {
            return nullptr;
        }
        auto lt = static_cast<const char*>(std::memchr(q, '<', end - q));
        if (lt == nullptr || !XmlStartsWith(lt, end, kEnd)) {
            return nullptr;
        }
        OoxmlRichText::AppendText({q, static_cast<std::size_t>(lt - q)}, preserve,
                                  strings_.Units());
        strings_.EndString();
        return lt + sizeof kEnd - 1;
    }

private:
    SharedStrings& strings_;
    std::size_t sizeHint_;
    OoxmlRichText text_;
};

}  // namespace

std::shared_ptr<const SharedStrings> ReadOoxmlSharedStrings(ByteSource& part,
                                                            std::size_t sizeHint) {
    auto strings = std::make_shared<SharedStrings>();
    SharedStringsHandler handler(*strings, sizeHint);
    ScanXml(part, handler);
    return strings;
}
