/*
 * Supplies the tests with the build folder, a gallery inside it and temporary folders that live as
 * long as their object.
 */
#include "support/Folders.h"

#include <unistd.h>

#include <cstdlib>

namespace support {

std::filesystem::path buildFolder() {
    return GAME_BUILD_FOLDER;
}

std::filesystem::path galleryFolder() {
    auto gallery = buildFolder() / "gallery";
    std::filesystem::create_directories(gallery);
    return gallery;
}

TemporaryFolder::TemporaryFolder() {
    // The game flushes every change to the disk; in memory that costs nothing.
    const std::filesystem::path parent =
        access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path();
    // The six X are overwritten in place by mkdtemp, so path_ can take the name only afterwards.
    std::string name = parent / "barrel-brigade-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("no temporary folder in " + parent.string());
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal doesn't throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace support
