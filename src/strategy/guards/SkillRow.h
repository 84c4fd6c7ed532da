#pragma once

#include "shell/store/Skills.h"
#include "ui/Widgets.h"

namespace game {

/// One of a guard's skills in the re-roll dialog, with its lock beside it.
class SkillRow : public Node {
public:
    SkillRow(const store::Skill& skill, std::function<void()> onLockTap);

    void show(const store::Skill& skill);
    void setLocked(bool locked) { lockMark_->setVisible(locked); }
    const MenuItem& lock() const { return *lock_; }

private:
    Ref<Sprite> medal_;
    Ref<Label> name_;
    Ref<Label> brief_;
    Ref<MenuItem> lock_;
    Ref<Sprite> lockMark_;
};

}  // namespace game
