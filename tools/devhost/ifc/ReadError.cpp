/*
 * Builds a read error's message as "file: line N: detail", where an empty file name leaves out the
 * file part and a line of 0 leaves out the line part, and keeps the line and detail apart so that
 * the error can be rebuilt later.
 */
#include "ifc/ReadError.h"

namespace ifc {

namespace {

std::string Compose(const std::string& file, std::size_t line, const std::string& detail) {
    std::string message = file.empty() ? std::string() : file + ": ";
    if (line > 0) {
        message += "line " + std::to_string(line) + ": ";
    }
    return message + detail;
}

}  // namespace

ReadError::ReadError(std::size_t line, const std::string& detail)
    : ReadError(std::string(), line, detail) {}

ReadError::ReadError(const std::string& file, std::size_t line, const std::string& detail)
    : std::runtime_error(Compose(file, line, detail)), line_(line), detail_(detail) {}

}  // namespace ifc
