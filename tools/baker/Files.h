#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

namespace fs = std::filesystem;

/// A fault in the sources, or a file that can't be read or written. Its text is one line for the author.
struct BakeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string readFile(const fs::path& path);

/// Makes the folders on the way, too.
void writeFile(const fs::path& path, std::string_view content);

/// Every file below `folder`, sorted, so that no output depends on the file system's order.
std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension = {});

/// SHA-256, in hexadecimal.
std::string digest(std::string_view content);

}  // namespace baker
