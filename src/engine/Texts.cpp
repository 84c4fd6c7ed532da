/*
 * Looks up texts in dictionaries and fills printf patterns, falling back on the bare pattern or an
 * empty text when a pattern or key is at fault.
 */
#include "engine/Texts.h"

#include <fmt/args.h>
#include <fmt/printf.h>

#include <cctype>

#include "engine/Dictionary.h"
#include "engine/Services.h"

namespace engine {
namespace {

/// A width like that of "%999999999d" would have the formatter allocate as much.
bool hasHugeWidth(std::string_view pattern) {
    for (auto at = pattern.find('%'); at != std::string_view::npos; at = pattern.find('%', at + 1)) {
        const auto rest = pattern.substr(at + 1);
        // Two characters let widths up to 99 through: "%02d" passes, while "%100d" and "%10.3f"
        // are refused. A star is refused because the width would then come from the values.
        const auto options = rest.substr(0, rest.find_first_not_of("0123456789.+-#*$ "));
        if (options.size() > 2 || options.find('*') != std::string_view::npos) return true;
        // Steps over the second sign of "%%", which would otherwise be taken for the start of
        // another placeholder.
        if (rest.starts_with('%')) ++at;
    }
    return false;
}

}  // namespace

std::string formatText(std::string_view pattern, std::initializer_list<TextValue> values) {
    if (hasHugeWidth(pattern)) return std::string(pattern);
    fmt::dynamic_format_arg_store<fmt::printf_context> arguments;
    for (const TextValue& value : values) std::visit([&](auto each) { arguments.push_back(each); }, value);
    try {
        return fmt::vsprintf(fmt::string_view(pattern), arguments);
    } catch (const fmt::format_error&) {
        return std::string(pattern);
    }
}

std::string text(std::string_view dictionaryName, std::string_view key) {
    if (const std::string* found = dictionary(dictionaryName).find(key)) return *found;
    report(fmt::format("{}: has no text \"{}\"", assetPath(dictionaryName).string(), key));
    return {};
}

}  // namespace engine
