/*
 * Fills the help dialog's pages with blocks, each a ground picture holding an illustration and a
 * heading over its body text. Both fillers look up wording by number, hand a layout and two
 * unplaced labels to block(), and append the result to the page. They differ in the source of the
 * heading: addHelpBlocks cuts it from the text itself, initTech takes the skill's name.
 */
#include "strategy/help/HelpPages.h"

#include <fmt/format.h>

#include "shell/store/Skills.h"
#include "ui/GuardArt.h"

namespace game {
namespace {

constexpr auto ShortBlock = "data_img_08_01.png";
constexpr auto LongBlock = "data_img_03_01.png";
constexpr auto HelpTexts = "data/cFont/mFonts4.xml";
constexpr auto SkillTexts = "data/fonts/configTech.xml";
constexpr auto HelpFont = "data/font/helpfont.fnt";
constexpr double BlockGap = 5;
constexpr double FamilyGap = 30;
/// The entries of one family share their blocks' clear margins.
constexpr double EntryOverlap = 10;

/// Where a block's picture and words go, in its own coordinates.
struct Layout {
    std::string_view ground;
    Point picture;
    Rect words;
};

// The words are centred on the picture's height here: 20 + 170 / 2 = 105. In the long layout they
// lie below the picture instead.
constexpr Layout ShortLayout{ShortBlock, {98, 105}, {184, 20, 486, 170}};
constexpr Layout LongLayout{LongBlock, {350, 306}, {34, 24, 632, 208}};
constexpr Layout SkillLayout{ShortBlock, {90, 105}, {160, 20, 510, 170}};

Draft<Sprite> block(const Layout& layout, const std::string& illustration, const Draft<Label>& heading,
                    const Draft<Label>& body) {
    auto ground = picture(layout.ground);
    const Rect& room = layout.words;
    ground->add(sprite(illustration).at(layout.picture));
    const auto title = ground->add(heading.anchor(anchor::BottomLeft));
    const auto words = ground->add(body.alignLeft().wrap(room.width).anchor(anchor::TopLeft));
    // Heading and body meet at one point, chosen so that the pair is centred. With a centre at
    // 105, a body of 100 and a heading of 40, they meet at 135 and reach from 35 to 175.
    title->setPosition({room.x, room.centre().y + (words->height() - title->height()) / 2});
    words->setPosition(title->position());
    return ground;
}

}  // namespace

void addHelpBlocks(RowList& page, std::span<const HelpBlock> blocks) {
    for (const auto [number, length] : blocks) {
        const std::string wording = text(HelpTexts, fmt::format("key{}", number));
        // The first line is the heading. A text needs a line break: without one, npos + 1 wraps to
        // 0 and the whole text becomes both heading and body.
        const auto headingEnd = wording.find('\n');
        page.append(
            block(length == HelpBlock::Short ? ShortLayout : LongLayout, fmt::format("help_{}.png", number),
                  label(wording.substr(0, headingEnd), font::Amount), label(wording.substr(headingEnd + 1), HelpFont)),
            BlockGap);
    }
}

Ref<Node> initTech(RowList& page) {
    Ref<Node> first;
    for (const store::Skill& skill : store::skills()) {
        const std::string description = text(SkillTexts, fmt::format("technicalBrie{}", skill.id));
        const auto entry = block(SkillLayout, skillMedalOf(skill.id), label(skill.name + ":", font::Amount),
                                 label(description, font::Caption).scale(1.1));
        // Grade 1 opens a new family, 30 - 10 = 20 below the last; higher grades overlap the entry
        // above by 10.
        const double gap = skill.grade == 1 ? FamilyGap - EntryOverlap : -EntryOverlap;
        page.append(entry, first ? gap : BlockGap);
        if (!first) first = entry;
    }
    return first;
}

}  // namespace game
