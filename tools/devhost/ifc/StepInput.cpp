/*
 * Reads a ByteSource one block at a time while tracking the current line. Peek and Next serve the
 * lexer one byte at a time. SkipToClose, SkipStringBody and SkipComment pass over the bytes the
 * model does not keep. SkipToClose classifies each byte through a 256-entry table built at compile
 * time and hands strings and comments to the other two skippers. Either of those may refill the
 * buffer, so SkipToClose reloads its local position and end afterwards. Errors are thrown as
 * ReadError at the line where the problem, or the unclosed string or comment, begins.
 */
#include "ifc/StepInput.h"

#include <array>
#include <cstring>

#include "ifc/ReadError.h"

namespace ifc {

namespace {

// These are the byte classes that SkipToClose acts on. A byte inside a string never reaches this
// table, because SkipStringBody scans strings itself.
enum ByteClass : std::uint8_t { kPlain, kNewline, kQuote, kOpen, kClose, kSlash, kSemicolon, kBad };

constexpr std::array<std::uint8_t, 256> MakeClasses() {
    std::array<std::uint8_t, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        // Control bytes and every byte from 0x7F up are bad outside a string. Tab and CR are then
        // allowed back as blanks, and newline gets its own class so that lines can be counted.
        classes[c] = (c < 0x20 || c >= 0x7F) ? kBad : kPlain;
    }
    classes['\t'] = kPlain;
    classes['\r'] = kPlain;
    classes['\n'] = kNewline;
    classes['\''] = kQuote;
    classes['('] = kOpen;
    classes[')'] = kClose;
    classes['/'] = kSlash;
    classes[';'] = kSemicolon;
    return classes;
}

constexpr std::array<std::uint8_t, 256> kClasses = MakeClasses();

}  // namespace

std::string DescribeChar(int c) {
    if (c == StepInput::kEnd) {
        return "the end of the file";
    }
    if (c >= 0x20 && c < 0x7F) {
        return std::string("'") + static_cast<char>(c) + "'";
    }
    static const char kDigits[] = "0123456789ABCDEF";
    // The byte is shown in two hex digits; for example, 0xC3 gives "byte 0xC3".
    return std::string("byte 0x") + kDigits[(c >> 4) & 0xF] + kDigits[c & 0xF];
}

StepInput::StepInput(ByteSource& source, std::size_t blockSize)
    : source_(source), buffer_(blockSize < 16 ? 16 : blockSize) {}

bool StepInput::Refill() {
    // Once the source has returned 0 bytes it is not asked again, so Peek keeps returning kEnd.
    if (ended_) {
        return false;
    }
    // position_ is reset before the read. At the end both position_ and end_ are 0, so the test
    // position_ == end_ still holds.
    position_ = 0;
    end_ = source_.Read(buffer_.data(), buffer_.size());
    if (end_ == 0) {
        ended_ = true;
        return false;
    }
    return true;
}

void StepInput::SkipBlanks() {
    for (;;) {
        int c = Peek();
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            Next();
        } else if (c == '/') {
            SkipComment();
        } else {
            return;
        }
    }
}

void StepInput::SkipComment() {
    std::size_t startLine = line_;
    // The first Next consumes the '/' that the caller peeked at. Anything other than '*' after it
    // is an error.
    Next();
    if (Next() != '*') {
        throw ReadError(startLine, "expected '*' after '/' to begin a comment");
    }
    int previous = 0;
    for (;;) {
        int c = Next();
        if (c == kEnd) {
            throw ReadError(startLine, "the comment that begins here is never closed with */");
        }
        if (previous == '*' && c == '/') {
            return;
        }
        previous = c;
    }
}

void StepInput::SkipStringBody(std::size_t startLine) {
    for (;;) {
        if (position_ == end_ && !Refill()) {
            throw ReadError(startLine, "the string that begins here is never closed with '");
        }
        const std::uint8_t* start = buffer_.data() + position_;
        const std::uint8_t* stop = buffer_.data() + end_;
        const std::uint8_t* p = start;
        while (p < stop && *p != '\'') {
            // Newlines inside a string are still counted, so that lines after a multi-line string
            // stay correct.
            line_ += *p == '\n';
            ++p;
        }
        position_ += static_cast<std::size_t>(p - start);
        if (p == stop) {
            continue;
        }
        // This steps over the quote. If another quote follows, the two form a doubled quote and
        // the string goes on. Peek may refill the buffer here, which is why each loop turn works
        // from position_ afresh.
        ++position_;
        if (Peek() != '\'') {
            return;
        }
        ++position_;  // a doubled quote stands for one quote inside the string
    }
}

void StepInput::SkipToClose(int nesting) {
    // depth starts at the caller's level. For example, from Skip with 2, the input "(1),(2))" goes
    // up to 3, down to 2, up to 3, down to 2, and returns at the final ')' when depth reaches 1.
    int depth = nesting;
    for (;;) {
        if (position_ == end_ && !Refill()) {
            throw ReadError(line_, "the file ends inside an instance: expected ')'");
        }
        const std::uint8_t* base = buffer_.data();
        std::size_t p = position_;
        const std::size_t stop = end_;
        // After a nested skipper has moved position_ and possibly refilled the buffer, base, p and
        // stop are stale. The inner loop therefore stops, and the outer loop reloads them.
        bool reload = false;
        while (p < stop && !reload) {
            std::uint8_t c = base[p++];
            switch (kClasses[c]) {
                case kPlain:
                    break;
                case kNewline:
                    ++line_;
                    break;
                case kQuote:
                    // position_ must point past the quote before the call, because SkipStringBody
                    // works from position_.
                    position_ = p;
                    SkipStringBody(line_);
                    reload = true;
                    break;
                case kOpen:
                    if (++depth > kMaxNesting) {
                        position_ = p;
                        throw ReadError(line_, "lists nest deeper than " +
                                                   std::to_string(kMaxNesting) + " levels");
                    }
                    break;
                case kClose:
                    if (--depth == nesting - 1) {
                        position_ = p;
                        return;
                    }
                    break;
                case kSlash:
                    // Using p - 1 puts the '/' back, because SkipComment consumes the '/' itself
                    // and then checks for '*'.
                    position_ = p - 1;
                    SkipComment();
                    reload = true;
                    break;
                // Outside a string, a ';' ends an instance, so meeting one while lists are still
                // open means a ')' is missing.
                case kSemicolon:
                    position_ = p;
                    throw ReadError(line_, "expected ')' before ';'");
                default:
                    position_ = p;
                    throw ReadError(line_, "unexpected " + DescribeChar(c) + " outside a string");
            }
        }
        if (!reload) {
            // The whole block held no stopping byte, so it is marked consumed and the next turn
            // refills the buffer.
            position_ = stop;
        }
    }
}

}  // namespace ifc
