#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// A number for a "%d", or words for a "%s".
using TextValue = std::variant<int, std::string_view>;

/// Puts the values in their places in a pattern. A pattern that doesn't fit them comes back as it is.
std::string formatText(std::string_view pattern, std::initializer_list<TextValue> values);

/// The text of a key in a dictionary among the assets. A missing key is reported and reads as empty.
std::string text(std::string_view dictionaryName, std::string_view key);

/// The same, with values in their places.
template <class... More>
std::string text(std::string_view dictionaryName, std::string_view key, TextValue value, const More&... more) {
    return formatText(text(dictionaryName, key), {value, more...});
}

}  // namespace engine
