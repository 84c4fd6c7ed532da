#pragma once

#include <string>
#include <vector>

#include "tuner/Trial.h"

namespace tuner {

struct Measurement {
    LevelSource level;
    Figures careful;
    Figures hasty;
    Figures upgraded;  ///< The careful bot's, with every upgrade that is open.
};

Measurement measure(const LevelSource& level, const Terms& terms, Seeds seeds);

/// A row for each level, and a summary of those that are no lessons.
std::string table(const std::vector<Measurement>& measurements);

/// The difficulty curve, as an SVG picture.
std::string curve(const std::vector<Measurement>& measurements);

}  // namespace tuner
