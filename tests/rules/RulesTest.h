#pragma once

#include "rules/Recruits.h"
#include "support/GameTest.h"

namespace support {

/// A running game for a player beyond the tutorial, whose money must add up at the end.
class RulesTest : public GameTest {
protected:
    explicit RulesTest(int highestLevel = 50) { veteran(highestLevel); }
    ~RulesTest() override { expectMoneyAgrees(); }

    /// Returns the new guard's id.
    static int recruit(int type, int cityId = 0) {
        const int id = rules::recruit(type, rules::RecruitSource::Task).value().id;
        store::setGuardCity(id, cityId);
        return id;
    }

    static std::vector<int> idsOf(const std::vector<store::Guard>& guards) {
        std::vector<int> ids;
        for (const store::Guard& guard : guards) ids.push_back(guard.id);
        return ids;
    }
};

}  // namespace support
