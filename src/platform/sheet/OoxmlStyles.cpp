/*
 * Scans the styles part once and reports, for each cell format in cellXfs, whether its number
 * format shows a date or a time. OnTag gathers two things in document order: the custom format
 * codes of the numFmt tags, keyed by id, and the numFmtId of each xf inside cellXfs. DateStyles
 * then turns each gathered id into one flag. A custom code with that id decides first, and the
 * built-in date ids decide otherwise.
 */
#include "platform/sheet/OoxmlStyles.h"

#include <charconv>
#include <map>

#include "platform/sheet/NumberFormats.h"
#include "platform/sheet/XmlScanner.h"
#include "platform/sheet/XmlText.h"

namespace {

// Text that does not start with a number leaves -1. Anything after the leading digits is ignored,
// so "14x" reads as 14.
int FormatId(std::string_view text) {
    int id = -1;
    std::from_chars(text.data(), text.data() + text.size(), id);
    return id;
}

class StylesHandler : public XmlHandler {
public:
    void OnTag(const XmlTag& tag) override {
        if (tag.Is("cellXfs")) {
            // Only xf tags between the Open and Close of cellXfs are counted, so the xf entries of
            // other lists are skipped. Index i of formatIds_ is then the style index that a cell's
            // s attribute gives.
            inCellFormats_ = tag.kind == XmlTag::Kind::Open;
        } else if (tag.Is("numFmt") && tag.Opens()) {
            UnicodeString code;
            AppendXmlText(tag.Attribute("formatCode"), code);
            codes_[FormatId(tag.Attribute("numFmtId"))] = std::move(code);
        } else if (tag.Is("xf") && tag.Opens() && inCellFormats_) {
            formatIds_.push_back(FormatId(tag.Attribute("numFmtId")));
        }
    }
    void OnText(std::string_view, bool) override {}

    std::vector<bool> DateStyles() const {
        std::vector<bool> dates(formatIds_.size());
        for (std::size_t i = 0; i < formatIds_.size(); ++i) {
            auto custom = codes_.find(formatIds_[i]);
            dates[i] = custom != codes_.end() ? IsDateFormatCode(custom->second)
                                              : IsBuiltInDateFormat(formatIds_[i]);
        }
        return dates;
    }

private:
    bool inCellFormats_ = false;
    std::map<int, UnicodeString> codes_;
    std::vector<int> formatIds_;
};

}  // namespace

std::vector<bool> ReadOoxmlDateStyles(ByteSource& part, std::size_t) {
    StylesHandler handler;
    ScanXml(part, handler);
    return handler.DateStyles();
}
