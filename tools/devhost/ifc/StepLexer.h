#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "ifc/StepInput.h"

namespace ifc {

enum class TokenKind {
    End,
    Keyword,   // a name: an entity type, a typed value, or a section word; upper-cased
    Instance,  // #n, the number in `number`
    String,    // the raw bytes between the quotes, doubled quotes and escapes left as written
    Binary,    // "hex"
    Integer,
    Real,
    Enumeration,  // .NAME.
    Null,         // $
    Derived,      // *
    Open,
    Close,
    Comma,
    Semicolon,
    Equals,
};

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;
    std::uint64_t number = 0;
    std::size_t line = 0;
};

// Reads the tokens of ISO 10303-21 clear text, one at a time. Texts are bounded, so that a
// hostile file cannot make one token take unbounded memory.
class StepLexer {
public:
    static constexpr std::size_t kMaxNameLength = 256;
    static constexpr std::size_t kMaxNumberLength = 256;
    static constexpr std::size_t kMaxStringLength = 1 << 20;
    // Instance numbers stay below this, so the whole-model id is never one of them.
    static constexpr std::uint64_t kMaxInstanceNumber = (std::uint64_t{1} << 63) - 1;

    explicit StepLexer(StepInput& input) : input_(input) {}

    // Reads the next token into `token`, reusing its storage.
    void Read(Token& token);

    StepInput& Input() { return input_; }

private:
    void ReadName(Token& token);
    void ReadInstance(Token& token);
    void ReadNumber(Token& token);
    void ReadEnumeration(Token& token);
    void ReadString(Token& token);
    void ReadBinary(Token& token);

    StepInput& input_;
};

// How an error shows a token that it did not expect.
std::string DescribeToken(const Token& token);

}  // namespace ifc
