#pragma once

#include "shell/store/Guards.h"
#include "ui/Widgets.h"

namespace game {

/// One of a city's guard slots: a button, and on it the guard who is stationed there.
class GuardPost : public Node {
public:
    /// How long a guard takes to walk in to his post.
    static constexpr Seconds WalkInTime = 0.7s;

    explicit GuardPost(std::function<void()> onTap);

    /// 0 while the post is empty.
    int guardId() const { return guard_.id; }
    bool isExhausted() const { return portrait_ && guard_.strength <= 0; }
    MenuItem& slot() const { return *slot_; }
    /// Null while the post is empty.
    const Ref<Sprite>& portrait() const { return portrait_; }

    void station(const store::Guard& guard);
    /// The same, but he walks in from the left.
    void welcome(const store::Guard& guard);
    void vacate();
    /// He is grey while he has no strength.
    void showStrength(int strength);

private:
    Ref<MenuItem> slot_;
    Ref<Sprite> portrait_;
    Ref<Label> name_;
    store::Guard guard_;
};

}  // namespace game
