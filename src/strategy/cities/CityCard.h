#pragma once

#include "shell/store/Cities.h"
#include "strategy/cities/CityGauge.h"
#include "strategy/cities/GuardPost.h"
#include "strategy/cities/TaskBoard.h"

namespace game {

/// What the buttons of a city's card ask for.
class CityCardDelegate {
public:
    virtual ~CityCardDelegate() = default;

    virtual void menuMoneyCallback(int cityId) = 0;
    /// A guard's post was tapped; `guardId` is 0 for an empty one.
    virtual void menuCallback(int cityId, int slot, int guardId) = 0;
    virtual void beginTaskCallback(int cityId) = 0;
    virtual void autoTaskCallback(int cityId) = 0;
    virtual void removeCityCallback(int cityId) = 0;
};

/// An owned city as the save has it: its picture and levy, its figures, its guards and its task.
class CityCard : public Node {
public:
    CityCard(const store::City& city, CityCardDelegate& delegate);

    /// Reads the figures, the task and the guards' strength again. A city without a task gets one.
    void updateTask();
    /// Reads the city's figures and the guards' strength again, leaving the task as it is shown.
    void updateFigures();
    void updatePopularFeelings(int popularFeelings);
    /// Shows how near the stationed guards are to doing the task alone.
    void updateAutoTask();
    /// Shows the ready mark or the countdown, by the Java side's timer.
    void setZhengshouTime();
    /// Gives an exhausted guard his colours back once the Java side has given him strength.
    void updateGuard();

    const Sprite& cityPicture() const { return *picture_; }
    MenuItem& levyButton() const { return *levy_; }
    MenuItem& removeButton() const { return *remove_; }
    const CityGauge& flourishing() const { return *flourishing_; }
    const CityGauge& popularFeelings() const { return *popularFeelings_; }
    const TaskBoard& task() const { return *task_; }
    GuardPost& post(int slot) const { return *posts_.at(static_cast<std::size_t>(slot)); }
    /// Null when the guard isn't on this card.
    GuardPost* postOf(int guardId) const;

private:
    void addLevy(Point topLeft);
    void addGauges();
    void addPosts(int count);
    void addTask();
    /// With the levy that it brings.
    void updateFlourishing(int flourishing, const store::CityGrade& grade);

    int cityId_;
    CityCardDelegate& delegate_;
    Ref<Sprite> picture_;
    Ref<MenuItem> levy_;
    Ref<Sprite> readyMark_;
    Ref<Label> countdown_;
    Ref<Label> levyGold_;
    Ref<CityGauge> flourishing_;
    Ref<CityGauge> popularFeelings_;
    std::vector<Ref<GuardPost>> posts_;
    Ref<MenuItem> remove_;
    Ref<TaskBoard> task_;
};

}  // namespace game
