#pragma once

#include <functional>

#include "engine/Dictionary.h"

namespace engine {

/// Small values that outlive a run. Every change is on the disk when its call returns.
class Settings {
public:
    /// A damaged file is set aside, which `report` is told, and the store starts empty.
    Settings(std::filesystem::path file, const std::function<void(const std::string&)>& report);

    /// A key that was never written reads as 0, or as the empty text.
    int integer(std::string_view key) const { return values_.integer(key); }
    std::string text(std::string_view key) const;

    void set(std::string_view key, int value);
    void set(std::string_view key, std::string value);

private:
    std::filesystem::path file_;
    Dictionary values_;
};

}  // namespace engine
