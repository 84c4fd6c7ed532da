/*
 * Expands a manifest entry into one SVG document. Composer walks the nodes recursively: SVG
 * elements are copied with their expressions worked out, other elements are calls that are
 * replaced by the named part, and text is escaped. On the way it notes which ids exist and which
 * are referred to, and definitions() afterwards fetches the shared ones that the drawing still
 * lacks.
 */
#include "Drawing.h"

#include <fmt/format.h>

#include <set>

#include "Text.h"

namespace baker {
namespace {

constexpr int DeepestNesting = 40;

/// Holds a call's children for the part's <slot/>. No expression can spell it.
constexpr auto SlotVariable = "<slot>";

// Filter primitives are recognised by "fe" and a capital, so "feBlend" is SVG while "feather"
// would be looked up as a part.
bool isSvgElement(std::string_view name) {
    static const std::set<std::string_view> Names = {"circle",  "clipPath", "defs",           "ellipse",  "filter",
                                                     "g",       "line",     "linearGradient", "mask",     "path",
                                                     "pattern", "polygon",  "radialGradient", "polyline", "rect",
                                                     "stop",    "svg",      "text",           "textPath", "tspan",
                                                     "use"};
    return Names.contains(name) || (name.starts_with("fe") && name.size() > 2 && std::isupper(name[2]));
}

/// What every call of a part may say about where the part goes.
const Variables Placement = {{"x", "0"}, {"y", "0"}, {"scale", "1"}, {"rotate", "0"}, {"flip", "0"}, {"opacity", "1"}};

// A call that leaves all of the placement at its defaults gets no group around it. SVG applies the
// last transform first: the part is scaled, then turned, then moved. A flip negates the horizontal
// scale and so mirrors the part about its own x = 0.
std::string placed(const Variables& at, const std::string& svg) {
    if (at == Placement) return svg;
    const double scale = toNumber(at.at("scale"));
    return fmt::format(R"svg(<g transform="translate({} {}) rotate({}) scale({} {})" opacity="{}">{}</g>)svg",
                       toNumber(at.at("x")), toNumber(at.at("y")), toNumber(at.at("rotate")),
                       holds("flip", at) ? -scale : scale, scale, toNumber(at.at("opacity")), svg);
}

class Composer {
public:
    Composer(const Manifests& manifests, Variables globals) : manifests_(manifests), globals_(std::move(globals)) {}

    std::string children(pugi::xml_node parent, const Variables& variables) {
        std::string svg;
        manifests_.walk(parent, variables,
                        [&](pugi::xml_node node, const Variables& inner) { svg += any(node, inner); });
        return svg;
    }

    /// The shared definitions that were referred to, and those that they refer to.
    std::string definitions() {
        std::string svg;
        // Drawing a definition can add further references, so this runs until none are left. Its
        // own id is noted while it is drawn, which ends the loop for definitions that refer to
        // each other.
        while (!references_.empty()) {
            const auto [id, user] = *references_.begin();
            references_.erase(id);
            if (ids_.contains(id)) continue;
            const auto shared = manifests_.definition(id, user);
            if (!shared) throw PlacedError(fmt::format("{}: nothing has the id \"{}\"", manifests_.placeOf(user), id));
            // Drawn with the globals alone, so a shared definition looks the same whichever node
            // refers to it.
            svg += any(shared, globals_);
        }
        return svg;
    }

private:
    std::string any(pugi::xml_node node, const Variables& variables) {
        if (node.type() != pugi::node_element) return xmlEscaped(substitute(node.value(), variables));
        // Outside a part there is no slot content, and the element vanishes.
        if (isNamed(node, "slot")) return variables.contains(SlotVariable) ? variables.at(SlotVariable) : "";
        return isSvgElement(node.name()) ? element(node, variables) : call(node, variables);
    }

    std::string element(pugi::xml_node node, const Variables& variables) {
        std::string attributes;
        for (const auto attribute : node.attributes()) {
            // A condition is for the manifests, not for SVG, so it is kept out of the output.
            if (isNamed(attribute, "if")) continue;
            const std::string value = substitute(attribute.value(), variables);
            noteLinks(node, attribute, value);
            attributes += fmt::format(" {}=\"{}\"", attribute.name(), xmlEscaped(value));
        }
        return fmt::format("<{0}{1}>{2}</{0}>", node.name(), attributes, children(node, variables));
    }

    // Both href="#glow" and fill="url(#glow)" refer to "glow". The url form counts when the value
    // begins with it. emplace keeps the first node that used an id, and that is the place an error
    // names.
    void noteLinks(pugi::xml_node node, pugi::xml_attribute attribute, const std::string& value) {
        constexpr std::string_view Url = "url(#";
        if (isNamed(attribute, "id")) ids_.insert(value);
        if (isNamed(attribute, "href") && value.starts_with('#')) references_.emplace(value.substr(1), node);
        if (value.starts_with(Url)) references_.emplace(value.substr(Url.size(), value.find(')') - Url.size()), node);
    }

    // Replaces a call with the part's children. The caller's variables serve to work out the
    // arguments and the call's own children, but the part itself does not see them: it starts from
    // the globals, its "id", its slot and its parameters.
    std::string call(pugi::xml_node node, const Variables& outer) {
        const auto part = manifests_.part(node.name(), node);
        if (!part) throw BakeError(fmt::format("there is no part named \"{}\"", node.name()));
        // Nesting deeper than 40 is taken for a part that contains itself; without this limit the
        // recursion would not end.
        if (++depth_ > DeepestNesting) throw BakeError(fmt::format("the part \"{}\" contains itself", node.name()));

        Variables placement = Placement;
        Variables inner = globals_;
        // Differs for every call in the drawing, so a part can build ids from it that do not clash
        // when it is used twice.
        inner["id"] = fmt::format("call{}", ++calls_);
        inner[SlotVariable] = children(node, outer);
        for (const auto given : node.attributes()) {
            if (isNamed(given, "if")) continue;
            // A part may declare a parameter named like a placement, such as "x". The argument
            // then goes to the part, and the placement keeps its default.
            const bool isParameter = part.attribute(given.name());
            if (!isParameter && !placement.contains(given.name())) {
                throw BakeError(fmt::format("the part \"{}\" has no parameter \"{}\"", node.name(), given.name()));
            }
            (isParameter ? inner : placement)[given.name()] = substitute(given.value(), outer);
        }
        // Defaults come after the given arguments and in order of declaration, so a default may
        // use any given argument and the defaults declared before it.
        for (const auto parameter : part.attributes()) {
            if (!node.attribute(parameter.name())) inner[parameter.name()] = substitute(parameter.value(), inner);
        }
        const std::string svg = children(part, inner);
        --depth_;
        return placed(placement, svg);
    }

    const Manifests& manifests_;
    const Variables globals_;
    std::set<std::string> ids_;
    std::map<std::string, pugi::xml_node> references_;
    int calls_ = 0;
    int depth_ = 0;
};

}  // namespace

Drawing compose(const Manifests& manifests, pugi::xml_node entry, Variables variables, Size size, bool pressed) {
    const Variables globals = {
        {"W", std::to_string(size.width)}, {"H", std::to_string(size.height)}, {"PRESSED", pressed ? "1" : "0"}};
    // Size and state override variables of the same name, whereas emplace below leaves an existing
    // "w" or "h" alone.
    for (const auto& [name, value] : globals) variables[name] = value;
    variables.emplace("w", globals.at("W"));
    variables.emplace("h", globals.at("H"));

    Composer composer(manifests, globals);
    // Must come before definitions(), which relies on the references gathered here. As two
    // arguments of one call their order would not be fixed.
    const std::string body = composer.children(entry, variables);
    return {size, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)"
                              "<style>{}</style><defs>{}</defs>{}</svg>",
                              size.width, size.height, manifests.styles(), composer.definitions(), body)};
}

}  // namespace baker
