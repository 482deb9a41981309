#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ifc {

// Where the reader takes its bytes from, a block at a time, so that a file never has to be held
// whole in memory.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Fills up to size bytes and gives how many; 0 only at the end. Raises ReadError on failure.
    virtual std::size_t Read(std::uint8_t* buffer, std::size_t size) = 0;
};

class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
    std::size_t Read(std::uint8_t* buffer, std::size_t size) override;

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

// A file opened by its UTF-16 path; raises ReadError naming the file when it cannot be opened.
class FileSource : public ByteSource {
public:
    explicit FileSource(const std::u16string& path);
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    std::size_t Read(std::uint8_t* buffer, std::size_t size) override;

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
};

// The path as messages show it (UTF-8).
std::string DisplayPath(const std::u16string& path);

}  // namespace ifc
