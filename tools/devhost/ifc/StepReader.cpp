/*
 * Reads a whole STEP file in one pass and keeps only what StepContent holds. Run first checks for
 * the opening "ISO-10303-21;" and "HEADER;". It then reads the header entries, keeping only the
 * first FILE_SCHEMA name and rejecting any schema that does not start with IFC. After that it
 * reads DATA sections until "END-ISO-10303-21;". Each instance is classified by its type name
 * through ClassifyEntity: skipped instances are passed over as raw bytes, shown instances yield an
 * Element from their first four attributes, and relations yield ParentLinks with a rank. Each
 * instance number is added to the defined set once its instance has been read through its ';'.
 */
#include <string_view>

#include "ifc/IfcTypes.h"
#include "ifc/ReadError.h"
#include "ifc/StepArguments.h"
#include "ifc/StepContent.h"
#include "ifc/StepLexer.h"
#include "ifc/StepString.h"

namespace ifc {

namespace {

// A decomposition's rank of 2 outranks a containment's rank of 1, and every link that a relation
// gives carries its relation's rank.
constexpr int kDecompositionRank = 2;
constexpr int kContainmentRank = 1;

class StepReader {
public:
    // input_ is declared before lexer_, so it is constructed first, and only then does the lexer
    // take a reference to it.
    explicit StepReader(ByteSource& source) : input_(source), lexer_(input_) {}

    StepContent Run() {
        ReadStart();
        ReadHeader();
        ReadSections();
        content_.defined.Finish();
        return std::move(content_);
    }

private:
    bool IsKeyword(std::string_view word) const {
        return token_.kind == TokenKind::Keyword && token_.text == word;
    }

    void Expect(TokenKind kind, const std::string& what) {
        lexer_.Read(token_);
        if (token_.kind != kind) {
            throw ReadError(token_.line, "expected " + what + ", found " + DescribeToken(token_));
        }
    }

    void ReadStart() {
        // A byte order mark is not STEP, but editors put one there.
        if (input_.Peek() == 0xEF) {
            input_.Next();
            if (input_.Next() != 0xBB || input_.Next() != 0xBF) {
                throw ReadError(1, "not a STEP file: expected ISO-10303-21; at its start");
            }
        }
        input_.SkipBlanks();
        // The first byte is remembered before Read, so that if the lexer fails on something like
        // binary data, the message shows that byte instead of the lexer's own detail.
        int first = input_.Peek();
        try {
            lexer_.Read(token_);
        } catch (const ReadError&) {
            throw ReadError(input_.Line(),
                            "not a STEP file: expected ISO-10303-21; at its start, found " +
                                DescribeChar(first));
        }
        if (token_.kind == TokenKind::End) {
            throw ReadError(0, "the file is empty: expected ISO-10303-21; at its start");
        }
        if (!IsKeyword("ISO-10303-21")) {
            throw ReadError(token_.line,
                            "not a STEP file: expected ISO-10303-21; at its start, found " +
                                DescribeToken(token_));
        }
        Expect(TokenKind::Semicolon, "';' after ISO-10303-21");
        lexer_.Read(token_);
        if (!IsKeyword("HEADER")) {
            throw ReadError(token_.line, "expected HEADER; found " + DescribeToken(token_));
        }
        Expect(TokenKind::Semicolon, "';' after HEADER");
    }

    void ReadHeader() {
        // token_ is the ';' after HEADER at this point. Its line is reported if the section never
        // ends.
        std::size_t headerLine = token_.line;
        for (;;) {
            lexer_.Read(token_);
            if (IsKeyword("ENDSEC")) {
                Expect(TokenKind::Semicolon, "';' after ENDSEC");
                break;
            }
            if (token_.kind == TokenKind::End) {
                throw ReadError(token_.line,
                                "the file ends inside the HEADER section that "
                                "begins on line " +
                                    std::to_string(headerLine));
            }
            if (token_.kind != TokenKind::Keyword) {
                throw ReadError(token_.line,
                                "expected a header entry such as FILE_SCHEMA or "
                                "ENDSEC, found " +
                                    DescribeToken(token_));
            }
            // The name is copied before Expect overwrites token_, because the messages that follow
            // still need it.
            bool schema = IsKeyword("FILE_SCHEMA");
            std::string name = token_.text;
            Expect(TokenKind::Open, "'(' after " + name);
            if (schema) {
                ReadSchema();
            } else {
                // Every header entry other than FILE_SCHEMA is skipped raw, up to its closing ')'.
                input_.SkipToClose(1);
            }
            Expect(TokenKind::Semicolon, "';' after the header entry " + name);
        }
        // This also covers a FILE_SCHEMA whose list is empty, and a header that has no FILE_SCHEMA
        // at all.
        if (content_.schema.empty()) {
            throw ReadError(token_.line,
                            "the header names no schema: expected FILE_SCHEMA(('IFC4')) "
                            "or the like");
        }
        std::string upper = content_.schema;
        for (char& c : upper) {
            c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        }
        // The check is on the upper-cased copy, so "ifc4" passes. A name shorter than three
        // characters compares only what it has and fails, and so does a name such as "AP214".
        if (upper.compare(0, 3, "IFC") != 0) {
            throw ReadError(schemaLine_, "the schema " + content_.schema + " is not an IFC schema");
        }
    }

    void ReadSchema() {
        // token_ is the '(' after FILE_SCHEMA; its line is where later schema errors point.
        schemaLine_ = token_.line;
        StepArguments arguments(lexer_);
        if (arguments.Next()) {
            // Only the first name in the first attribute is kept. Any further names and attributes
            // are dropped by SkipRest.
            std::vector<std::string> names = arguments.Texts("the schema list");
            if (!names.empty()) {
                content_.schema = ToNarrow(DecodeStepString(names.front(), schemaLine_));
            }
        }
        arguments.SkipRest();
    }

    void ReadSections() {
        for (;;) {
            lexer_.Read(token_);
            if (IsKeyword("END-ISO-10303-21")) {
                Expect(TokenKind::Semicolon, "';' after END-ISO-10303-21");
                return;  // whatever follows is not part of the exchange
            }
            if (!IsKeyword("DATA")) {
                throw ReadError(token_.line, "expected DATA; or END-ISO-10303-21; found " +
                                                 DescribeToken(token_));
            }
            std::size_t dataLine = token_.line;
            lexer_.Read(token_);
            // A DATA keyword may carry a parameter list. The list is skipped raw, and the ';' must
            // come after it.
            if (token_.kind == TokenKind::Open) {
                input_.SkipToClose(1);  // the parameters of a named data section
                lexer_.Read(token_);
            }
            if (token_.kind != TokenKind::Semicolon) {
                throw ReadError(token_.line,
                                "expected ';' after DATA, found " + DescribeToken(token_));
            }
            ReadData(dataLine);
        }
    }

    void ReadData(std::size_t dataLine) {
        for (;;) {
            lexer_.Read(token_);
            if (token_.kind == TokenKind::Instance) {
                // The number and line are passed by value because ReadInstance overwrites token_.
                ReadInstance(token_.number, token_.line);
            } else if (IsKeyword("ENDSEC")) {
                Expect(TokenKind::Semicolon, "';' after ENDSEC");
                return;
            } else if (token_.kind == TokenKind::End) {
                throw ReadError(token_.line,
                                "the file ends before ENDSEC; closes the DATA section "
                                "that begins on line " +
                                    std::to_string(dataLine));
            } else {
                throw ReadError(token_.line, "expected an instance #n=... or ENDSEC; found " +
                                                 DescribeToken(token_));
            }
        }
    }

    void ReadInstance(ObjectId id, std::size_t line) {
        std::string type;
        try {
            Expect(TokenKind::Equals, "'=' after #" + std::to_string(id));
            lexer_.Read(token_);
            if (token_.kind == TokenKind::Open) {
                // The type of a complex instance stays empty, so an error message shows only the
                // instance number.
                input_.SkipToClose(1);  // a complex instance: no type that a tree shows
            } else if (token_.kind == TokenKind::Keyword) {
                type = token_.text;
                EntityKind kind = ClassifyEntity(type);
                Expect(TokenKind::Open, "'(' after " + type);
                switch (kind.role) {
                    case EntityRole::Skipped:
                        input_.SkipToClose(1);
                        break;
                    case EntityRole::Shown:
                        ReadShown(id, kind);
                        break;
                    // Every role other than Skipped and Shown goes to ReadRelation, which tells
                    // Contains apart from all the others.
                    default:
                        ReadRelation(id, line, kind.role);
                        break;
                }
            } else {
                throw ReadError(token_.line, "expected a type name after #" + std::to_string(id) +
                                                 "=, found " + DescribeToken(token_));
            }
            Expect(TokenKind::Semicolon, "';' after the instance #" + std::to_string(id));
        } catch (const ReadError& error) {
            std::string where = " (in #" + std::to_string(id) + (type.empty() ? "" : "=" + type);
            where +=
                error.Line() == line ? ")" : ", which begins on line " + std::to_string(line) + ")";
            throw ReadError(error.Line(), error.Detail() + where);
        }
        // The instance counts as defined only after it has been read through its ';', because any
        // error before that leaves through the throw.
        content_.defined.Add(id, line);
    }

    void NeedAttribute(StepArguments& arguments, int wanted, const char* names) {
        // Next returns false once the list has closed, and Number then tells how many attributes
        // were seen. For example, IFCWALL('x',$) fails at the third call with "found 2".
        if (!arguments.Next()) {
            throw ReadError(input_.Line(), "expected " + std::to_string(wanted) + " attributes (" +
                                               names + "), found " +
                                               std::to_string(arguments.Number()));
        }
    }

    std::optional<std::u16string> DecodedText(StepArguments& arguments, const char* what) {
        std::size_t line = 0;
        // The line of the string token is passed to decoding, so that a bad escape points at the
        // string itself.
        std::optional<std::string> raw = arguments.Text(what, &line);
        if (!raw) {
            return std::nullopt;
        }
        return DecodeStepString(*raw, line);
    }

    void ReadShown(ObjectId id, const EntityKind& kind) {
        static const char kNames[] = "GlobalId, OwnerHistory, Name, Description";
        StepArguments arguments(lexer_);
        Element element;
        element.Id = id;
        element.TypeName = kind.displayName;
        NeedAttribute(arguments, 4, kNames);
        // A $ or * GlobalId leaves NarrowText as Element sets it by default.
        if (auto globalId = DecodedText(arguments, "GlobalId")) {
            element.NarrowText = ToNarrow(*globalId);
        }
        NeedAttribute(arguments, 4, kNames);
        // The second attribute, OwnerHistory, is passed over.
        arguments.Skip();
        NeedAttribute(arguments, 4, kNames);
        element.Name = DecodedText(arguments, "Name");
        NeedAttribute(arguments, 4, kNames);
        element.Description = DecodedText(arguments, "Description");
        // Attributes after Description, such as those a subtype adds, are dropped.
        arguments.SkipRest();
        content_.elements.push_back(std::move(element));
    }

    void ReadRelation(ObjectId id, std::size_t line, EntityRole role) {
        const bool contains = role == EntityRole::Contains;
        const char* names = contains ? "GlobalId, OwnerHistory, Name, Description, "
                                       "RelatedElements, RelatingStructure"
                                     : "GlobalId, OwnerHistory, Name, Description, "
                                       "RelatingObject, RelatedObjects";
        StepArguments arguments(lexer_);
        // The four common attributes (GlobalId, OwnerHistory, Name, Description) are all skipped.
        for (int i = 0; i < 4; ++i) {
            NeedAttribute(arguments, 6, names);
            arguments.Skip();
        }
        ObjectId parent = 0;
        // children_ is reused from one relation to the next, and References appends to it, so it
        // must be cleared first.
        children_.clear();
        NeedAttribute(arguments, 6, names);
        // A containment gives the children first and the parent second, while a decomposition
        // gives the parent first, so the two branches read the attributes in opposite order.
        if (contains) {
            arguments.References(children_, "RelatedElements");
        } else {
            parent = arguments.Reference("RelatingObject");
        }
        NeedAttribute(arguments, 6, names);
        if (contains) {
            parent = arguments.Reference("RelatingStructure");
        } else {
            arguments.References(children_, "RelatedObjects");
        }
        arguments.SkipRest();
        int rank = contains ? kContainmentRank : kDecompositionRank;
        // One link is made per child. For example, a containment #3 holding (#7,#8) in structure
        // #2 gives two links with parent #2, relation #3 and rank 1. An empty list gives no links.
        for (ObjectId child : children_) {
            content_.links.push_back({child, parent, id, line, rank});
        }
    }

    StepInput input_;
    StepLexer lexer_;
    Token token_;
    StepContent content_;
    std::vector<ObjectId> children_;
    std::size_t schemaLine_ = 0;
};

}  // namespace

StepContent ReadStepContent(ByteSource& source) {
    return StepReader(source).Run();
}

}  // namespace ifc
