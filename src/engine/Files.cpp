/*
 * Reads whole files, replaces them by way of a draft, and renames damaged ones. Failures are
 * thrown as `FatalError`, and `fail` adds the system's own reason to the message.
 */
#include "engine/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/Errors.h"

namespace engine {
namespace {

struct CloseFile {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, CloseFile>;

[[noreturn]] void fail(const std::filesystem::path& file, const std::string& what) {
    throw FatalError(file, what + " (" + std::strerror(errno) + ")");
}

// The order of the steps counts: `fflush` hands stdio's buffer to the system, and only then can
// `fsync` force it to the disk. A step that fails skips the rest and answers false.
bool writeThrough(const std::filesystem::path& file, std::string_view contents) {
    const Stream stream(std::fopen(file.c_str(), "wb"));
    return stream && std::fwrite(contents.data(), 1, contents.size(), stream.get()) == contents.size() &&
           std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
}

}  // namespace

std::string readFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) throw FatalError(file, "can't be read (" + error.message() + ")");

    std::string contents(size, '\0');
    const Stream stream(std::fopen(file.c_str(), "rb"));
    if (!stream || std::fread(contents.data(), 1, size, stream.get()) != size) fail(file, "can't be read");
    return contents;
}

void replaceFile(const std::filesystem::path& file, std::string_view contents) {
    // The draft lies beside the file, so the rename replaces it in one step. It comes only after a
    // complete write; until then the old file is untouched.
    const std::string draft = file.string() + ".new";
    if (!writeThrough(draft, contents) || std::rename(draft.c_str(), file.c_str()) != 0) fail(file, "can't be written");
}

std::filesystem::path setAside(const std::filesystem::path& file) {
    std::string name = file.string() + ".damaged";
    // A rename would silently replace an existing file, so taken names are passed over:
    // ".damaged", then ".damaged2", ".damaged3".
    for (int copy = 2; access(name.c_str(), F_OK) == 0; ++copy)
        name = file.string() + ".damaged" + std::to_string(copy);
    if (std::rename(file.c_str(), name.c_str()) != 0) fail(file, "is damaged and can't be set aside");
    return name;
}

}  // namespace engine
