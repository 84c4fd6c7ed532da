/*
 * Stacks one row for each risen guard on a stage node, with the portrait, the change of grade and
 * the old and new price. The timing is fixed when the show is built: the prices fade in late,
 * everything rests, then stage and backdrop fade out together and the layer removes itself.
 */
#include "flow/result/GradeRiseShow.h"

#include "ui/GradeRise.h"
#include "ui/GuardArt.h"

namespace game {
namespace {

constexpr auto PriceCaption = "data_img_03_09_01.png";
constexpr double RowHeight = 210;

/// The prices appear with the new grade.
constexpr Seconds PricesDelay = 2 * GradeRise::PartTime;
constexpr Seconds PricesFade = 1s;
constexpr Seconds Rest = 1.5s;
constexpr Seconds FadeAway = 0.7s;

}  // namespace

GradeRiseShow::GradeRiseShow(const std::vector<rules::GuardReward>& risen, std::function<void()> onFading)
    : ColourLayer(black(220)), stage_(add(make<Node>())) {
    const double pitch = RowHeight * screen.artScale;
    // The height of the top row. Three guards start one pitch above the centre, and the loop steps
    // down through the centre to one pitch below.
    double height = screen.centre.y + pitch * static_cast<double>(risen.size() - 1) / 2;
    for (const rules::GuardReward& reward : risen) {
        present(reward.guard, *reward.rise, height);
        height -= pitch;
    }

    // The rest counts from the moment the prices are fully visible, so they can be read for 1.5
    // seconds.
    const Seconds showTime = PricesDelay + PricesFade + Rest;
    stage_->run(sequence(delay(showTime), fadeTo(FadeAway, 0)));
    // onFading is called as the fade begins, not when it ends.
    run(sequence(delay(showTime), call(std::move(onFading)), fadeTo(FadeAway, 0), removeSelf()));
}

void GradeRiseShow::present(const store::Guard& guard, const rules::GradeRise& rise, double height) {
    const auto face =
        stage_->add(portrait(guard.type, guard.name).anchor(anchor::Left).at(0.08 * screen.right, height));
    stage_->add(
        make<GradeRise>(rise.oldGrade, rise.newGrade).scale(1.2).anchor(anchor::Left).at(face->point(1.2, 0.72)));
    showPrices(rise, face->point(1.1, 0.24));
}

void GradeRiseShow::showPrices(const rules::GradeRise& rise, Point left) {
    const auto prices = stage_->add(make<Node>().opacity(0));
    // Places an item at left, then moves left just past its right edge, so the order of the calls
    // is the order on screen.
    const auto write = [&](const auto& item) {
        left = prices->add(item.anchor(anchor::Left).at(left))->point(1.04, 0.5);
    };
    write(picture(PriceCaption));
    write(words(rise.oldPrice, font::Amount).scale(0.9));
    write(picture(art::GreenArrow).scale(0.7));
    write(words(rise.newPrice, font::Amount).scale(0.9));
    prices->run(sequence(delay(PricesDelay), fadeTo(PricesFade, Opaque)));
}

}  // namespace game
