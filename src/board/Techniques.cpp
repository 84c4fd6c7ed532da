/*
 * Decides which of the guards' techniques come due in a turn and carries them out on the level.
 * `queueTechniques` counts the turn and builds the queue; `runTech` then takes one id and picks
 * the helper for its family, which changes the board, the fires or the counters. Limited
 * techniques share `chargesUsed` but spend it at different moments: extra moves when queued, house
 * water when run. Queueing also clears the flag that the turn's first recolouring sets, so it has
 * to come before the runs of that turn.
 */
#include "board/Techniques.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "board/Barrels.h"
#include "board/Draw.h"
#include "shell/TeamLimits.h"

namespace board {
namespace {

using enum TechniqueFamily;

// clang-format off
constexpr std::array<Technique, game::SkillCount> Techniques{{
    {HammerGift, 12},        {HammerGift, 10},        {HammerGift, 10, 2},
    {ColourChangeGift, 14},  {ColourChangeGift, 12},  {ColourChangeGift, 12, 2},
    {HouseWater, 12, 1, 1},  {HouseWater, 10, 1, 2},  {HouseWater, 10, 2, 3},
    {Idle, 6},               {Idle, 7},               {Idle, 8},
    {ColourSpread, 22},      {ColourSpread, 20},      {ColourSpread, 15},
    {WaterBarrels, 11},      {WaterBarrels, 9},       {WaterBarrels, 9, 2},
    {OilClearing, 13},       {OilClearing, 11},       {OilClearing, 11, 2},
    {ExtraMoves, 15, 1, 1},  {ExtraMoves, 15, 1, 2},  {ExtraMoves, 20, 2, 2},
    {Recolouring, 25},       {Recolouring, 23},       {Recolouring, 18},
}};
// clang-format on

constexpr int RecolouringsPerTurn = 2;
constexpr std::size_t ColoursToRecolour = 3;

/// The ids that come due in a turn, the most frequent technique first.
std::vector<int> dueIn(int turn) {
    std::vector<int> ids;
    for (int id = 1; id <= game::SkillCount; ++id) {
        if (turn % technique(id).period == 0) ids.push_back(id);
    }
    // The sort is stable, so ids with equal periods stay in ascending order: turn 24 gives 10, 12,
    // 1, 5, 6, 7, with periods 6, 8 and then 12 four times.
    std::ranges::stable_sort(ids, {}, [](int id) { return technique(id).period; });
    return ids;
}

bool useCharge(LevelState& level, int id) {
    // Charges are counted by id, so guards with the same technique draw on one allowance. An entry
    // with 0 charges is refused here, so families without a limit must not come this way.
    if (level.chargesUsed[id] >= technique(id).charges) return false;
    ++level.chargesUsed[id];
    return true;
}

std::vector<int> burningHouses(const LevelState& level) {
    std::vector<int> columns;
    for (int column = 0; column < Side; ++column) {
        if (level.fires[column] > 0) columns.push_back(column);
    }
    return columns;
}

std::optional<TechniqueEffect> waterHouses(LevelState& level, int id) {
    TechniqueEffect effect;
    for (int i = 0; i < technique(id).amount; ++i) {
        auto burning = burningHouses(level);
        // The burning houses are listed anew for each pour, as the last one may have put a fire
        // out. A charge is spent only once a house is found: id 9 has three charges and pours
        // twice, so a second full use gets just one.
        if (burning.empty() || !useCharge(level, id)) break;
        const int column = takeRandom(burning);
        level.pourIntoHouse(column, BarrelType::Water);
        effect.houses.push_back({column, level.fires[column]});
    }
    if (effect.houses.empty()) return std::nullopt;
    return effect;
}

/// The block is always three by three: at the board's edge it shifts inwards.
std::optional<TechniqueEffect> spreadColour(Board& board) {
    Cells sources = board.barrelsOf(BarrelType::Water);
    if (sources.empty()) return std::nullopt;
    const Coord source = takeRandom(sources);
    // A source in the top left corner, column 0 and row 7, gives the middle 1, 6 and so a block of
    // columns 0 to 2 and rows 5 to 7.
    const Coord middle{std::clamp(source.column, 1, Side - 2), std::clamp(source.row, 1, Side - 2)};
    TechniqueEffect effect{.focus = source, .colour = board.getSquare(source).colour};
    for (const Coord cell : AllCells) {
        const bool inBlock = std::abs(cell.column - middle.column) <= 1 && std::abs(cell.row - middle.row) <= 1;
        if (!inBlock || !board.getSquare(cell).hasBarrel()) continue;
        board.squares[cell].colour = effect.colour;
        effect.cells.push_back(cell);
    }
    return effect;
}

std::optional<TechniqueEffect> convert(Board& board, BarrelType from, BarrelType to, int count) {
    Cells cells = convertRandomBarrels(board, from, to, count);
    if (cells.empty()) return std::nullopt;
    return TechniqueEffect{.cells = std::move(cells)};
}

std::vector<Type> coloursOn(const Board& board) {
    std::vector<Type> colours;
    for (int number = 1; number <= MaxColours; ++number) {
        if (!board.barrelsOf(static_cast<Type>(number)).empty()) colours.push_back(static_cast<Type>(number));
    }
    return colours;
}

std::optional<TechniqueEffect> recolour(LevelState& level) {
    auto colours = coloursOn(level.board);
    // The flag is set before the colours are counted, so an attempt that finds fewer than three
    // still uses up the turn's recolouring.
    if (std::exchange(level.recolouredThisTurn, true) || colours.size() < ColoursToRecolour) return std::nullopt;
    const Type from = takeRandom(colours);
    const Cells cells = recolourBarrels(level.board, from, takeRandom(colours));
    // `front` needs at least one recoloured cell; `from` comes from `coloursOn`, which lists just
    // the colours that have a barrel on the board.
    return TechniqueEffect{.cells = cells, .focus = cells.front(), .colour = from};
}

TechniqueEffect give(int& count, int amount) {
    count += amount;
    // An empty effect, unlike none, tells the caller that the technique did run.
    return {};
}

}  // namespace

const Technique& technique(int id) {
    // Ids count from 1 and the table from 0. An id outside it, 0 included, makes `at` throw.
    return Techniques.at(id - 1);
}

void setGuardTechniques(LevelState& level, int guard, const std::vector<int>& ids) {
    int slot = 0;
    for (const int id : ids) {
        // The slot moves on only for a valid id, so bad ones leave no gap. Slots that aren't
        // reached keep what they held.
        if (slot < game::MostSkills && id >= 1 && id <= game::SkillCount) level.guardTechniques[guard][slot++] = id;
    }
}

std::vector<QueuedTechnique> queueTechniques(LevelState& level) {
    level.recolouredThisTurn = false;
    int recolourCount = 0;
    const auto admits = [&](int id) {
        if (technique(id).family == ExtraMoves) return useCharge(level, id);
        return technique(id).family != Recolouring || ++recolourCount <= RecolouringsPerTurn;
    };

    std::vector<QueuedTechnique> queue;
    for (const int id : dueIn(++level.turns)) {
        for (int slot = 0; slot < game::MostSkills; ++slot) {
            for (int guard = 0; guard < game::LargestTeam; ++guard) {
                // `admits` spends a charge or counts a recolouring, so it must be asked last,
                // after the id has matched. The loops settle who gets a scarce charge: if guard 0
                // has id 22 in slot 1 and guard 2 has it in slot 0, its single charge goes to
                // guard 2.
                if (level.guardTechniques[guard][slot] == id && admits(id)) queue.push_back({guard, id});
            }
        }
    }
    // Regroups the queue by guard only after the charges are shared out; being stable, it keeps
    // each guard's techniques in order of frequency.
    std::ranges::stable_sort(queue, {}, &QueuedTechnique::guard);
    return queue;
}

std::optional<TechniqueEffect> runTech(LevelState& level, int id) {
    const int amount = technique(id).amount;
    switch (technique(id).family) {
        case HammerGift: return give(level.hammerCount, amount);
        case ColourChangeGift: return give(level.chColorCount, amount);
        case HouseWater: return waterHouses(level, id);
        case ColourSpread: return spreadColour(level.board);
        case WaterBarrels: return convert(level.board, BarrelType::Plain, BarrelType::Water, amount);
        case OilClearing: return convert(level.board, BarrelType::Oil, BarrelType::Plain, amount);
        case ExtraMoves: return give(level.bouts, amount);
        case Recolouring: return recolour(level);
        case Idle: break;
    }
    return std::nullopt;
}

}  // namespace board
