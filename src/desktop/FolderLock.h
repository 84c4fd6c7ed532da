#pragma once

#include <filesystem>

namespace desktop {

/// Keeps other copies of the game out of a player folder, which it makes if need be. The lock ends with this object or
/// with the process, however that ends.
class FolderLock {
public:
    /// Throws `FatalError` when the folder can't be made or opened.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Whether another copy was there first.
    [[nodiscard]] bool refused() const { return refused_; }

private:
    int descriptor_ = -1;
    bool refused_ = false;
};

}  // namespace desktop
