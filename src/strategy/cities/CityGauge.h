#pragma once

#include "ui/Widgets.h"

namespace game {

/// A city's figure out of a maximum: an icon and "n/max" above a bar.
class CityGauge : public Node {
public:
    explicit CityGauge(std::string_view icon);

    void show(int value, int most);

private:
    Ref<Sprite> fill_;
    Ref<Label> figure_;
};

}  // namespace game
