#include "flow/UpdateWarning.h"

#include <fmt/printf.h>

#include "flow/Inset.h"
#include "rules/Upgrades.h"
#include "ui/Lesson.h"

namespace game {
namespace {

constexpr auto Title = "data_img_14_55.png";
constexpr auto Line = "key52";
constexpr int UpgradeNameKeys = 30;
constexpr double LineSpacing = 1.4;
constexpr int UpgradesCaption = 51;

std::string wording(const store::UnlockedGrade& unlocked) {
    const std::string name = message("key" + std::to_string(UpgradeNameKeys + static_cast<int>(unlocked.upgrade)));
    return fmt::sprintf(message(Line), name, unlocked.grade);
}

}  // namespace

UpdateWarning::UpdateWarning(UpdateWarningDelegate& delegate, int level) {
    const auto panel = add(picture(art::Panel).at(screen.centre));
    panel->setPosition(panel->point(0.5, 0.4));
    add(picture(Title).at(panel->point(0.5, 1)));
    const auto inset = add(insetOn(*panel, 0.84, 0.28));
    const auto close = closingButton(art::Ok, [&delegate] { delegate._backlevelX(); });
    dialogMenu->add(close.scale(0.8).anchor(anchor::Bottom).at(panel->point(0.5, 0.08)));

    const auto grades = rules::newlyUnlockedGrades(level);
    double linesUp = static_cast<double>(std::ssize(grades) - 1) / 2;
    const Node* hammers = nullptr;
    for (const store::UnlockedGrade& unlocked : grades) {
        const auto line = add(words(wording(unlocked), font::Message).scale(1.4));
        line->setPosition(inset->position() + Point(0, linesUp-- * LineSpacing * line->height()));
        if (unlocked.upgrade == Upgrade::StartHammers) hammers = line.get();
    }
    // Once every line is there, so that the caption keeps clear of them all.
    if (hammers && isAtStep(step::UpgradeNotice)) explain(*hammers);
}

void UpdateWarning::explain(const Node& line) {
    add(make<Lesson>(*this))->play({{line.box().grown(8), {UpgradesCaption}}}, [] { seveStep(step::ToUpgrades); });
}

}  // namespace game
