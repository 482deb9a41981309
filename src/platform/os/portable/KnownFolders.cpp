#include "platform/os/KnownFolders.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/os/WindowsConstants.h"
#include "platform/os/portable/ServicesState.h"

namespace os {
namespace {

// A test that never names a folder must not write into a shared place: each process gets one of
// its own under the temporary folder, removed with what it holds when the process ends.
class ProcessFolder {
public:
    ProcessFolder() {
        std::error_code ignored;
        path_ = std::filesystem::temp_directory_path(ignored) /
                ("lumavar-appdata-" + std::to_string(getpid()));
        std::filesystem::create_directories(path_, ignored);
    }
    ~ProcessFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ProcessFolder(const ProcessFolder&) = delete;
    ProcessFolder& operator=(const ProcessFolder&) = delete;

    UnicodeString Path() const { return FromUtf8(path_.string()); }

private:
    std::filesystem::path path_;
};

UnicodeString ProcessAppDataFolder() {
    static ProcessFolder folder;
    return folder.Path();
}

}  // namespace

UnicodeString CommonAppDataFolder() {
    std::optional<UnicodeString>& folder = standin::Services().commonAppData;
    if (!folder) {
        folder = ProcessAppDataFolder();
    }
    if (folder->size() >= static_cast<std::size_t>(MAX_PATH)) {
        return UnicodeString();
    }
    return *folder;
}

}  // namespace os
