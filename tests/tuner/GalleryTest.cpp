/*
 * Photographs the opening boards of the levels, twenty to a sheet, and saves the sheets as PNG
 * files in the gallery folder. Each instance of the test gets the first level of its sheet, opens
 * the levels one after another and shrinks each screen into its place. On the way it checks that
 * each board opens with a chain to draw.
 */
#include <SDL_image.h>
#include <fmt/format.h>

#include "shell/store/Levels.h"
#include "support/GameTest.h"
#include "support/Playing.h"
#include "tuner/Terms.h"
#include "ui/Art.h"

namespace support {
namespace {

using namespace game;

constexpr int Columns = 5;
constexpr int Rows = 4;
constexpr int LevelsPerSheet = Columns * Rows;

/// The part of the screen that is kept, at half its size.
constexpr SDL_Rect Kept{0, 0, 720, 1160};
constexpr int Width = Kept.w / 2;
constexpr int Height = Kept.h / 2;

class LevelGallery : public GameTest, public testing::WithParamInterface<int> {
public:
    // Before any game runs, whose save this would close.
    static void SetUpTestSuite() { terms = tuner::termsOfAllLevels(); }
    static inline std::vector<tuner::Terms> terms;
};

TEST_P(LevelGallery, EveryLevelOpensWithItsBoard) {
    veteran(store::LevelCount);
    // Takes over the canvas's pixel format, because the stretch below needs both surfaces to have
    // the same one.
    const auto sheet = desktop::own(SDL_CreateRGBSurfaceWithFormat(0, Columns * Width, Rows * Height, 32,
                                                                   player.machine.painter.canvas().format->format));
    const int first = GetParam();
    for (int i = 0; i < LevelsPerSheet; ++i) {
        const int level = first + i;
        openBoard(player, withPerks(board::LevelStrings::ofLevel(level), terms[level - 1].perks));
        awaitTurn(player);
        EXPECT_TRUE(playScreen().level().board.initCheck()) << "level " << level << " opens without a chain";

        playScreen().add(label(fmt::format("Level {}", level), font::Amount).scale(1.5).at({360, 168}));
        player.wait(1s).engine().draw();
        // Filled row by row: for i = 7 the column is 2 and the row 1, so the picture goes to x =
        // 720, y = 580.
        SDL_Rect place{i % Columns * Width, i / Columns * Height, Width, Height};
        ASSERT_EQ(SDL_SoftStretchLinear(&player.machine.painter.canvas(), &Kept, sheet.get(), &place), 0);
    }
    const auto file = galleryFolder() / fmt::format("levels-{:03}-{:03}.png", first, first + LevelsPerSheet - 1);
    EXPECT_EQ(IMG_SavePNG(sheet.get(), file.c_str()), 0);
}

// The range leaves out its end and gives 1, 21, 41 and so on. As each sheet takes a full twenty,
// LevelCount has to be a multiple of 20.
INSTANTIATE_TEST_SUITE_P(Sheets, LevelGallery, testing::Range(1, store::LevelCount, LevelsPerSheet));

}  // namespace
}  // namespace support
