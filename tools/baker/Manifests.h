#pragma once

#include <deque>
#include <functional>
#include <pugixml.hpp>

#include "Expression.h"
#include "Files.h"

namespace baker {

/// A fault whose text already names the file and line.
struct PlacedError : BakeError {
    using BakeError::BakeError;
};

/// Every XML file of the art folder, with the parts, definitions and styles that they share.
class Manifests {
public:
    using Visitor = std::function<void(pugi::xml_node, const Variables&)>;

    explicit Manifests(const fs::path& artFolder);

    /// Visits what the files list, with their families unrolled.
    void forEachEntry(const Visitor& visit) const;

    /// Visits the children of `parent`, carrying out <let>, <each> and the attribute `if`.
    void walk(pugi::xml_node parent, Variables variables, const Visitor& visit) const;

    /// Both look in the user's own area first, then in the kit, then anywhere; a null node if there is none.
    pugi::xml_node part(const std::string& name, pugi::xml_node user) const { return find(parts_, name, user); }
    pugi::xml_node definition(const std::string& id, pugi::xml_node user) const { return find(definitions_, id, user); }

    const std::string& styles() const { return styles_; }
    const std::string& areaOf(pugi::xml_node node) const { return fileOf(node).area; }

    /// "file:line"
    std::string placeOf(pugi::xml_node node) const;

private:
    struct File {
        fs::path path;
        std::string area;
        std::string text;
        pugi::xml_document document;

        std::string placeAt(std::ptrdiff_t offset) const;
    };

    /// By name, then by area.
    using Index = std::map<std::string, std::map<std::string, pugi::xml_node>>;

    void load(const fs::path& path, const std::string& area);
    void enter(Index& index, const std::string& name, pugi::xml_node node);
    void step(pugi::xml_node node, Variables& variables, const Visitor& visit) const;
    pugi::xml_node find(const Index& index, const std::string& name, pugi::xml_node user) const;
    const File& fileOf(pugi::xml_node node) const;

    std::deque<File> files_;
    Index parts_;
    Index definitions_;
    std::string styles_;
};

inline bool isNamed(const auto& nodeOrAttribute, std::string_view name) {
    return nodeOrAttribute.name() == name;
}

}  // namespace baker
