#include "platform/sheet/OoxmlSharedStrings.h"

#include "platform/sheet/OoxmlRichText.h"
#include "platform/sheet/XmlScanner.h"

namespace {

class SharedStringsHandler : public XmlHandler {
public:
    explicit SharedStringsHandler(std::vector<TCellValue>& strings) : strings_(strings) {}

    void OnTag(const XmlTag& tag) override {
        if (tag.Is("si")) {
            if (tag.Opens()) {
                strings_.push_back({TCellKind::Text, {}, 0});
                text_.Start(strings_.back().Text);
            }
            if (tag.Closes()) {
                text_.Finish();
            }
            return;
        }
        text_.OnTag(tag);
    }

    void OnText(std::string_view text, bool cdata) override { text_.OnText(text, cdata); }

private:
    std::vector<TCellValue>& strings_;
    OoxmlRichText text_;
};

}  // namespace

std::shared_ptr<const std::vector<TCellValue>> ReadOoxmlSharedStrings(ByteSource& part) {
    auto strings = std::make_shared<std::vector<TCellValue>>();
    SharedStringsHandler handler(*strings);
    ScanXml(part, handler);
    strings->shrink_to_fit();
    return strings;
}
