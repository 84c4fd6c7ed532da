#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace baker {

std::string trimmed(std::string_view text);

/// The trimmed pieces between the separators.
std::vector<std::string> split(std::string_view text, char separator);

std::string xmlEscaped(std::string_view text);

/// One key of a property list's dictionary, with a value of the given type.
std::string plistEntry(std::string_view key, std::string_view value, std::string_view type = "string");

/// A whole property list whose root dictionary holds `entries`.
std::string plist(std::string_view entries);

/// The width of one line of bold text at font size 1.
double textWidth(const std::string& text, const std::string& face);

}  // namespace baker
