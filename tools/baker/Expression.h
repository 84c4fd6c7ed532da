#pragma once

#include <map>
#include <string>
#include <string_view>

namespace baker {

/// The names that an expression can use. A value is text, and is read as a number where one is needed.
using Variables = std::map<std::string, std::string, std::less<>>;

/// `text` with each {expression} replaced by its value.
std::string substitute(std::string_view text, const Variables& variables);

/// Whether a bare expression comes to something other than 0 or the empty text.
bool holds(std::string_view expression, const Variables& variables);

double toNumber(std::string_view text);

}  // namespace baker
