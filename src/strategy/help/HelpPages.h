#pragma once

#include <span>

#include "ui/RowList.h"

// What the help dialog's tabs hold.
namespace game {

struct HelpBlock {
    enum Length { Short, Long };

    int number;  ///< of its text and its illustration
    Length length;
};

void addHelpBlocks(RowList& page, std::span<const HelpBlock> blocks);

/// Every skill, family by family. Returns the first entry.
Ref<Node> initTech(RowList& page);

}  // namespace game
