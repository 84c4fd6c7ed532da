#pragma once

#include <string>

#include "robustness/Dice.h"

namespace robustness {

/// The contents of a file after a mishap: a fault of the disk, or a careless edit that may well leave its form intact.
/// `sibling` holds those of another file of its kind.
std::string damaged(std::string contents, const std::string& sibling, Dice& dice);

}  // namespace robustness
