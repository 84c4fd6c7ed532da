/*
 * Checks the guards from recruitment to dismissal: their skills and strength, the rows they
 * occupy, and how a team is chosen and charged for a start. A recruit takes a free row whose
 * number is his id, so the tests can predict ids from the order of recruiting. Random draws are
 * repeated a hundred times, so that a rule broken only now and then is still likely to show.
 */
#include <set>

#include "rules/Guards.h"
#include "rules/RulesTest.h"
#include "rules/Skills.h"
#include "rules/Team.h"
#include "shell/bridge/DataSynchroniz.h"
#include "shell/store/Skills.h"
#include "support/Guards.h"

namespace {

using namespace game;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using State = GlobalSchedule;

struct Guards : RulesTest {
    /// The gift guard's row still has its skills in a save whose tutorial was skipped.
    Guards() { store::clearGuardRow(store::GiftGuardId); }
};

TEST_F(Guards, ARecruitHasHisTypesSkillsAndFullStrength) {
    // The counts belong to types 1 to 6 in turn, with type advancing in the body. Comparing the
    // size of a set also proves that no skill was drawn twice.
    for (int type = 1; const std::size_t count : {1, 1, 2, 2, 3, 4}) {
        const int id = recruit(type++);
        const auto skills = skillsOf(id);
        EXPECT_EQ(std::set(skills.begin(), skills.end()).size(), count);
        EXPECT_EQ(DataSynchroniz::getGuardStrength(id - 1), 10);
        EXPECT_THAT(store::guard(id).name, testing::Not(IsEmpty()));
    }
    for (int draw = 0; draw < 100; ++draw) EXPECT_EQ(rules::drawSkills(1).front() % 3, 1);
}

TEST_F(Guards, RecruitsTakeNeitherALockedRowNorTheTutorialsGift) {
    State::isRawRecruit = true;
    while (rules::hasRoomForRecruits(1)) recruit(1);
    EXPECT_FALSE(rules::recruit(1, rules::RecruitSource::Probe));
    // The gift's row is free, yet recruiting was refused, so it is held back rather than counted
    // as room.
    EXPECT_THAT(store::freeGuardRows(), ElementsAre(store::GiftGuardId));
    // A guard of type 1 has one skill, so 29 rows mean 29 recruits.
    EXPECT_EQ(store::number("select count(*) from guardOrTechnical"), 29);

    ASSERT_TRUE(rules::unlockGuardRow(33));
    EXPECT_FALSE(rules::unlockGuardRow(33));
    EXPECT_EQ(recruit(1), 33);
    EXPECT_EQ(State::diamonds(), 40);
}

TEST_F(Guards, SellingAllTakesOnlyIdleLowGuardsWhoAreStillThere) {
    const int gone = recruit(1);
    const int idle = recruit(3);
    // This guard and the next two must be kept: one for his higher type, one because he serves in
    // a city, one because he has gained experience.
    recruit(4);
    recruit(1, 1);
    store::addGuardExperience(recruit(2), 1);

    EXPECT_EQ(rules::dismissGuard(gone), 800);
    EXPECT_EQ(rules::dismissGuard(gone), 0);
    EXPECT_THAT(rules::sellIdleGuards(), testing::FieldsAre(ElementsAre(idle), 1000));
    // 10000 at the start, 800 for the dismissed guard and 1000 for the sold one; the second
    // dismissal added nothing.
    EXPECT_EQ(State::gold(), 11800);
    EXPECT_THAT(skillsOf(idle), IsEmpty());
}

TEST_F(Guards, ARerollKeepsLockedSkillsAndNeverDrawsTheirTwins) {
    const int id = recruit(6);
    const int locked = skillsOf(id).back();
    // Pays for exactly 100 rerolls at 800 and leaves 799, one short of another.
    setWallet(100 * 800 + 799, 0);
    for (int reroll = 0; reroll < 100; ++reroll) {
        int ability = store::guard(id).ability;
        ASSERT_EQ(rules::rerollSkills(id, {false, false, false, true}), rules::Reroll::Done);
        const auto skills = skillsOf(id);
        ASSERT_EQ(skills.back(), locked);
        ASSERT_EQ(std::set(skills.begin(), skills.end()).size(), 4U);
        // Every skill adds to the ability at each reroll, the locked one included. Remainders 1,
        // 1, 2 and 0 give 200 + 200 + 500 + 1500 = 2400.
        for (const int skill : skills) ability += std::array{1500, 200, 500}[skill % 3];
        ASSERT_EQ(store::guard(id).ability, ability);
    }
    EXPECT_EQ(rules::rerollSkills(id, {false, false, false, true}), rules::Reroll::TooLittleGold);
    EXPECT_EQ(rules::rerollSkills(id, {true, true, true, true}), rules::Reroll::AllLocked);
    EXPECT_EQ(State::gold(), 799);
}

TEST_F(Guards, WhoWentLastKeepsHisSlotWhileHeIsFit) {
    store::execute("update configs set updateType8 = 1");
    player.restart();
    // Guards 1 and 2 belong to no city, 3 and 4 to city 1.
    for (const int city : {0, 0, 1, 1}) recruit(1, city);
    const rules::Mission level{51};
    EXPECT_THAT(idsOf(rules::chooseTeam(level)), ElementsAre(1, 2));
    rules::swapTeamMember(level, 2, 4);
    EXPECT_THAT(idsOf(rules::chooseTeam(level)), ElementsAre(1, 4));
    store::setGuardStrength(1, 0);
    // Only the slot of the exhausted guard 1 is filled anew, with guard 2; guard 4 keeps the slot
    // he was swapped into.
    EXPECT_THAT(idsOf(rules::chooseTeam(level)), ElementsAre(2, 4));
    EXPECT_THAT(idsOf(rules::chooseTeam({1, true})), ElementsAre(3, 4));

    State::setHighestLevelPassed(32);
    EXPECT_THAT(rules::chooseTeam(level), IsEmpty());
}

TEST_F(Guards, AStartCostsStrengthAndBoostersAndARefillBringsTheStrengthBack) {
    const int id = recruit(1);
    // Settles who goes, so that the starts below have a guard to charge: one strength each, from
    // 10 to 7.
    rules::chooseTeam({51});
    for (int game = 0; game < 3; ++game) rules::payForStart({51}, {false, true, false});
    player.wait(0.1s);
    EXPECT_EQ(store::guard(id).strength, 7);
    EXPECT_THAT(State::foreverProp, ElementsAre(2, 0, 0, 0, 2, 0));

    ASSERT_TRUE(rules::refillStrength(id, rules::refillPrice(id)));
    player.wait(0.1s);
    EXPECT_EQ(State::diamonds(), 44);
    EXPECT_EQ(store::guard(id).strength, 10);
    EXPECT_EQ(rules::refillPrice(id).amount, 0);
}

TEST_F(Guards, TheTeamsIntroductionProvidesOneGuardWhoPlaysForFree) {
    save::setSteps(16, 11, 2);
    player.restart();
    rules::initNewGuard();
    // A repeated call must not add a second guard; the final check allows exactly one.
    rules::initNewGuard();
    EXPECT_THAT(idsOf(rules::chooseTeam({34})), ElementsAre(1));
    rules::payForStart({.targetId = 34, .effortless = true}, {});
    // His strength is still 10, as an effortless start takes none.
    EXPECT_THAT(store::guardsByCost(), ElementsAre(testing::Field(&store::Guard::strength, 10)));
}

}  // namespace
