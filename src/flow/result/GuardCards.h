#pragma once

#include "rules/Settlement.h"
#include "ui/GuardArt.h"

namespace game {

/// The team after a task or a battle, in two columns: each guard with the experience earned and the strength spent.
class GuardCards : public Node {
public:
    using Likeness = Draft<Sprite> (*)(int type, const std::string& name, double scale);

    GuardCards(const Rect& area, const std::vector<rules::GuardReward>& team, Likeness likeness);

private:
    void addFigures(const Node& guard, const rules::GuardReward& reward);
};

}  // namespace game
