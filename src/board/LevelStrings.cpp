/*
 * Moves the five level strings between level files, the settings store and memory, and works the
 * player's upgrades into them. Loading, saving and export all go through the one table `Slots`,
 * which ties each member to its two keys. Strings from a level file are checked before they are
 * handed out; those from the settings store are not, so their counts may read as 0.
 */
#include "board/LevelStrings.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/Records.h"
#include "engine/Dictionary.h"
#include "engine/Errors.h"
#include "engine/Services.h"
#include "engine/Settings.h"
#include "engine/Texts.h"
#include "shell/SettingKeys.h"

namespace board {
namespace {

// A pointer to a member lets one loop read or write the right string of whichever object it is
// given.
struct Slot {
    std::string LevelStrings::*text;
    const char* fileKey;
    const char* settingsKey;
};

constexpr Slot Slots[] = {
    {&LevelStrings::hex1, "hex1", game::setting::LevelStrings[0]},
    {&LevelStrings::hex1_2, "hex1_2", game::setting::LevelStrings[1]},
    {&LevelStrings::hex1_3, "hex1_3", game::setting::LevelStrings[2]},
    {&LevelStrings::hex1_4, "hex1_4", game::setting::LevelStrings[3]},
    {&LevelStrings::hex1_5, "hex1_5", game::setting::LevelStrings[4]},
};

constexpr int DefaultHouseBlood = 9;

std::string rewriteRecords(std::string_view hex1, const Perks& perks) {
    std::string rewritten;
    for (const auto record : splitRecords(hex1)) {
        if (isRecord(record, RecordKind::Moves)) {
            // The bonus is added to a record that exists; without one, no moves record is made.
            // Moves of 25 and a bonus of 3 give `990280000000`.
            rewritten += numberRecord(RecordKind::Moves, readNumber(record, RecordKind::Moves) + perks.movesBonus);
        } else if (!isRecord(record, RecordKind::Hammers) && !isRecord(record, RecordKind::ColourChanges)) {
            rewritten += record;
        }
    }
    return rewritten + numberRecord(RecordKind::Hammers, perks.hammers) +
           numberRecord(RecordKind::ColourChanges, perks.colourChanges);
}

// The width has to stay at two, because the values in `hex1_4` are told apart by position: 7
// becomes `07`, -1 becomes `00` and 120 becomes `99`.
std::string twoDigits(int value) {
    return fmt::format("{:02}", std::clamp(value, 0, 99));
}

// `hex1_4` isn't asked for, since `withPerks` writes it anew.
bool isPlayable(const LevelStrings& strings) {
    const bool hasHouse = strings.hex1_2.find('1') != std::string::npos;
    return strings.moves() > 0 && strings.colourCount() > 0 && hasHouse && !strings.hex1_3.empty() &&
           !strings.hex1_5.empty();
}

}  // namespace

LevelStrings LevelStrings::load() {
    LevelStrings strings;
    for (const auto& slot : Slots) strings.*slot.text = engine::settings().text(slot.settingsKey);
    return strings;
}

LevelStrings LevelStrings::ofLevel(int level) {
    const auto file = fmt::format("data/level/KUN{}VNT.xml", level);
    LevelStrings strings;
    for (const auto& slot : Slots) strings.*slot.text = engine::text(file, slot.fileKey);
    if (!isPlayable(strings)) throw engine::FatalError(engine::assetPath(file), "it does not describe a level");
    return strings;
}

void LevelStrings::save() const {
    for (const auto& slot : Slots) engine::settings().set(slot.settingsKey, this->*slot.text);
}

engine::Dictionary LevelStrings::toDictionary() const {
    engine::Dictionary dictionary;
    for (const auto& slot : Slots) dictionary.set(slot.fileKey, this->*slot.text);
    return dictionary;
}

int LevelStrings::moves() const {
    return readNumber(hex1, RecordKind::Moves);
}

int LevelStrings::colourCount() const {
    return readNumber(hex1, RecordKind::ColourCount);
}

LevelStrings withPerks(LevelStrings strings, const Perks& perks) {
    strings.hex1 = rewriteRecords(strings.hex1, perks);
    // An oil gauge of 8, a water gauge of 25 and locked house blood give `082509`.
    strings.hex1_4 = twoDigits(perks.oilGauge) + twoDigits(perks.waterGauge) +
                     twoDigits(perks.houseBlood > 0 ? perks.houseBlood : DefaultHouseBlood);
    return strings;
}

}  // namespace board
