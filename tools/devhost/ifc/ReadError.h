#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace ifc {

// Why a model could not be read: the file (once known), the line (0 when none applies) and what
// was expected or found there, in one readable message.
class ReadError : public std::runtime_error {
public:
    ReadError(std::size_t line, const std::string& detail);
    ReadError(const std::string& file, std::size_t line, const std::string& detail);

    std::size_t Line() const { return line_; }
    const std::string& Detail() const { return detail_; }

    // The same error, told of the file that it came from.
    ReadError InFile(const std::string& file) const { return ReadError(file, line_, detail_); }

private:
    std::size_t line_;
    std::string detail_;
};

}  // namespace ifc
