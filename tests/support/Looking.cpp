/*
 * Tells what is on show by walking the running scene anew on each call: one depth-first walk lists
 * the visible nodes, and the other queries filter that list. The pointers own nothing, so they are
 * good only while the scene keeps its nodes.
 */
#include "support/Looking.h"

#include "engine/Director.h"
#include "engine/Services.h"

namespace support {
namespace {

void collect(engine::Node& node, std::vector<engine::Node*>& into) {
    if (!node.isVisible()) return;
    into.push_back(&node);
    for (const auto& child : node.children()) collect(*child, into);
}

}  // namespace

std::vector<engine::Node*> shownNodes() {
    std::vector<engine::Node*> nodes;
    if (const auto& scene = engine::director().runningScene()) collect(*scene, nodes);
    return nodes;
}

std::vector<engine::Sprite*> picturesOf(std::string_view picture) {
    auto sprites = findAll<engine::Sprite>();
    std::erase_if(sprites, [&](const auto* one) { return one->picture() != picture || one->opacity() == 0; });
    // The y is cut to a whole number, so centres at 300.7 and 300.2 count as one row and x decides
    // between them.
    std::ranges::stable_sort(sprites, {}, [](const auto* one) {
        const engine::Point centre = one->worldBox().centre();
        return std::pair(-static_cast<int>(centre.y), centre.x);
    });
    return sprites;
}

std::vector<std::string> shownTexts() {
    std::vector<std::string> texts;
    for (const auto* label : findAll<engine::Label>()) texts.push_back(label->text());
    return texts;
}

bool seesText(std::string_view part) {
    return std::ranges::any_of(shownTexts(), [&](const auto& text) { return text.find(part) != std::string::npos; });
}

game::Spotlight* litSpotlight() {
    auto lit = findAll<game::Spotlight>();
    // One with neither a hole nor a bubble shows nothing to follow.
    std::erase_if(lit, [](const auto* one) { return one->holes().empty() && !one->bubble(); });
    return lit.empty() ? nullptr : lit.back();
}

}  // namespace support
