/*
 * Reads the stored values once, when constructed, and rewrites the whole file whenever a value
 * changes.
 */
#include "engine/Settings.h"

#include "engine/Files.h"

namespace engine {

Settings::Settings(std::filesystem::path file, const std::function<void(const std::string&)>& report)
    : file_(std::move(file)) {
    // With an error code passed in, a failed lookup doesn't throw. Without a file the store starts
    // empty, and nothing is reported.
    if (std::error_code ignored; !std::filesystem::exists(file_, ignored)) return;
    if (auto stored = Dictionary::parse(readFile(file_))) {
        values_ = std::move(*stored);
    } else {
        report(file_.string() + ": is damaged, and was set aside as " + setAside(file_).filename().string());
    }
}

std::string Settings::text(std::string_view key) const {
    const std::string* value = values_.find(key);
    return value ? *value : std::string();
}

void Settings::set(std::string_view key, int value) {
    set(key, std::to_string(value));
}

void Settings::set(std::string_view key, std::string value) {
    // An equal value costs no write to the disk.
    if (const std::string* old = values_.find(key); old && *old == value) return;
    values_.set(key, std::move(value));
    replaceFile(file_, values_.toXml());
}

}  // namespace engine
