/*
 * Opens each tab of the help, checks that every part of a block lies within the block's inner
 * area, and scrolls to the last block.
 */
#include <fmt/format.h>

#include "strategy/help/ListTech.h"
#include "support/Buttons.h"
#include "support/GameTest.h"

namespace {

using namespace game;
using namespace support;

using Help = GameTest;

TEST_F(Help, EveryTabScrollsThroughBlocksWhoseWordsFit) {
    const struct {
        const char* name;
        const char* button;
        std::size_t blocks;
    } tabs[]{{"guards", "data_img_08_05.png", 6},
             {"skills", "data_img_08_07.png", 27},
             {"cities", "data_img_08_09.png", 6},
             {"play", "data_img_08_03.png", 7}};

    veteran(3).open(ScreenId::Settings).tap(buttons::Help);
    EXPECT_TRUE(seesText("The goal"));
    for (const auto& tab : tabs) {
        player.tap(tab.button).shoot(fmt::format("help-{}", tab.name));
        // The blocks hang below the first child of the list's container, not below the container
        // itself.
        const auto& blocks = find<RowList>()->container().children().front()->children();
        EXPECT_EQ(blocks.size(), tab.blocks) << tab.name;
        for (const auto& block : blocks) {
            // Grown by -14 the area shrinks, so the parts need a margin. Two opposite corners
            // within it are enough, as the boxes are upright rectangles.
            const Rect inside = block->inside().grown(-14);
            for (const auto& part : block->children()) {
                EXPECT_TRUE(inside.contains(part->box().origin()) && inside.contains(part->point(1, 1)))
                    << "beside " << static_cast<Sprite&>(*block->children().front()).picture();
            }
        }
        player.scrollTo(*blocks.back()).shoot(fmt::format("help-{}-end", tab.name));
    }
    player.tap(art::Close);
    EXPECT_FALSE(showing<ListTech>());
}

}  // namespace
