#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

/// A file without which the game can't go on is unusable. Only the platform layer catches this: it shows the one
/// line of `what()` and ends the game.
class FatalError : public std::runtime_error {
public:
    FatalError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason) {}
};

}  // namespace engine
