#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Texts by key, as an XML property list holds them. The keys of a nested dictionary read "outer/inner".
class Dictionary {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    Dictionary() = default;
    /// Nothing when `xml` is not a property list.
    static std::optional<Dictionary> parse(std::string_view xml);
    /// Throws `FatalError` when the file is missing or damaged.
    static Dictionary load(const std::filesystem::path& file);

    /// Null when the key is missing.
    const std::string* find(std::string_view key) const;
    /// The number that the key's text starts with; 0 when there is none.
    int integer(std::string_view key) const;
    const Entries& entries() const { return entries_; }

    void set(std::string_view key, std::string value);
    std::string toXml() const;

private:
    Entries entries_;
};

}  // namespace engine
