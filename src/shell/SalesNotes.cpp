// The part of GlobalSchedule that counts launches and setbacks and decides from them when an offer comes up.

#include <fmt/printf.h>

#include "shell/GlobalSchedule.h"
#include "shell/SettingKeys.h"

namespace game {
namespace {

constexpr int HighestCount = 99999999;
// Still above both offer thresholds and above the first-launch limit, so a count that wraps keeps
// its meaning.
constexpr int CountAfterOverflow = 1001;
constexpr int FailuresBeforeSkipOffer = 4;
constexpr int RefusalsBeforeDiscount = 2;

// Odds, as parts of `Certain`.
constexpr int Certain = 10000;
constexpr int RepeatedOfferOdds = 6999;
constexpr int ExchangeOfferOdds = 5999;
constexpr int LevyOfferOdds = 999;

bool drawOdds(int odds) {
    // The draw includes both 1 and 10000, so odds of 6999 hit in 69.99 percent of cases.
    return GlobalSchedule::random(1, Certain) <= odds;
}

bool isFirstLaunch() {
    // The launch is counted while the global state loads, so the count already reads 1 during the
    // first run.
    return GlobalSchedule::getleng(setting::Launches) <= 1;
}

/// An offer is certain when the setbacks reach the threshold, and likely after that.
bool isOfferDue(const std::string& setbacksKey, int threshold) {
    const int setbacks = GlobalSchedule::getleng(setbacksKey);
    // With a threshold of 4, three setbacks give no offer, the fourth a certain one, and from the
    // fifth on each check draws again.
    return setbacks == threshold || (setbacks > threshold && drawOdds(RepeatedOfferOdds));
}

// Counting and checking both build the key here, so a refusal is found again only under the same
// type number and grade.
std::string refusalsKey(int upgradeType, int grade) {
    return fmt::sprintf(setting::UpgradeRefusals, upgradeType, grade);
}

void countUp(const std::string& key) {
    const int count = GlobalSchedule::getleng(key);
    GlobalSchedule::setleng(key, count >= HighestCount ? CountAfterOverflow : count + 1);
}

void countFailure(int level) {
    // Failing a level that was passed before leaves the record of the current obstacle alone.
    if (level <= GlobalSchedule::highestLevelPassed()) return;
    if (level == GlobalSchedule::getleng(setting::FailedLevel)) return countUp(setting::FailuresAtLevel);
    GlobalSchedule::setleng(setting::FailedLevel, level);
    // One level is remembered at a time: three failures at level 12 and then one at 13 leave a
    // count of 1, and going back to 12 starts again at 1.
    GlobalSchedule::setleng(setting::FailuresAtLevel, 1);
}

}  // namespace

void GlobalSchedule::writeNotes(Note note, int subject, int grade) {
    switch (note) {
        case Note::Launch: return countUp(setting::Launches);
        case Note::LevelFailed: return countFailure(subject);
        case Note::UpgradeRefused: return countUp(refusalsKey(subject, grade));
    }
}

bool GlobalSchedule::isNotes(Occasion occasion, int level) {
    if (isFirstLaunch()) return false;
    if (occasion == Occasion::LevelTapped) {
        return getleng(setting::FailedLevel) == level && isOfferDue(setting::FailuresAtLevel, FailuresBeforeSkipOffer);
    }
    return drawOdds(occasion == Occasion::ExchangeCancelled ? ExchangeOfferOdds : LevyOfferOdds);
}

bool GlobalSchedule::isNotesUpdate(Upgrade upgrade, int grade) {
    return !isFirstLaunch() && isOfferDue(refusalsKey(static_cast<int>(upgrade), grade), RefusalsBeforeDiscount);
}

}  // namespace game
