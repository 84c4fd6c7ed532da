/*
 * Converts a text file of "key = text" lines into a recipe for a property list. A line in square
 * brackets names the output, and the last such line counts for all the entries, wherever they
 * stand.
 */
#include <fmt/format.h>

#include "Recipes.h"
#include "Text.h"

namespace baker {
namespace {

std::string withLineBreaks(std::string text) {
    // Replaces each backslash followed by an n with a real line break. The search can resume at
    // the same place, since the break holds no backslash.
    for (auto at = text.find("\\n"); at != text.npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
    return text;
}

}  // namespace

Recipe dictionaryRecipe(const fs::path& source) {
    std::string output;
    std::string entries;
    std::map<std::string, int> lineOfKey;
    int number = 0;
    const auto fault = [&](const std::string& what) {
        return BakeError(fmt::format("{}:{}: {}", source.string(), number, what));
    };

    for (const std::string& line : split(readFile(source), '\n')) {
        // Counted before blank lines and comments are skipped, so that messages give the true
        // line.
        ++number;
        if (line.empty() || line.starts_with('#')) continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            output = line.substr(1, line.size() - 2);
            continue;
        }
        // Splits at the first equals sign; later ones belong to the text.
        const auto equals = line.find('=');
        if (equals == line.npos) throw fault("expected \"key = text\"");
        const auto [first, isNew] = lineOfKey.emplace(trimmed(line.substr(0, equals)), number);
        if (!isNew) throw fault(fmt::format("\"{}\" is already worded at line {}", first->first, first->second));
        entries += plistEntry(first->first, withLineBreaks(trimmed(line.substr(equals + 1))));
    }
    if (output.empty()) throw BakeError(source.string() + ": no [data/...] line says where this dictionary goes");
    return plainRecipe(output, plist(entries));
}

}  // namespace baker
