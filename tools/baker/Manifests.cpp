/*
 * Loads the art folder's XML files, indexes their parts and definitions by name and area, and
 * walks the remaining entries for a visitor. walk hands each child to step, which carries out
 * control elements and calls walk again for each round of a family, so families can nest. Nodes
 * point into the documents held here, so they are valid for as long as the Manifests object lives.
 * A fault met on a walk gets its file and line from the innermost walk that sees it.
 */
#include "Manifests.h"

#include <fmt/format.h>

#include <algorithm>

#include "Text.h"

namespace baker {
namespace {

constexpr auto KitArea = "kit";

// Attributes are taken in order, and each can use those before it: a="2" b="{a}0" sets b to "20".
void assign(pugi::xml_node node, Variables& variables) {
    for (const auto attribute : node.attributes()) {
        if (!isNamed(attribute, "if")) variables[attribute.name()] = substitute(attribute.value(), variables);
    }
}

/// "1..3, 7" is 1, 2, 3, 7.
std::vector<std::string> listed(const std::string& list) {
    std::vector<std::string> values;
    for (const std::string& item : split(list, ',')) {
        const auto dots = item.find("..");
        if (dots == item.npos) {
            values.push_back(item);
            continue;
        }
        const double last = toNumber(item.substr(dots + 2));
        // Both ends are included, and a range that runs backwards, such as "3..1", gives nothing.
        for (int n = static_cast<int>(toNumber(item.substr(0, dots))); n <= last; ++n)
            values.push_back(std::to_string(n));
    }
    return values;
}

/// The variables of each round of an <each>: its lists and its rows advance side by side.
std::vector<Variables> rounds(pugi::xml_node each, const Variables& outer) {
    const auto rows = each.children("row");
    // Rows, if there are any, fix the number of rounds; otherwise the first list does.
    std::vector<Variables> result(std::distance(rows.begin(), rows.end()), outer);
    for (const auto list : each.attributes()) {
        if (isNamed(list, "if")) continue;
        // Lists are filled in from the outer variables, so one list can't refer to another's value
        // of the same round.
        const auto values = listed(substitute(list.value(), outer));
        if (result.empty()) result.assign(values.size(), outer);
        if (values.size() != result.size()) throw BakeError("the lists and rows of this family differ in length");
        for (size_t i = 0; i < values.size(); ++i) result[i][list.name()] = values[i];
    }
    auto round = result.begin();
    // Rows come after the lists, so a row's attributes can use the list values of its round.
    for (const auto row : rows) assign(row, *round++);
    return result;
}

}  // namespace

Manifests::Manifests(const fs::path& artFolder) {
    // The area is the first step of the path below the art folder: "kit/buttons/round.xml" belongs
    // to "kit".
    for (const auto& path : filesBelow(artFolder, ".xml")) load(path, *path.lexically_relative(artFolder).begin());
}

void Manifests::load(const fs::path& path, const std::string& area) {
    // A deque doesn't move its elements as it grows, so the documents stay where they are while
    // nodes point into them.
    File& file = files_.emplace_back();
    file.path = path;
    file.area = area;
    // The text is kept after parsing, because line numbers are counted in it.
    file.text = readFile(path);
    const auto parsed = file.document.load_string(file.text.c_str());
    if (!parsed) throw PlacedError(fmt::format("{}: {}", file.placeAt(parsed.offset), parsed.description()));

    const auto root = file.document.document_element();
    for (const auto node : root.children("part")) enter(parts_, node.attribute("name").value(), node);
    for (const auto style : root.children("style")) styles_ += style.child_value();
    for (const auto group : root.children("defs")) {
        for (const auto node : group.children()) enter(definitions_, node.attribute("id").value(), node);
    }
}

void Manifests::enter(Index& index, const std::string& name, pugi::xml_node node) {
    // The same name may appear once in each area. emplace leaves an earlier entry in place, so the
    // message can point to it.
    const auto [first, isNew] = index[name].emplace(areaOf(node), node);
    if (isNew) return;
    throw PlacedError(fmt::format("{}: \"{}\" is already defined at {}", placeOf(node), name, placeOf(first->second)));
}

void Manifests::forEachEntry(const Visitor& visit) const {
    for (const File& file : files_) {
        // Each file starts without variables, so a <let> in one can't affect another.
        walk(file.document.document_element(), {}, [&](pugi::xml_node node, const Variables& variables) {
            // load has already collected these three.
            if (!isNamed(node, "part") && !isNamed(node, "defs") && !isNamed(node, "style")) visit(node, variables);
        });
    }
}

// Takes its own copy of the variables: a <let> reaches the siblings after it and what they
// contain, but nothing outside `parent`.
void Manifests::walk(pugi::xml_node parent, Variables variables, const Visitor& visit) const {
    for (const auto node : parent.children()) {
        try {
            step(node, variables, visit);
        } catch (const PlacedError&) {
            // An inner walk has already named the exact node; placing the fault again would add
            // the line of the <each> around it.
            throw;
        } catch (const BakeError& error) {
            throw PlacedError(fmt::format("{}: {}", placeOf(node), error.what()));
        }
    }
}

void Manifests::step(pugi::xml_node node, Variables& variables, const Visitor& visit) const {
    const auto condition = node.attribute("if");
    // Rows are read by rounds, not visited. The condition comes before everything else, so it can
    // switch off a <let> or a whole <each> as well.
    if (isNamed(node, "row") || (condition && !holds(condition.value(), variables))) return;
    if (isNamed(node, "let")) {
        assign(node, variables);
    } else if (isNamed(node, "each")) {
        for (auto& round : rounds(node, variables)) walk(node, std::move(round), visit);
    } else {
        visit(node, variables);
    }
}

pugi::xml_node Manifests::find(const Index& index, const std::string& name, pugi::xml_node user) const {
    const auto named = index.find(name);
    if (named == index.end()) return {};
    const auto& byArea = named->second;
    for (const std::string& area : {areaOf(user), std::string(KitArea)}) {
        if (byArea.contains(area)) return byArea.at(area);
    }
    // The map is ordered, so this is the area whose name sorts first, whatever the order of
    // loading.
    return byArea.begin()->second;
}

const Manifests::File& Manifests::fileOf(pugi::xml_node node) const {
    const pugi::xml_node root = node.root();
    // The result is used without a check, so the node must come from one of the loaded documents;
    // a null node matches none.
    return *std::ranges::find_if(files_, [&](const File& file) { return file.document.root() == root; });
}

std::string Manifests::placeOf(pugi::xml_node node) const {
    return fileOf(node).placeAt(node.offset_debug());
}

std::string Manifests::File::placeAt(std::ptrdiff_t offset) const {
    const auto before = std::string_view(text).substr(0, static_cast<size_t>(offset));
    return fmt::format("{}:{}", path.string(), std::ranges::count(before, '\n') + 1);
}

}  // namespace baker
