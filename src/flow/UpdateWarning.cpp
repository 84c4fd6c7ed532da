/*
 * Builds a panel that lists the upgrade grades unlocked by a level, one row for each, with a
 * button that reports back to the delegate. The constructor first creates all the labels without a
 * place, because layOut needs the widest of them before it can position any row. The boxes that
 * layOut returns then tell the tutorial which row to light up.
 */
#include "flow/UpdateWarning.h"

#include <fmt/printf.h>

#include "flow/Inset.h"
#include "flow/tutorial/Captions.h"
#include "rules/Upgrades.h"
#include "ui/Lesson.h"
#include "ui/UpgradeArt.h"

namespace game {
namespace {

constexpr auto Title = "data_img_14_55.png";
constexpr auto Line = "key52";
constexpr int UpgradeNameKeys = 30;
constexpr double LineScale = 1.4;
constexpr double LineSpacing = 1.4;
/// Of the upgrade's picture before its line, against the line's height.
constexpr double PictureHeight = 1.3;
constexpr double PictureGap = 12;

// The name's key is the upgrade's enum value added to 30, so value 2 reads "key32"; reordering the
// enum would change the names. The message under Line is a printf format and has to take the name
// first, then the grade.
std::string wording(const store::UnlockedGrade& unlocked) {
    const std::string name = message("key" + std::to_string(UpgradeNameKeys + static_cast<int>(unlocked.upgrade)));
    return fmt::sprintf(message(Line), name, unlocked.grade);
}

}  // namespace

UpdateWarning::UpdateWarning(UpdateWarningDelegate& delegate, int level) {
    const auto panel = add(picture(art::Panel).at(screen.centre));
    panel->setPosition(panel->point(0.5, 0.4));
    const auto title = add(picture(Title).at(panel->point(0.5, 1)));
    const auto inset = add(insetOn(*panel, 0.84, 0.28));
    const auto close = closingButton(art::Ok, [&delegate] { delegate._backlevelX(); });
    dialogMenu->add(close.scale(0.8).anchor(anchor::Bottom).at(panel->point(0.5, 0.08)));

    const auto grades = rules::newlyUnlockedGrades(level);
    std::vector<Ref<Label>> lines;
    lines.reserve(grades.size());
    for (const store::UnlockedGrade& unlocked : grades) {
        lines.push_back(add(words(wording(unlocked), font::Message).scale(LineScale).anchor(anchor::Left)));
    }
    const std::vector<Rect> boxes = layOut(grades, lines, inset->position());
    for (std::size_t line = 0; line < grades.size(); ++line) {
        // Only the row of StartHammers is explained, and only while the tutorial stands at this
        // step.
        if (grades[line].upgrade == Upgrade::StartHammers && isAtStep(step::UpgradeNotice)) {
            explain(boxes[line], *title);
        }
    }
}

/// A column of the upgrades' buildings, each with its line after it, the whole in the middle. Returns where each
/// building and its line stand.
std::vector<Rect> UpdateWarning::layOut(const std::vector<store::UnlockedGrade>& grades,
                                        const std::vector<Ref<Label>>& lines, Point middle) {
    std::vector<Rect> boxes;
    if (lines.empty()) return boxes;
    const double lineHeight = lines.front()->height();
    const auto widthOf = [](const Ref<Label>& line) { return line->width(); };
    // Taking the maximum of an empty range is undefined, so the early return above has to stay
    // ahead of this.
    const double widest = widthOf(std::ranges::max(lines, {}, widthOf));
    const double gap = PictureGap * screen.artScale;
    // Rows are counted from the middle upwards: three lines start at 1 and go 1, 0, -1, two lines
    // go 0.5, -0.5. The column so stays centred for any number of rows.
    double linesUp = static_cast<double>(std::ssize(lines) - 1) / 2;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const auto building = add(picture(illustrationOf(grades[line].upgrade)).anchor(anchor::Left));
        building->setScale(PictureHeight * lineHeight / building->contentSize().height);
        // Centres the row as if its text were the widest one. A building 40 wide, a gap of 12 and
        // a widest line of 148 make 200, so the row starts 100 left of the middle.
        const double left = middle.x - (building->width() + gap + widest) / 2;
        const double y = middle.y + linesUp-- * LineSpacing * lineHeight;
        building->setPosition({left, y});
        lines[line]->setPosition({left + building->width() + gap, y});
        const Rect words = lines[line]->box();
        const Rect picture = building->box();
        boxes.emplace_back(picture.x, picture.y, words.right() - picture.x, picture.height);
    }
    return boxes;
}

/// The caption speaks of the notice as a whole: it leaves the title in view.
void UpdateWarning::explain(const Rect& line, const Node& title) {
    const Caption caption{.number = caption::LevelsUnlockUpgrades, .named = {&title}};
    // The grown rectangle and the caption are copied into the callback, because line refers to a
    // vector that is gone once the constructor ends.
    onceArrived([this, lit = line.grown(8), caption] {
        add(make<Lesson>(*this))->play({{lit, caption}}, [] { seveStep(step::ToUpgrades); });
    });
}

}  // namespace game
