/*
 * Lays out a city's task as a chain: the picture and rewards are placed from the panel, the
 * buttons from the rewards' left edge and the given floor, and the ability bar from the auto
 * button. Later calls change pictures, figures and the bar's width, but move nothing.
 */
#include "strategy/cities/TaskBoard.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr auto Panel = "data_img_03_02.png";
constexpr auto AbilityBar = "data_img_03_10.png";
constexpr ButtonArt Begin{"data_menu_03_10.png", "data_menu_03_10_2.png"};
constexpr ButtonArt Auto{"data_menu_03_11.png", "data_menu_03_11_2.png"};

std::string pictureOfTask(int grade) {
    return fmt::format("taskR{}.png", grade);
}

}  // namespace

TaskBoard::TaskBoard(Point topRight, double floor, std::function<void()> onBegin, std::function<void()> onAuto)
    : panel_(add(picture(Panel).scale(0.9).anchor(anchor::TopRight).at(topRight))),
      picture_(add(picture(pictureOfTask(1)).scale(0.8).anchor(anchor::Right).at(panel_->point(0.97, 0.5)))) {
    const Point rewards = panel_->point(0, 0) - Point(0, 23 * screen.artScale);
    minxin_ = addReward(art::PopularFeelings, rewards);
    // Placed from the width of "+0". A longer first figure set later grows into the gap of 20.
    jingyan_ = addReward(art::Flourishing, minxin_->point(1, 0.5) + Point(20 * screen.artScale, 0));

    // This button alone doesn't click.
    begin_ = add(make<MenuItem>(Begin.normal, Begin.pressed, std::move(onBegin))
                     .scale(screen.artScale)
                     .anchor(anchor::BottomLeft)
                     .at(rewards.x, floor));
    auto_ = add(button(Auto, std::move(onAuto)).anchor(anchor::BottomLeft).at(begin_->point(1, 0) + Point(5, 0)));
    // Anchored at its left end, so that showAbility's change of width fills it from the left.
    abilityBar_ = add(picture(AbilityBar).anchor(anchor::BottomLeft).at(auto_->point(0.22, 0.202)));
}

Ref<Label> TaskBoard::addReward(std::string_view icon, Point left) {
    const auto sign = add(picture(icon).anchor(anchor::Left).at(left));
    return add(words("+0", font::Amount).scale(0.7).anchor(anchor::Left).at(sign->point(1, 0.5) + Point(4, 0)));
}

void TaskBoard::setViewTask(const store::Task& task) {
    picture_->setPicture(pictureOfTask(task.jibie));
    minxin_->setText(fmt::format("+{}", task.minxin));
    jingyan_->setText(fmt::format("+{}", task.jingyan));
}

void TaskBoard::showAbility(int ability, int needed) {
    // An ability of 30 with 120 needed gives 0.25. Enough ability gives 1, and so does 0 of 0,
    // which thus never reaches the division.
    const double share = ability < needed ? static_cast<double>(ability) / needed : 1;
    abilityBar_->run(scaleTo(0.2s, share * screen.artScale, screen.artScale));
}

Rect TaskBoard::taskBox() const {
    const Rect panel = panel_->worldBox();
    const Rect reward = jingyan_->worldBox();
    // The rewards may reach further right than the panel: with the panel from 100 to 300 and the
    // figure ending at 320, the width is 220. Figures set after the call aren't covered.
    return Rect(panel.x, reward.y, std::max(panel.right(), reward.right()) - panel.x, panel.top() - reward.y).grown(6);
}

}  // namespace game
