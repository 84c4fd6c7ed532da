#pragma once

#include "rules/Skills.h"
#include "strategy/guards/SkillRow.h"
#include "ui/BaseDialog.h"
#include "ui/Delegates.h"
#include "ui/Lesson.h"

namespace game {

class GuardRefreshTechnicalDelegate {
public:
    enum class RerollNews { GoldMissing, Paid };

    virtual ~GuardRefreshTechnicalDelegate() = default;

    /// The dialog was closed.
    virtual void setTouchEnabel(int /*guardId*/) {}
    /// `gold` is what is missing, or the change that the wallet has made.
    virtual void runBaseAlert(RerollNews, int /*gold*/) {}
};

/// Shows a guard's skills, and draws new ones for gold in place of those that aren't locked. The tutorial ends here.
class GuardRefreshTechnical : public BaseDialog, public ListTechDialogDelegate {
public:
    GuardRefreshTechnical(GuardRefreshTechnicalDelegate& delegate, int guardId, double panelTop);

    void techCallback() override { initRaw(); }

private:
    void addSkills(const Node& panel);
    void addButtons(const Node& panel);
    void refreshTech();

    void guardMenuCallback(std::size_t slot);
    void reFreshCallback();
    void menuCallback();
    void closeCallBack();
    void reportReroll() const;

    // RerollTutorial.cpp
    void initRaw();
    void rawRecruit2();
    void rerollAsLesson();
    /// How far the price and Re-roll, and the skills, stand above their places while a step of the lesson shows.
    struct Shift {
        double price = 0;
        double skills = 0;
    };
    void shiftMiddle(Shift to);
    double middleRoom() const;

    GuardRefreshTechnicalDelegate& delegate_;
    int guardId_;
    rules::SkillLocks locks_{};
    std::vector<Ref<SkillRow>> rows_;
    Ref<Sprite> priceSign_;
    Ref<Label> price_;
    Ref<MenuItem> rerollButton_;
    Ref<MenuItem> helpButton_;
    Ref<Lesson> lesson_ = add(make<Lesson>(*this, /*hintHeight=*/30));
    /// While the lesson asks for a re-roll: what that puts into the first slot.
    int lessonSkill_ = 0;
    Shift shift_;
};

}  // namespace game
