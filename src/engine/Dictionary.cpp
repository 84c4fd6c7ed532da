/*
 * Flattens an XML property list into one map of texts and writes such a map back. `parse` walks
 * the pairs of key and value, going into nested dictionaries, and `load` turns its refusal into an
 * error that names the file. `toXml` writes each joined key as it stands, without nesting, and
 * `parse` reads it back as the same key.
 */
#include "engine/Dictionary.h"

#include <charconv>
#include <pugixml.hpp>
#include <sstream>

#include "engine/Errors.h"
#include "engine/Files.h"

namespace engine {
namespace {

constexpr int DeepestNesting = 4;

bool is(const pugi::xml_node& element, std::string_view name) {
    return element.name() == name;
}

bool collect(const pugi::xml_node& dict, const std::string& prefix, int depth, Dictionary& into) {
    // The outer dictionary has depth 0, so four more may nest inside it; the limit also bounds the
    // recursion.
    if (!dict || depth > DeepestNesting) return false;
    // Each step skips two siblings, since a key and its value lie side by side.
    for (auto key = dict.first_child(); key; key = key.next_sibling().next_sibling()) {
        const auto value = key.next_sibling();
        if (!is(key, "key") || !value || is(value, "key")) return false;
        const std::string name = prefix + key.child_value();
        if (!is(value, "dict")) {
            into.set(name, value.child_value());
        } else if (!collect(value, name + "/", depth + 1, into)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<Dictionary> Dictionary::parse(std::string_view xml) {
    pugi::xml_document document;
    Dictionary dictionary;
    // The extra flag keeps a text made of spaces alone, which the default would drop.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single) ||
        !collect(document.child("plist").child("dict"), "", 0, dictionary)) {
        return std::nullopt;
    }
    return dictionary;
}

Dictionary Dictionary::load(const std::filesystem::path& file) {
    auto dictionary = parse(readFile(file));
    if (!dictionary) throw FatalError(file, "is damaged (not a property list)");
    return std::move(*dictionary);
}

const std::string* Dictionary::find(std::string_view key) const {
    const auto entry = entries_.find(key);
    return entry == entries_.end() ? nullptr : &entry->second;
}

int Dictionary::integer(std::string_view key) const {
    int number = 0;
    // "12px" gives 12. Text that starts with a space or a plus sign, or a number too large for an
    // int, leaves 0.
    if (const std::string* text = find(key)) std::from_chars(text->data(), text->data() + text->size(), number);
    return number;
}

void Dictionary::set(std::string_view key, std::string value) {
    entries_.insert_or_assign(std::string(key), std::move(value));
}

std::string Dictionary::toXml() const {
    pugi::xml_document document;
    auto plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    auto dict = plist.append_child("dict");
    for (const auto& [key, value] : entries_) {
        dict.append_child("key").text() = key.c_str();
        dict.append_child("string").text() = value.c_str();
    }
    std::ostringstream xml;
    document.save(xml, "  ");
    return xml.str();
}

}  // namespace engine
