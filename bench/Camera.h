#pragma once

#include <fstream>
#include <map>

#include "Film.h"
#include "desktop/Cutouts.h"

namespace bench {

/// Makes a film of the running game, which must be drawing in software.
class Camera {
public:
    explicit Camera(const std::filesystem::path& folder);

    /// Adds what the scene shows now.
    void shoot();

private:
    int numberOf(const desktop::Sheet& sheet);

    std::filesystem::path folder_;
    std::ofstream sprites_;
    std::map<int, int> numbers_;
    int frame_ = 0;
};

}  // namespace bench
