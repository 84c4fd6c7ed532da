#include "desktop/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/Errors.h"

namespace desktop {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        if (!error) error.assign(errno, std::generic_category());
        throw engine::FatalError(folder, "the folder for your progress can't be opened: " + error.message());
    }
    // A file system that has no locks is no reason not to play.
    refused_ = flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

}  // namespace desktop
