#pragma once

#include <filesystem>

namespace support {

std::filesystem::path buildFolder();
/// Where pictures of the screens go; it is made if it is missing.
std::filesystem::path galleryFolder();

/// A new, empty folder that goes away with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace support
