#pragma once

#include "shell/store/Cities.h"
#include "ui/Widgets.h"

namespace game {

/// What the buttons of a city position ask for.
class PositionRowDelegate {
public:
    virtual ~PositionRowDelegate() = default;

    /// The next battle, or after the last the take-over.
    virtual void cityBeginCallBack(int positionId) = 0;
    /// The waiting city is to be discarded.
    virtual void menuCallback(int positionId) = 0;
    virtual void openLockCall(int positionId) = 0;
};

/// One of the three city positions: locked, empty, or with a city that waits for its battles.
class PositionRow : public Node {
public:
    PositionRow(int positionId, double height, PositionRowDelegate& delegate);

    /// Shows the position as the save has it now.
    void refresh();

    /// These two are null unless a city waits.
    const Ref<MenuItem>& beginButton() const { return begin_; }
    const Ref<Label>& flourishing() const { return flourishing_; }

private:
    void addLock();
    void addCity(const store::CityPosition& position);
    void addButtons(const store::CityPosition& position);

    int positionId_;
    PositionRowDelegate& delegate_;
    Ref<MenuItem> begin_;
    Ref<Label> flourishing_;
};

}  // namespace game
