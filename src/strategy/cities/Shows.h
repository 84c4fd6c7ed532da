#pragma once

#include "ui/Widgets.h"

// The two animations of the owned-cities screen. Each is added to the screen, and removes itself before `onEnd`.
namespace game {

/// A city, an arrow and a coin, which flies to the gold in the top bar.
class LevyShow : public Node {
public:
    LevyShow(std::string_view cityPicture, Point purse, std::function<void()> onEnd);

private:
    Ref<ProgressTimer> addAfter(const Node& left, std::string_view name);
};

/// The guards and their task leave the card, tussle in the middle of the screen, and go back.
class AutoTaskShow : public Node {
public:
    /// `onMeeting` is called when all have arrived. At most four guards.
    AutoTaskShow(const std::vector<Ref<Sprite>>& guards, const Ref<Sprite>& task, std::function<void()> onMeeting,
                 std::function<void()> onEnd);

private:
    /// The list would cut off a picture that left it, so a double travels in its place.
    struct Traveller {
        Ref<Sprite> onCard;
        Ref<Sprite> onStage;
    };

    void sendOut(const Ref<Sprite>& onCard, Point fromCentre);
    void challenge();
    void tussle();
    void celebrate();
    void sendHome();
    void finish();

    std::vector<Traveller> travellers_;
    std::function<void()> onEnd_;
};

}  // namespace game
