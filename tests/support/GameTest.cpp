/*
 * Sets up saves with SQL and brings the game to them. veteran and pupil write levels, tutorial
 * progress and pop-up flags first and restart last, because the restart is what makes the game
 * take them up. setWallet does without one by reloading the player's record, and expectMoneyAgrees
 * compares the places where money is held.
 */
#include "support/GameTest.h"

#include "shell/SettingKeys.h"
#include "shell/store/Guards.h"
#include "shell/store/Skills.h"
#include "support/Guards.h"

namespace support {

using game::GlobalSchedule;

void save::passLevels(int highest) {
    // Stars and medals vary with the id: level 5 gets three stars and no medal, level 6 one star
    // and a medal. Levels above the highest are left as they are, so a smaller number doesn't undo
    // an earlier call.
    store::execute(
        "update levelInfo set isPast = 1, score = 500, star = 1 + id % 3, isMedal = id % 4 = 2 where id <= ?", highest);
}

void save::finishTutorial() {
    store::execute("update rawRecruit set isRawRecruit = 1");
}

void save::setSteps(int main, int cities, int hammer) {
    store::execute("update rawRecruit set isRawRecruit = 0, stepHome2 = ?, stepHome3 = ?, stepHome4 = ?", main, cities,
                   hammer);
}

void save::setMoney(int gold, int diamonds) {
    store::execute("update users set money = ?, diamond = ?", gold, diamonds);
}

void save::hireGuard(int id, int type) {
    constexpr std::array Names{"Ada", "Max", "Wil", "Pambenwat"};
    Hire guard{.id = id, .type = type, .skills = {}, .name = Names.at(id % Names.size())};
    // Skill ids go up in fives from the type, so type 2 with three skills gets 2, 7 and 12.
    for (int skill = 0; skill < store::guardType(type).skillCount; ++skill) guard.skills.push_back(type + 5 * skill);
    hire(guard);
}

void save::silencePopUps() {
    store::execute("update giftsNotes set isOpen = 1");
    store::execute("update dayGifts set isPull = 1 where id = 1");
    GlobalSchedule::setleng(game::setting::IntroSeen, 1);
    GlobalSchedule::setleng(game::setting::HeroPackBought, 1);
    GlobalSchedule::setleng(game::setting::HeroPackLaunches, 0);
}

game::Money wallet() {
    return {GlobalSchedule::gold(), GlobalSchedule::diamonds()};
}

void setWallet(int gold, int diamonds) {
    save::setMoney(gold, diamonds);
    // Has to come after the write to the save and before showSigns, which would otherwise have the
    // old amounts to show.
    GlobalSchedule::loadPlayerRecord();
    if (auto* layer = game::BaseLayer::current()) layer->showSigns();
}

void expectMoneyAgrees() {
    auto* layer = game::BaseLayer::current();
    for (const auto& [currency, query] : {std::pair(game::Currency::Gold, "select money from users"),
                                          std::pair(game::Currency::Diamonds, "select diamond from users")}) {
        const int stored = store::number(query);
        EXPECT_GE(stored, 0) << query;
        EXPECT_EQ(GlobalSchedule::balance(currency), stored) << query;
        if (layer && layer->hasBars()) {
            EXPECT_EQ(layer->headBar().labelOf(currency).text(), std::to_string(stored)) << query;
        }
    }
}

Player& GameTest::veteran(int highestLevel) {
    save::passLevels(highestLevel);
    save::finishTutorial();
    save::silencePopUps();
    return player.restart();
}

Player& GameTest::pupil(int highestLevel, int main, int cities, int hammer) {
    save::passLevels(highestLevel);
    save::setSteps(main, cities, hammer);
    save::silencePopUps();
    return player.restart();
}

}  // namespace support
