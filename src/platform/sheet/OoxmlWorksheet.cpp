/*
 * Reads a worksheet part in one pass into a SheetCells store: rows, cells and column settings. The
 * handler tracks whether it is inside cols, sheetData, a cell, a cell's v or its is element.
 * StartCell takes a cell's place, type and date flag from its attributes, the children fill value_
 * or the inline text, and EndCell turns all of that into one stored value. For the usual plain
 * forms of c and row, ReadElement parses the whole element straight from the bytes and calls the
 * same StartRow, StartCell and EndCell. Any other form falls back to the tag-by-tag events.
 */
#include "platform/sheet/OoxmlWorksheet.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

#include "platform/sheet/OoxmlRichText.h"
#include "platform/sheet/OoxmlValues.h"
#include "platform/sheet/PackageError.h"
#include "platform/sheet/XmlPlainForm.h"
#include "platform/sheet/XmlScanner.h"
#include "platform/sheet/XmlText.h"

namespace {

constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

// After trimming, only "1" and "true" are true. Anything else, "TRUE" included, is false.
bool IsTrue(std::string_view text) {
    text = TrimmedView(text);
    return text == "1" || text == "true";
}

std::string Quoted(std::string_view text) {
    // Messages quote at most the first 40 bytes of the text.
    return "'" + std::string(text.substr(0, 40)) + "'";
}

// String: "str", a formula's text result, or a plain text that some writers give this type.
enum class CellType { Number, SharedString, InlineString, String, Boolean, Error, Date };

// A missing t attribute arrives as empty text, so such a cell is a number. A type not listed here
// fails the whole part.
CellType TypeOf(std::string_view t) {
    if (t.empty() || t == "n") {
        return CellType::Number;
    }
    if (t == "s") {
        return CellType::SharedString;
    }
    if (t == "inlineStr") {
        return CellType::InlineString;
    }
    if (t == "str") {
        return CellType::String;
    }
    if (t == "b") {
        return CellType::Boolean;
    }
    if (t == "e") {
        return CellType::Error;
    }
    if (t == "d") {
        return CellType::Date;
    }
    throw EPackageError("a cell has the unknown type " + Quoted(t));
}

class WorksheetHandler : public XmlHandler {
public:
    WorksheetHandler(const std::vector<bool>& dateStyles, SheetCells& into)
        : dateStyles_(dateStyles), into_(into) {}

    void OnTag(const XmlTag& tag) override {
        // While a cell is open, every tag belongs to it, so the name dispatch below only sees tags
        // outside cells.
        if (inCell_) {
            CellTag(tag);
            return;
        }
        // Switching on the length of the name first means most tags cost a single comparison.
        switch (tag.name.size()) {
            case 1:
                if (tag.name[0] == 'c' && inSheetData_ && tag.Opens()) {
                    StartCell(tag);
                    // A self-closing c has no children, so it ends at once. Its hasValue_ is still
                    // false from StartCell, so it is stored as an empty cell.
                    if (tag.kind == XmlTag::Kind::SelfClosing) {
                        EndCell(value_);
                    }
                }
                return;
            case 3:
                if (tag.Is("row") && inSheetData_ && tag.Opens()) {
                    StartRow(tag);
                } else if (tag.Is("col") && inColumns_ && tag.Opens()) {
                    ColumnSettings(tag);
                }
                return;
            case 4:
                if (tag.Is("cols")) {
                    // These flags follow Open and Close tags. A self-closing cols or sheetData
                    // leaves its flag false, because it holds nothing.
                    inColumns_ = tag.kind == XmlTag::Kind::Open;
                }
                return;
            case 9:
                if (tag.Is("sheetData")) {
                    inSheetData_ = tag.kind == XmlTag::Kind::Open;
                }
                return;
            default:
                return;
        }
    }

    void OnText(std::string_view text, bool cdata) override {
        if (inValue_) {
            // The text is appended, not assigned, so a value whose text arrives in several calls
            // stays whole.
            value_.append(text);
        } else if (inInline_) {
            inlineText_.OnText(text, cdata);
        }
    }

    bool ReadsElements() const override { return true; }

    // Nearly every cell is <c r="B7" t="s" s="1"><v>12</v></c>, <c .../> or <c ...></c>, and
    // nearly every row <row r="7" ...> and </row>: read whole here, without the tag-by-tag
    // events. Anything else, or blanks between a cell's tags, is left to the scanner.
    const char* ReadElement(const char* p, const char* end) override {
        // Inside a cell, children take the tag-by-tag path, and outside sheetData nothing is read
        // here. A nullptr hands the element back to the scanner unread.
        if (!inSheetData_ || inCell_) {
            return nullptr;
        }
        static constexpr char kRowEnd[] = "</row>";
        if (XmlStartsWith(p, end, kRowEnd)) {
            return p + sizeof kRowEnd - 1;  // as a tag, it changes nothing
        }
        if (XmlStartsTag(p, end, "<c")) {
            // p + 2 skips "<c", so ReadCell starts at the attribute list.
            return ReadCell(p + 2, end);
        }
        if (XmlStartsTag(p, end, "<row")) {
            return ReadRow(p + 4, end);
        }
        return nullptr;
    }

private:
    // The attributes of a cell that it reads; the last of a name holds.
    struct CellAttributes {
        std::string_view r;
        std::string_view t;
        std::string_view s;
        bool hasReference = false;

        // Only r, t and s are kept. A repeated name replaces the earlier value, unlike ReadRow,
        // which keeps the first r.
        void Take(char name, std::string_view value) {
            switch (name) {
                case 'r':
                    r = value;
                    hasReference = true;
                    break;
                case 't':
                    t = value;
                    break;
                case 's':
                    s = value;
                    break;
                default:
                    break;
            }
        }
    };

    const char* ReadCell(const char* q, const char* end) {
        CellAttributes attributes;
        bool selfClosing = false;
        q = XmlPlainAttributes(q, end, selfClosing,
                               [&](std::string_view name, std::string_view value) {
                                   if (name.size() == 1) {
                                       attributes.Take(name[0], value);
                                   }
                               });
        // Nothing has been stored yet, so the scanner can safely read this tag again the slow way.
        if (q == nullptr) {
            return nullptr;
        }
        std::string_view value;
        bool hasValue = false;
        if (!selfClosing) {
            static constexpr char kValue[] = "<v>";
            static constexpr char kValueEnd[] = "</v></c>";
            static constexpr char kEnd[] = "</c>";
            // Only two forms are accepted: <v>text</v></c> with nothing between the tags, or </c>
            // right after the start tag. A cell holding an f, an is or blanks returns nullptr and
            // is read tag by tag.
            if (XmlStartsWith(q, end, kValue)) {
                const char* text = q + sizeof kValue - 1;
                const char* lt = XmlFind(text, end, '<');
                if (lt == nullptr || !XmlStartsWith(lt, end, kValueEnd)) {
                    return nullptr;
                }
                value = {text, static_cast<std::size_t>(lt - text)};
                hasValue = true;
                q = lt + sizeof kValueEnd - 1;
            } else if (XmlStartsWith(q, end, kEnd)) {
                q += sizeof kEnd - 1;
            } else {
                return nullptr;
            }
        }
        StartCell(attributes);
        // This assignment must follow StartCell, which clears hasValue_. EndCell then takes the
        // text from the element itself instead of from value_.
        hasValue_ = hasValue;
        EndCell(value);
        return q;
    }

    const char* ReadRow(const char* q, const char* end) {
        std::string_view r;
        bool found = false;
        bool selfClosing = false;
        q = XmlPlainAttributes(
            q, end, selfClosing, [&](std::string_view name, std::string_view value) {
                if (!found && name == "r") {  // the first holds, as XmlTag::Attribute finds it
                    r = value;
                    found = true;
                }
            });
        if (q != nullptr) {
            // On failure the row is not started, because the scanner reads the tag again. Starting
            // it here as well would move lastRow_ twice for a row without r.
            StartRow(r, found);
        }
        return q;
    }

    void StartRow(const XmlTag& tag) {
        bool found = false;
        std::string_view r = tag.Attribute("r", &found);
        StartRow(r, found);
    }

    void StartRow(std::string_view r, bool found) {
        // A row without r follows the last one, so after row 7 it becomes row 8. An r that is
        // present must be a whole number from 1 to kMaxRows, or the part fails. The second check
        // catches counting past kMaxRows. Rows need not ascend: a lower r simply sets lastRow_
        // back.
        int row = lastRow_ + 1;
        if (found && (!ParseWhole(r, row) || row < 1 || row > kMaxRows)) {
            throw EPackageError("a row has the number " + Quoted(r));
        }
        if (row > kMaxRows) {
            throw EPackageError("the sheet holds more than " + std::to_string(kMaxRows) + " rows");
        }
        lastRow_ = row;
        nextColumn_ = 1;
        // AddRow only ever raises the row count, so an empty trailing row still extends the sheet.
        into_.AddRow(row);
    }

    void StartCell(const XmlTag& tag) {
        // One pass over the attributes: a sheet holds many cells.
        CellAttributes attributes;
        for (std::size_t i = 0; i < tag.attributeCount; ++i) {
            const XmlAttribute& attribute = tag.attributes[i];
            if (attribute.name.size() == 1) {
                attributes.Take(attribute.name[0], attribute.value);
            }
        }
        StartCell(attributes);
    }

    void StartCell(const CellAttributes& attributes) {
        const std::string_view t = attributes.t;
        const std::string_view s = attributes.s;
        if (attributes.hasReference) {
            if (!ParseCellReference(attributes.r, cellRow_, cellColumn_)) {
                throw EPackageError("a cell has the reference " + Quoted(attributes.r));
            }
        } else {
            // A cell without r takes the next column of the current row, or row 1 before any row.
            // For example, after a cell at B7 a bare c is C7. A long run of bare cells fails once
            // it passes column 16384.
            cellRow_ = lastRow_ > 0 ? lastRow_ : 1;
            cellColumn_ = nextColumn_;
            if (cellColumn_ > kMaxColumns) {
                throw EPackageError("row " + std::to_string(cellRow_) + " holds more than " +
                                    std::to_string(kMaxColumns) + " cells");
            }
        }
        nextColumn_ = cellColumn_ + 1;
        type_ = TypeOf(t);
        std::size_t style = 0;
        // s indexes dateStyles_. A missing or unreadable s, or one beyond the list, means no date.
        // The flag matters only to the number path in EndCell.
        isDate_ =
            !s.empty() && ParseWhole(s, style) && style < dateStyles_.size() && dateStyles_[style];
        hasFormula_ = false;
        hasValue_ = false;
        hasInline_ = false;
        value_.clear();
        inCell_ = true;
    }

    void CellTag(const XmlTag& tag) {
        // Between <is> and </is>, every tag goes to the rich text reader, which builds the cell's
        // text.
        if (inInline_) {
            if (tag.Is("is") && tag.Closes()) {
                inInline_ = false;
                inlineText_.Finish();
            } else {
                inlineText_.OnTag(tag);
            }
            return;
        }
        if (tag.Is("v")) {
            // Only an Open v turns on text gathering. A self-closing <v/> still counts as present
            // but empty, which EndCell treats as no value unless the cell is a text type.
            inValue_ = tag.kind == XmlTag::Kind::Open;
            hasValue_ = true;
        } else if (tag.Is("f")) {
            // Any f tag marks a formula, and the cell's cached v is then not kept.
            hasFormula_ = true;
        } else if (tag.Is("is") && tag.Opens()) {
            hasInline_ = true;
            inline_.Kind = TCellKind::Text;
            inline_.Text.clear();
            // A self-closing <is/> still marks inline content, with empty text, so the cell stores
            // an empty text.
            if (tag.kind == XmlTag::Kind::Open) {
                inInline_ = true;
                inlineText_.Start(inline_.Text);
            }
        } else if (tag.Is("c") && tag.kind == XmlTag::Kind::Close) {
            EndCell(value_);
        }
    }

    // value: the raw text of the cell's <v>.
    void EndCell(std::string_view value) {
        inCell_ = false;
        inValue_ = false;
        if (hasFormula_) {
            // A formula cell is stored with the Formula kind and no result, whatever type or value
            // it also carries.
            Set({TCellKind::Formula, {}, 0});
            return;
        }
        if (type_ == CellType::InlineString && hasInline_) {
            into_.SetCell(cellRow_, cellColumn_, std::move(inline_));
            // inline_ was moved from, so it is reset to a known state before the next inline cell.
            inline_ = TCellValue();
            return;
        }
        // An empty <v> is no value, as a missing one is; only a text may be empty.
        if (!hasValue_ ||
            (value.empty() && type_ != CellType::String && type_ != CellType::InlineString)) {
            Set({});
            return;
        }
        switch (type_) {
            case CellType::SharedString:
                SetShared(value);
                return;
            case CellType::InlineString:  // its text in <v> rather than in <is>
            case CellType::String: {
                TCellValue text{TCellKind::Text, {}, 0};
                AppendXmlText(value, text.Text);
                Set(std::move(text));
                return;
            }
            case CellType::Boolean:
                // A boolean is stored as the number 1.0 or 0.0.
                Set({TCellKind::Boolean, {}, IsTrue(value) ? 1.0 : 0.0});
                return;
            case CellType::Error:
                Set({TCellKind::Error, {}, 0});
                return;
            case CellType::Date: {
                double serial = 0;
                // Text that ParseIsoDate cannot read leaves serial at 0, and that is stored as the
                // date.
                ParseIsoDate(TrimmedView(value), serial);
                Set({TCellKind::DateTime, {}, serial});
                return;
            }
            default:
                break;
        }
        double number = 0;
        std::string_view text = TrimmedView(value);
        // from_chars in its general form also reads exponents such as "1.5E3". Blanks around the
        // number are trimmed first, and any trailing text fails the part with the cell named.
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size()) {
            throw EPackageError("cell " + Where() + " holds " + Quoted(text) +
                                " where a number belongs");
        }
        Set({isDate_ ? TCellKind::DateTime : TCellKind::Number, {}, number});
    }

    void SetShared(std::string_view value) {
        std::size_t index = 0;
        // A value that is not a whole number fails here. An index past the table makes the store
        // throw std::out_of_range, which is reported with the cell named.
        if (!ParseWhole(value, index)) {
            throw EPackageError("cell " + Where() + " names the shared string " + Quoted(value));
        }
        try {
            into_.SetSharedCell(cellRow_, cellColumn_, index);
        } catch (const std::out_of_range&) {
            throw EPackageError("cell " + Where() + " names shared string " +
                                std::to_string(index) + ", which the workbook lacks");
        }
    }

    void Set(TCellValue value) { into_.SetCell(cellRow_, cellColumn_, std::move(value)); }

    std::string Where() const {
        std::string letters;
        // Column numbers become letters in bijective base 26. For example, 28 gives (27 % 26) →
        // 'B', then (27 / 26) = 1 gives 'A', so row 7 reads "AB7".
        for (int column = cellColumn_; column > 0; column = (column - 1) / 26) {
            letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
        }
        return letters + std::to_string(cellRow_);
    }

    void ColumnSettings(const XmlTag& tag) {
        int first = 0;
        int last = 0;
        // Both min and max must be whole numbers, with min at least 1 and max not below min. A
        // range that fails this is skipped without error.
        if (!ParseWhole(tag.Attribute("min"), first) || !ParseWhole(tag.Attribute("max"), last) ||
            first < 1 || last < first) {
            return;  // a range that names no columns sets nothing
        }
        // Settings of its own: a width that is not the default, a style, hidden, an outline.
        bool width = false;
        tag.Attribute("width", &width);
        bool customWidth = false;
        std::string_view custom = tag.Attribute("customWidth", &customWidth);
        int style = 0;
        ParseWhole(tag.Attribute("style"), style);
        int outline = 0;
        ParseWhole(tag.Attribute("outlineLevel"), outline);
        // A width counts only when customWidth is absent or true. So width="9" customWidth="0"
        // alone adds nothing, but a style, hidden, outline level or collapsed still would.
        bool own = (width && (!customWidth || IsTrue(custom))) || style != 0 ||
                   IsTrue(tag.Attribute("hidden")) || outline != 0 ||
                   IsTrue(tag.Attribute("collapsed"));
        if (own) {
            // The store skips any range whose last column reaches formatLastColumn. Passing
            // kMaxColumns means max="16384" or any larger value, after the cap to 16385, is never
            // counted.
            into_.AddColumnSettings(first, std::min(last, kMaxColumns + 1), kMaxColumns);
        }
    }

    const std::vector<bool>& dateStyles_;
    SheetCells& into_;
    bool inSheetData_ = false;
    bool inColumns_ = false;
    // These two fields place rows and cells that have no r attribute.
    int lastRow_ = 0;
    int nextColumn_ = 1;

    // Per-cell state, set by StartCell and read by CellTag and EndCell until the cell closes.
    bool inCell_ = false;
    int cellRow_ = 0;
    int cellColumn_ = 0;
    CellType type_ = CellType::Number;
    bool isDate_ = false;
    bool hasFormula_ = false;
    bool hasValue_ = false;
    bool hasInline_ = false;
    bool inValue_ = false;
    bool inInline_ = false;
    std::string value_;
    TCellValue inline_;
    OoxmlRichText inlineText_;
};

}  // namespace

void ReadOoxmlWorksheet(ByteSource& part, std::size_t sizeHint, const std::vector<bool>& dateStyles,
                        SheetCells& into) {
    // A cell with a value takes some 30 bytes of XML: <c r="B7" t="s"><v>12</v></c>.
    into.Reserve(sizeHint / 32);
    WorksheetHandler handler(dateStyles, into);
    // ScanXml calls this handler's OnTag, OnText and ReadElement over the part. An error from the
    // handler leaves in the store whatever was placed before it.
    ScanXml(part, handler);
}
