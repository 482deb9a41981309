#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ifc/ByteSource.h"

namespace ifc {

// The bytes of a STEP file read a block at a time, with the current line. Skipping what the
// model does not keep works on the block directly, since most of a file is skipped.
class StepInput {
public:
    static constexpr int kEnd = -1;
    // Lists nest no deeper than this anywhere in an instance.
    static constexpr int kMaxNesting = 64;

    explicit StepInput(ByteSource& source, std::size_t blockSize = 1 << 20);

    int Peek() {
        if (position_ == end_ && !Refill()) {
            return kEnd;
        }
        return buffer_[position_];
    }
    int Next() {
        int c = Peek();
        if (c != kEnd) {
            ++position_;
            if (c == '\n') {
                ++line_;
            }
        }
        return c;
    }
    std::size_t Line() const { return line_; }

    // Skips blanks and comments.
    void SkipBlanks();
    // Skips the body of a string whose opening quote was read.
    void SkipStringBody(std::size_t startLine);
    // Skips everything up to and including the ')' that closes the list opened at nesting level
    // `nesting` (1 for an instance's own parameter list), strings and comments included.
    void SkipToClose(int nesting);

private:
    bool Refill();
    void SkipComment();

    ByteSource& source_;
    std::vector<std::uint8_t> buffer_;
    std::size_t position_ = 0;
    std::size_t end_ = 0;
    std::size_t line_ = 1;
    bool ended_ = false;
};

// How an error shows a character that it did not expect.
std::string DescribeChar(int c);

}  // namespace ifc
