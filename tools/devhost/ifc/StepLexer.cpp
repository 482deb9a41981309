/*
 * Turns the bytes of a StepInput into tokens, one per Read call, and never reads past the token it
 * returns: each reader consumes only its own characters and only peeks at the next one. Read skips
 * blanks and comments and records the token's line before consuming anything. It then dispatches
 * on the first byte. Single-character tokens are consumed at the end of Read, while
 * multi-character tokens are consumed by their own readers. Names are upper-cased, and instance
 * numbers are checked for overflow. Names, numbers, enumerations, strings and binaries are bounded
 * by the class limits. Every malformed token throws ReadError at the line where the token starts.
 */
#include "ifc/StepLexer.h"

#include "ifc/ReadError.h"

namespace ifc {

namespace {

bool IsUpper(int c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(int c) {
    return c >= 'a' && c <= 'z';
}
bool IsDigit(int c) {
    return c >= '0' && c <= '9';
}
// Both '_' and the letters may begin a name. The hyphen in IsNameChar may only follow the first
// character.
bool IsNameStart(int c) {
    return IsUpper(c) || IsLower(c) || c == '_';
}
bool IsNameChar(int c) {
    // The section words ISO-10303-21 and END-ISO-10303-21 hold hyphens.
    return IsNameStart(c) || IsDigit(c) || c == '-';
}

}  // namespace

std::string DescribeToken(const Token& token) {
    switch (token.kind) {
        case TokenKind::End:
            return "the end of the file";
        case TokenKind::Keyword:
            return "the name " + token.text;
        case TokenKind::Instance:
            return "#" + std::to_string(token.number);
        case TokenKind::String:
            // A string longer than 40 bytes is cut to 40 and marked with "...", so that one long
            // value cannot flood an error message.
            return token.text.size() > 40 ? "the string '" + token.text.substr(0, 40) + "...'"
                                          : "the string '" + token.text + "'";
        case TokenKind::Binary:
            return "a binary value";
        case TokenKind::Integer:
        case TokenKind::Real:
            // Numbers are cut at 40 characters, without an ellipsis.
            return "the number " + token.text.substr(0, 40);
        case TokenKind::Enumeration:
            return "the enumeration ." + token.text + ".";
        case TokenKind::Null:
            return "'$'";
        case TokenKind::Derived:
            return "'*'";
        case TokenKind::Open:
            return "'('";
        case TokenKind::Close:
            return "')'";
        case TokenKind::Comma:
            return "','";
        case TokenKind::Semicolon:
            return "';'";
        case TokenKind::Equals:
            return "'='";
    }
    // This is reached only for a kind value outside the listed enumerators.
    return "a token";
}

void StepLexer::Read(Token& token) {
    input_.SkipBlanks();
    // The token's storage is reused, so its text and number are reset to keep the previous token's
    // values from leaking in. The line is read after blanks are skipped, so it is the line where
    // the token starts.
    token.text.clear();
    token.number = 0;
    token.line = input_.Line();
    int c = input_.Peek();
    switch (c) {
        case StepInput::kEnd:
            token.kind = TokenKind::End;
            return;
        case '#':
            ReadInstance(token);
            return;
        case '\'':
            ReadString(token);
            return;
        case '"':
            ReadBinary(token);
            return;
        case '.':
            ReadEnumeration(token);
            return;
        case '$':
            token.kind = TokenKind::Null;
            // Each case that breaks falls through to the Next at the end of Read, which consumes
            // its single character. Cases that return have readers that consume their own bytes.
            break;
        case '*':
            token.kind = TokenKind::Derived;
            break;
        case '(':
            token.kind = TokenKind::Open;
            break;
        case ')':
            token.kind = TokenKind::Close;
            break;
        case ',':
            token.kind = TokenKind::Comma;
            break;
        case ';':
            token.kind = TokenKind::Semicolon;
            break;
        case '=':
            token.kind = TokenKind::Equals;
            break;
        default:
            // A '!' begins a user-defined name, which ReadName keeps as its first character.
            if (IsNameStart(c) || c == '!') {
                ReadName(token);
            } else if (IsDigit(c) || c == '+' || c == '-') {
                ReadNumber(token);
            } else {
                throw ReadError(token.line, "unexpected " + DescribeChar(c));
            }
            return;
    }
    input_.Next();
}

void StepLexer::ReadName(Token& token) {
    token.kind = TokenKind::Keyword;
    token.text.push_back(
        static_cast<char>(input_.Next()));  // a letter, '_' or the '!' of a user name
    while (IsNameChar(input_.Peek())) {
        int c = input_.Next();
        token.text.push_back(static_cast<char>(IsLower(c) ? c - 'a' + 'A' : c));
        // The check runs after each push, so the 257th character of a name throws.
        if (token.text.size() > kMaxNameLength) {
            throw ReadError(token.line,
                            "a name longer than " + std::to_string(kMaxNameLength) + " characters");
        }
    }
    // The first character was pushed without upper-casing, so it is fixed here; for example,
    // "ifcWall" becomes "IFCWALL".
    if (IsLower(token.text[0])) {
        token.text[0] = static_cast<char>(token.text[0] - 'a' + 'A');
    }
    // A '!' with no name after it is rejected, while "!X" is accepted.
    if (token.text == "!") {
        throw ReadError(token.line, "expected a name after '!'");
    }
}

void StepLexer::ReadInstance(Token& token) {
    token.kind = TokenKind::Instance;
    input_.Next();
    if (!IsDigit(input_.Peek())) {
        throw ReadError(token.line,
                        "expected digits after '#', found " + DescribeChar(input_.Peek()));
    }
    std::uint64_t value = 0;
    while (IsDigit(input_.Peek())) {
        auto digit = static_cast<std::uint64_t>(input_.Next() - '0');
        // value * 10 + digit stays at or below the limit exactly when value <= (limit - digit) /
        // 10. With the limit 9223372036854775807 and value 922337203685477580, the digit 7 passes
        // and reaches the limit exactly. The digit 8 gives a bound of 922337203685477579 and
        // throws.
        if (value > (kMaxInstanceNumber - digit) / 10) {
            throw ReadError(token.line,
                            "an instance number larger than " + std::to_string(kMaxInstanceNumber));
        }
        value = value * 10 + digit;
    }
    token.number = value;
}

void StepLexer::ReadNumber(Token& token) {
    // take bounds the whole text of the number, including the sign, the point and the exponent
    // characters, not just the digits.
    auto take = [&] {
        token.text.push_back(static_cast<char>(input_.Next()));
        if (token.text.size() > kMaxNumberLength) {
            throw ReadError(token.line, "a number longer than " + std::to_string(kMaxNumberLength) +
                                            " characters");
        }
    };
    auto digits = [&] {
        std::size_t count = 0;
        while (IsDigit(input_.Peek())) {
            take();
            ++count;
        }
        return count;
    };
    token.kind = TokenKind::Integer;
    if (input_.Peek() == '+' || input_.Peek() == '-') {
        take();
    }
    // A sign with no digit after it, such as "-x" or a lone "+", throws here.
    if (digits() == 0) {
        throw ReadError(token.line,
                        "expected a digit after the sign, found " + DescribeChar(input_.Peek()));
    }
    // An exponent is read only after a point. So "1E5" lexes as the Integer 1, and "E5" is left
    // for the next Read, which sees it as a name.
    if (input_.Peek() == '.') {
        token.kind = TokenKind::Real;
        take();
        // Digits after the point are optional, so "1." is a Real.
        digits();
        if (input_.Peek() == 'E' || input_.Peek() == 'e') {
            take();
            if (input_.Peek() == '+' || input_.Peek() == '-') {
                take();
            }
            if (digits() == 0) {
                throw ReadError(token.line, "expected the digits of an exponent, found " +
                                                DescribeChar(input_.Peek()));
            }
        }
    }
}

void StepLexer::ReadEnumeration(Token& token) {
    token.kind = TokenKind::Enumeration;
    input_.Next();
    // Enumeration text may hold letters, digits and '_', and it is kept in the case it was
    // written.
    while (IsNameStart(input_.Peek()) || IsDigit(input_.Peek())) {
        token.text.push_back(static_cast<char>(input_.Next()));
        if (token.text.size() > kMaxNameLength) {
            throw ReadError(token.line, "an enumeration longer than " +
                                            std::to_string(kMaxNameLength) + " characters");
        }
    }
    // An empty ".." is rejected, and so is any byte other than a closing dot after the name.
    // Because of short-circuiting, Next consumes the closing dot only when the text is not empty.
    if (token.text.empty() || input_.Next() != '.') {
        throw ReadError(token.line, "expected an enumeration such as .T., found ." + token.text);
    }
}

void StepLexer::ReadString(Token& token) {
    token.kind = TokenKind::String;
    input_.Next();
    for (;;) {
        int c = input_.Next();
        if (c == StepInput::kEnd) {
            throw ReadError(token.line, "the string that begins here is never closed with '");
        }
        // A doubled quote stays doubled in the text: one quote is pushed here and the other as c
        // just below. So '' inside a string is kept as ''.
        if (c == '\'') {
            if (input_.Peek() != '\'') {
                return;
            }
            input_.Next();
            token.text.push_back('\'');
        }
        token.text.push_back(static_cast<char>(c));
        // The limit counts raw bytes, doubled quotes included.
        if (token.text.size() > kMaxStringLength) {
            throw ReadError(token.line,
                            "a string longer than " + std::to_string(kMaxStringLength) + " bytes");
        }
    }
}

void StepLexer::ReadBinary(Token& token) {
    token.kind = TokenKind::Binary;
    input_.Next();
    for (;;) {
        int c = input_.Next();
        if (c == '"') {
            return;
        }
        // Only digits and upper-case A to F are accepted. A lower-case hex digit throws, and so
        // does the end of the file, since kEnd is -1 and is described as the end of the file.
        if (!(IsDigit(c) || (c >= 'A' && c <= 'F'))) {
            throw ReadError(token.line,
                            "expected a hexadecimal digit or '\"' in a binary value, "
                            "found " +
                                DescribeChar(c));
        }
        token.text.push_back(static_cast<char>(c));
        if (token.text.size() > kMaxStringLength) {
            throw ReadError(token.line, "a binary value longer than " +
                                            std::to_string(kMaxStringLength) + " digits");
        }
    }
}

}  // namespace ifc
