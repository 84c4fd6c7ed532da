/*
 * Assembles the engine's back end from the parts that this object holds.
 */
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace support {

engine::Backend Headless::backend() {
    // Looks at onReport with each report, so it can be set later; the object has to outlive the
    // back end.
    const auto report = [this](const std::string& line) {
        if (onReport) return onReport(line);
        ADD_FAILURE() << line;
    };
    return {painter, mixer, clock, assetFolder, playerFolder.path(), report, [] {}};
}

}  // namespace support
