#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Throws `FatalError` when the file can't be read.
std::string readFile(const std::filesystem::path& file);

/// Replaces a file so that a kill at any moment leaves the old or the new one. Throws `FatalError` on failure.
void replaceFile(const std::filesystem::path& file, std::string_view contents);

/// Renames a damaged file to a name that nothing else has, and answers that name.
std::filesystem::path setAside(const std::filesystem::path& file);

}  // namespace engine
