#include "platform/sheet/OoxmlSharedStrings.h"

#include <algorithm>
#include <charconv>

#include "platform/sheet/OoxmlRichText.h"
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
