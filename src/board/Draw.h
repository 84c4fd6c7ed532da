#pragma once

#include <vector>

#include "shell/Random.h"

namespace board {

/// Takes a random element out of a list that isn't empty.
template <class T>
T takeRandom(std::vector<T>& list) {
    const auto drawn = list.begin() + game::random(0, static_cast<int>(list.size()) - 1);
    const T value = *drawn;
    list.erase(drawn);
    return value;
}

}  // namespace board
