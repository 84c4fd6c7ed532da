/*
 * Checks which border pictures surround one cell, given which of its neighbours exist. Each sketch
 * is decoded into a board, and the pictures of the frame are flattened into one list of numbers.
 */
#include <gmock/gmock.h>

#include "board/Frame.h"
#include "support/Boards.h"

namespace board {
namespace {

/// The pictures round the cell (1, 1); an invisible one is negative.
std::vector<int> picturesAroundMiddle(const support::Picture& rows) {
    const CellFrame frame = frameAround(support::Sketch{rows}.start().board, {1, 1});
    std::vector<int> pictures;
    for (const auto& side : frame.sides) {
        // Caps are optional but a strip is not, so it is wrapped to share the loop. The order is
        // cap, strip, cap.
        for (const auto& piece : {side.firstCap, std::optional(side.strip), side.lastCap}) {
            if (piece) pictures.push_back(piece->visible ? piece->picture : -piece->picture);
        }
    }
    for (const auto& corner : frame.outerCorners) pictures.push_back(corner.picture);
    return pictures;
}

// Open diagonals alone draw nothing, as the first case shows. A lone cell gets four strips with
// two caps each and four corners, 16 pictures.
TEST(Frame, FollowsTheOpenSidesAndCorners) {
    const std::pair<support::Picture, std::vector<int>> cases[] = {
        {{". r .", "r r r", ". r ."}, {}},
        {{". . .", "r r r", "r r r"}, {17}},
        {{"r . r", "r r r", "r r r"}, {3, 17, 2}},
        {{"r r r", "r r .", "r r r"}, {-3, 18, -4}},
        {{"r . .", ". r r", ". r r"}, {3, 17, 20, -1}},
        {{". r", ""}, {13, 17, 6, 8, 19, 15, 7, 18, 14, 16, 20, 5, 9, 10, 11, 12}},
    };
    for (const auto& [rows, pictures] : cases) EXPECT_EQ(picturesAroundMiddle(rows), pictures);
}

}  // namespace
}  // namespace board
