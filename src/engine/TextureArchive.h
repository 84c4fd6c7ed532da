#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Backend.h"

namespace engine {

/// The 128-bit key of the texture archives, most significant part first.
using ArchiveKey = std::array<std::uint32_t, 4>;

/// Reads a key of 32 hex digits.
ArchiveKey parseArchiveKey(std::string_view hex);

/// The bytes of an archive: the pixels, compressed, encrypted with AES-128 and authenticated. Equal pixels give
/// equal bytes.
std::string writeArchive(const Pixels& pixels, const ArchiveKey& key);

/// Throws `FatalError`, naming `file`, when the bytes are damaged or were written with another key.
Pixels readArchive(std::string_view bytes, const ArchiveKey& key, const std::filesystem::path& file);

}  // namespace engine
