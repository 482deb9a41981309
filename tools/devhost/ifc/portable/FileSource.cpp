/*
 * Reads a file's bytes for ByteSource through C stdio. The file is opened in binary mode by the
 * constructor, which throws ReadError with the path and errno text when it cannot. Handle's
 * deleter closes the stream when FileSource is destroyed.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "ifc/ByteSource.h"
#include "ifc/ReadError.h"

namespace ifc {

struct FileSource::Handle {
    struct Closer {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };
    std::unique_ptr<std::FILE, Closer> file;
};

FileSource::FileSource(const std::u16string& path) : handle_(std::make_unique<Handle>()) {
    handle_->file.reset(std::fopen(DisplayPath(path).c_str(), "rb"));
    if (!handle_->file) {
        throw ReadError(DisplayPath(path), 0,
                        std::string("cannot open the file: ") + std::strerror(errno));
    }
}

// Defined here, where Handle is complete, so its member can be destroyed.
FileSource::~FileSource() = default;

std::size_t FileSource::Read(std::uint8_t* buffer, std::size_t size) {
    // fread returns 0 both at end of file and on error. ferror tells the two apart, so 0 without
    // an error means end of file.
    std::size_t got = std::fread(buffer, 1, size, handle_->file.get());
    if (got == 0 && std::ferror(handle_->file.get())) {
        throw ReadError(0, "cannot read the file");
    }
    return got;
}

}  // namespace ifc
