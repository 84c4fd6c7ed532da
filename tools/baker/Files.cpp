/*
 * Reads, writes, lists and fingerprints files for the baker, and turns a failed open or write into
 * a BakeError that names the path.
 */
#include "Files.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <fstream>

namespace baker {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw BakeError(path.string() + ": can't be read");
    std::string content(fs::file_size(path), '\0');
    in.read(content.data(), std::ssize(content));
    return content;
}

void writeFile(const fs::path& path, std::string_view content) {
    // A bare file name has an empty parent path, so the path is made absolute first to give
    // create_directories a real folder.
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    // Flushing here brings out a failed write while it can still be reported; the stream's
    // destructor would swallow it.
    if (!out.write(content.data(), std::ssize(content)).flush()) throw BakeError(path.string() + ": can't be written");
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    // A missing folder counts as an empty one, where the iterator would throw.
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // The extension is compared with its dot, as in ".xml".
        const bool wanted = extension.empty() || entry.path().extension() == extension;
        if (wanted && entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::string digest(std::string_view content) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> bytes{};
    SHA256(reinterpret_cast<const unsigned char*>(content.data()), content.size(), bytes.data());
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace baker
