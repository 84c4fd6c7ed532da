#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// Puts the numbers in the places of a pattern's "%d". A pattern that doesn't fit them comes back as it is.
std::string formatText(std::string_view pattern, std::initializer_list<int> numbers);

/// The text of a key in a dictionary among the assets. A missing key is reported and reads as empty.
std::string text(std::string_view dictionaryName, std::string_view key);

/// The same, with numbers in the places of its "%d".
template <class... More>
std::string text(std::string_view dictionaryName, std::string_view key, int number, More... more) {
    return formatText(text(dictionaryName, key), {number, more...});
}

}  // namespace engine
