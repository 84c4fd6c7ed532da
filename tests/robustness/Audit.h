#pragma once

#include <string>
#include <vector>

namespace robustness {

/// Every row of the open save, one to a line.
std::string dumpSave();

/// Where the save contradicts itself, the global state, the Java host or the bars on the screen.
std::vector<std::string> contradictions();

}  // namespace robustness
