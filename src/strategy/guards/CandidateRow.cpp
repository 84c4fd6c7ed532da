/*
 * Builds one selectable guard row: a card, the portrait at its left, a frame beside the portrait
 * and a button at the right. The pieces are placed by fractions of those before them, so the frame
 * has to exist before the figures and skill tags that are measured from it. All of it is drawn
 * once from the guard handed in, and nothing here refreshes it later.
 */
#include "strategy/guards/CandidateRow.h"

#include "rules/Guards.h"
#include "shell/store/Skills.h"
#include "strategy/guards/GuardCard.h"
#include "ui/GuardArt.h"

namespace game {
namespace {

constexpr auto Frame = "data_img_10_02.png";
constexpr auto StationedMark = "city_name_1.png";

// As fractions of the frame.
constexpr double FiguresLeft = 0.29;
constexpr double FiguresWidth = 0.31;
constexpr double FirstLine = 0.863;
constexpr double LinePitch = 0.181;
constexpr double SkillsMiddle = 0.815;

}  // namespace

CandidateRow::CandidateRow(const store::Guard& guard, ButtonArt choice, std::function<void()> onChoose) {
    const auto card = add(picture(art::Card).scale(0.98).anchor(anchor::BottomLeft));
    setContentSize(card->box().size());
    const auto face = add(portrait(guard.type, guard.name).anchor(anchor::Left).at(card->point(0.03, 0.5)));
    const auto frame = add(picture(Frame).anchor(anchor::Left).at(face->point(1.04, 0.5)));
    addFigures(guard, *frame);
    addSkills(guard.id, *frame);
    chooseButton_ =
        add(button(choice, std::move(onChoose)).scale(0.9).anchor(anchor::Right).at(card->point(0.972, 0.5)));
}

void CandidateRow::addFigures(const store::Guard& guard, const Node& frame) {
    const Size room(FiguresWidth * frame.width(), frame.height());
    // The line is lowered before each figure, so the stationed mark has 0.863 to itself and the
    // four figures fall at 0.682, 0.501, 0.32 and 0.139 of the frame's height.
    double line = FirstLine;
    if (guard.cityId > 0) add(picture(StationedMark).scale(0.9).anchor(anchor::Left).at(frame.point(0.27, line)));
    for (const std::string& figure : {std::to_string(guard.grade), std::to_string(rules::guardAbility(guard)),
                                      std::to_string(rules::salePrice(guard)), strengthText(guard.strength)}) {
        line -= LinePitch;
        add(words(figure, font::Amount).scale(0.7).fit(room).anchor(anchor::Left).at(frame.point(FiguresLeft, line)));
    }
}

void CandidateRow::addSkills(int guardId, const Node& frame) {
    Point place = frame.point(SkillsMiddle, 0.92);
    for (const store::SkillSlot& slot : store::skillSlots(guardId)) {
        const auto tag = add(picture(skillTagOf(slot.skill.id)).scale(0.8).anchor(anchor::Top).at(place));
        // The step follows the height of the tag just added, so the spacing adapts to the art.
        place.y -= 1.28 * tag->height();
    }
}

}  // namespace game
