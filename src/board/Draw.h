#pragma once

#include <vector>

#include "shell/Random.h"

namespace board {

template <class T>
T takeAt(std::vector<T>& list, int index) {
    const T value = list[index];
    list.erase(list.begin() + index);
    return value;
}

/// Takes a random element out of a list that isn't empty.
template <class T>
T takeRandom(std::vector<T>& list) {
    return takeAt(list, game::random(0, static_cast<int>(list.size()) - 1));
}

}  // namespace board
