/*
 * Shows a rise in grade as a row of old sign, arrow and new sign, revealed one after another while
 * a sound plays.
 */
#include "ui/GradeRise.h"

#include <fmt/format.h>

namespace game {
namespace {

std::string gradeSign(int grade) {
    return fmt::format("level_{}.png", grade);
}

}  // namespace

GradeRise::GradeRise(int oldGrade, int newGrade) {
    // The old sign sets the row's height, and the parts are centred on its middle.
    const double tall = sizeOf(gradeSign(oldGrade)).height;
    double left = 0;
    Seconds wait{};
    for (const std::string& name : {gradeSign(oldGrade), std::string(art::GreenArrow), gradeSign(newGrade)}) {
        const auto part = add(make<ProgressTimer>(name).anchor(anchor::Left).at(left, tall / 2));
        // The parts start at 0, 1 and 2 times `PartTime`, so each begins as the one before it is
        // complete.
        part->run(sequence(delay(wait), progressFromTo(PartTime, 0, 100)));
        left += part->width();
        wait += PartTime;
    }
    setContentSize({left, tall});
    setAnchor(anchor::Top);
    setScale(screen.artScale);
    playSound(Fanfare);
}

}  // namespace game
