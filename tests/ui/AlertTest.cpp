/*
 * Opens alerts over the level map, taps their buttons and checks what their opener is told. The
 * opener turns each call into text, arguments included, so a wrong call, a wrong number or a
 * missing answer shows as a different string. The cases run through a table, and two further tests
 * cover taps beside or after the answer and an alert under the tutorial.
 */
#include <fmt/core.h>

#include "support/GameTest.h"

namespace {

using namespace game;
using namespace support;

/// Writes down what it is told.
class Opener : public alertDialogDelegate {
public:
    // Added to and never replaced by the callbacks, so that an answer given twice shows, as
    // "leaveleave" would.
    std::string heard;

    void runBuyDialog() override { heard += "buy diamonds"; }
    void runBuyExperienceDialog() override { heard += "buy gold"; }
    void openLockConfirm(int id) override { heard += fmt::format("unlock {}", id); }
    void refreshData(int guard, int gold) override { heard += fmt::format("sell {} for {}", guard, gold); }
    void _resatPauseGame() override { heard += "restart"; }
    void _backlevel() override { heard += "leave"; }
    void confirmBuy(int id, int diamonds) override { heard += fmt::format("buy {} for {}", id, diamonds); }
    void backRemoveCity(int city) override { heard += fmt::format("give up {}", city); }
    void relaseToGM() override { heard += "guards"; }
    void clearCity() override { heard += "discard"; }
    void openLockCallBack(int position) override { heard += fmt::format("open {}", position); }
    void openLockBuyCallBack(int position) override { heard += fmt::format("can't open {}", position); }
    void clearCity3(int position) override { heard += fmt::format("empty {}", position); }
    void popupWrning(int level) override { heard += fmt::format("play {}", level); }
    void relaseToGM2(int guard) override { heard += fmt::format("guard {}", guard); }
    void continueGame() override { heard += "continue"; }
};

class Alerts : public GameTest {
protected:
    // A dialog needs a screen to open on, so the map is opened before any test asks.
    Alerts() { veteran(12).open(ScreenId::LevelMap); }

    Player& ask(Alert alert, int first = 0, int second = 0) {
        // Forgets earlier answers, so that what is heard afterwards comes from this alert.
        opener.heard.clear();
        return player.open(make<alertDialog>(opener, alert, first, second));
    }

    Opener opener;
};

TEST_F(Alerts, EachTellsItsOpenerWhatWasConfirmed) {
    // A row with no fourth text expects silence when the alert is closed. The second argument is 3
    // for all rows, which is where the 3 in the answers comes from: DismissGuard with 1500 gives
    // "sell 3 for 1500". UnlockPosition stands twice because its answer turns on the first
    // argument, 9 or 10.
    const struct {
        Alert alert;
        int first;
        std::string confirmed;
        std::string cancelled;
    } cases[] = {
        {Alert::GoldMissing, 12500, "buy gold"},
        {Alert::DiamondsMissing, 120, "buy diamonds"},
        {Alert::NoGoodwill, 0, ""},
        {Alert::UnlockCitySlot, 6, "unlock 6"},
        {Alert::DismissGuard, 1500, "sell 3 for 1500"},
        {Alert::UnlockGuardPlace, 31, "unlock 31"},
        {Alert::RestartLevel, 0, "restart", "continue"},
        {Alert::LeaveLevel, 0, "leave", "continue"},
        {Alert::EndCooldown, 4, "buy 3 for 4"},
        {Alert::RefillStrength, 14, "buy 3 for 14"},
        {Alert::GiveUpCity, 0, "give up 3"},
        {Alert::GuardsTooWeak, 0, ""},
        {Alert::NoRoomForRecruits, 0, "guards"},
        {Alert::DiscardFoundCity, 0, "discard"},
        {Alert::FoundCityWaits, 0, ""},
        {Alert::NoOpenPosition, 0, ""},
        {Alert::AllPositionsTaken, 0, ""},
        {Alert::UnlockPosition, 9, "can't open 3"},
        {Alert::UnlockPosition, 10, "open 3"},
        {Alert::EmptyPosition, 0, "empty 3"},
        {Alert::PlayCurrentLevel, 13, "play 13"},
        {Alert::GuardExhausted, 0, "guard 3"},
        {Alert::NoRoomToProbe, 0, "guards"},
    };
    for (const auto& [alert, first, confirmed, cancelled] : cases) {
        const std::string name = fmt::format("alert-{:02}", static_cast<int>(alert));
        // Each alert is opened twice, since either button ends it: here it is closed, and below it
        // is confirmed.
        ask(alert, first, 3).shoot(name).tap(art::Close);
        EXPECT_EQ(opener.heard, cancelled) << name;
        EXPECT_FALSE(showing<alertDialog>());

        ask(alert, first, 3);
        // A percent sign would point to a placeholder left in the text. All labels on show are
        // searched, not just the alert's.
        EXPECT_FALSE(seesText("%")) << name;
        // Not every alert has the Ok picture; the others are confirmed by the button with this
        // one.
        player.tap(seesPicture(art::Ok.normal) ? art::Ok.normal : "data_img_14_08_jlo3.png");
        EXPECT_EQ(opener.heard, confirmed) << name;
    }
}

TEST_F(Alerts, NothingBehindTakesATapAndAClosingOneTakesNoSecond) {
    // The tap goes to where the bar's button lies behind the alert. Had it got through, the alert
    // might no longer be showing.
    ask(Alert::LeaveLevel).tap(ScreenId::Upgrades);
    ASSERT_TRUE(showing<alertDialog>());

    // Holds on to the button, as the loop still taps it while the alert is going away. With 0s the
    // taps come a frame apart, and only one of them may be answered.
    const auto ok = picturesOf(art::Ok.normal).front()->shared_from_this();
    while (showing<alertDialog>()) player.tap(*ok, 0s);
    EXPECT_EQ(opener.heard, "leave");
}

TEST_F(Alerts, TheTutorialInsistsOnTheDismissal) {
    save::setSteps(11, 3, 0);
    player.restart().open(ScreenId::Settings);
    // The tap on Close must bring no answer and leave the alert open, so that the spotlight's tap
    // can still confirm it. The text heard is then the sale alone.
    ask(Alert::DismissGuard, 500, 13).shoot("caption-94-alert").tap(art::Close).tapSpotlight();
    EXPECT_EQ(opener.heard, "sell 13 for 500");
}

}  // namespace
