/*
 * Reads the parameter list of one instance one attribute at a time, driven by a small state
 * machine. Next consumes the separator before an attribute. Then exactly one taking call (Text,
 * Reference, References, Texts or Skip) consumes that attribute and sets the state to After, so
 * that the following Next expects ',' or ')'. If a caller calls Next again without taking the
 * attribute, the Before state makes Next skip the attribute first. Each mismatch throws ReadError
 * with the attribute number and a description of the token found. SkipRest drops what is left, up
 * to and including the list's ')'.
 */
#include "ifc/StepArguments.h"

#include "ifc/ReadError.h"

namespace ifc {

bool StepArguments::Next() {
    StepInput& input = lexer_.Input();
    // At Start the caller has already read the '('. If a ')' follows at once, the list is empty,
    // and that ')' is consumed straight from the input.
    if (state_ == State::Start) {
        input.SkipBlanks();
        if (input.Peek() == ')') {
            input.Next();
            state_ = State::Closed;
            return false;
        }
    } else if (state_ == State::After) {
        lexer_.Read(token_);
        if (token_.kind == TokenKind::Close) {
            state_ = State::Closed;
            return false;
        }
        if (token_.kind != TokenKind::Comma) {
            throw ReadError(token_.line, "expected ',' or ')' after attribute " +
                                             std::to_string(number_) + ", found " +
                                             DescribeToken(token_));
        }
    } else if (state_ == State::Closed) {
        return false;
    } else {
        // In the Before state the previous attribute was never taken. Skip consumes it and sets
        // the state to After, so the recursive call runs the After branch exactly once.
        Skip();  // the caller passed over an attribute
        return Next();
    }
    // number_ counts the attributes begun so far. For "(a,b)", the second true Next leaves it at
    // 2, and it stays at 2 after the closing ')'.
    ++number_;
    state_ = State::Before;
    return true;
}

void StepArguments::Expected(const std::string& what, const char* role) {
    throw ReadError(token_.line, "expected " + what + " as " + role + " (attribute " +
                                     std::to_string(number_) + "), found " + DescribeToken(token_));
}

std::optional<std::string> StepArguments::Text(const char* what, std::size_t* line) {
    lexer_.Read(token_);
    state_ = State::After;
    if (line) {
        *line = token_.line;
    }
    // Both $ and * give no value. The line is still reported, so the caller can place any later
    // error against that token.
    if (token_.kind == TokenKind::Null || token_.kind == TokenKind::Derived) {
        return std::nullopt;
    }
    if (token_.kind != TokenKind::String) {
        Expected("a string or $", what);
    }
    return token_.text;
}

std::uint64_t StepArguments::Reference(const char* what) {
    lexer_.Read(token_);
    state_ = State::After;
    if (token_.kind != TokenKind::Instance) {
        Expected("a reference #n", what);
    }
    return token_.number;
}

void StepArguments::References(std::vector<std::uint64_t>& out, const char* what) {
    lexer_.Read(token_);
    state_ = State::After;
    if (token_.kind != TokenKind::Open) {
        Expected("a list of references (#n,...)", what);
    }
    // An empty list "()" returns with out unchanged. Results are appended to out, which is never
    // cleared here, so the caller must clear it.
    lexer_.Read(token_);
    if (token_.kind == TokenKind::Close) {
        return;
    }
    for (;;) {
        if (token_.kind != TokenKind::Instance) {
            Expected("a reference #n in the list", what);
        }
        out.push_back(token_.number);
        lexer_.Read(token_);
        if (token_.kind == TokenKind::Close) {
            return;
        }
        if (token_.kind != TokenKind::Comma) {
            Expected("',' or ')' in the list", what);
        }
        // This reads the token after the comma so that the loop head can check it. A trailing
        // comma, as in "(#1,)", fails there because ')' is not a reference.
        lexer_.Read(token_);
    }
}

std::vector<std::string> StepArguments::Texts(const char* what) {
    std::vector<std::string> texts;
    lexer_.Read(token_);
    state_ = State::After;
    if (token_.kind != TokenKind::Open) {
        Expected("a list of strings ('...',...)", what);
    }
    lexer_.Read(token_);
    if (token_.kind == TokenKind::Close) {
        return texts;
    }
    for (;;) {
        if (token_.kind != TokenKind::String) {
            Expected("a string in the list", what);
        }
        texts.push_back(token_.text);
        lexer_.Read(token_);
        if (token_.kind == TokenKind::Close) {
            return texts;
        }
        if (token_.kind != TokenKind::Comma) {
            Expected("',' or ')' in the list", what);
        }
        // The same trailing-comma rule applies here: "('a',)" fails at the loop head with ')'
        // found.
        lexer_.Read(token_);
    }
}

void StepArguments::Skip() {
    lexer_.Read(token_);
    state_ = State::After;
    switch (token_.kind) {
        case TokenKind::Open:
            // The attribute's own '(' has just been read. SkipToClose(2) stops after the ')' that
            // matches it and leaves the instance's list, at level 1, still open. Starting at 2
            // makes the nesting limit count from the instance's list.
            lexer_.Input().SkipToClose(2);
            return;
        case TokenKind::Keyword:  // a typed value: NAME(value)
            lexer_.Read(token_);
            if (token_.kind != TokenKind::Open) {
                Expected("'(' after the type name of a value", "a typed value");
            }
            // A typed value such as NAME('x') must have '(' after its name. The value inside is
            // then skipped raw, in the same way as a list.
            lexer_.Input().SkipToClose(2);
            return;
        case TokenKind::Instance:
        case TokenKind::String:
        case TokenKind::Binary:
        case TokenKind::Integer:
        case TokenKind::Real:
        case TokenKind::Enumeration:
        case TokenKind::Null:
        case TokenKind::Derived:
            return;
        default:
            // A ',', ')', ';', '=' or the end of the file here means the attribute has no value at
            // all.
            Expected("a value", "an attribute");
    }
}

void StepArguments::SkipRest() {
    // Closed means the ')' was already consumed by Next. Otherwise the raw skip starts right after
    // the last token read, which works because the lexer never reads ahead of a token.
    if (state_ != State::Closed) {
        lexer_.Input().SkipToClose(1);
        state_ = State::Closed;
    }
}

}  // namespace ifc
