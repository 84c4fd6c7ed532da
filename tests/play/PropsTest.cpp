/*
 * Uses the hammer and the colour change through taps on the screen: spending them, earning one
 * with a long chain, buying them, and finding them locked before a level is passed. The first
 * tests share a fixture with every prop unlocked, while LockedProps sets up a player who has
 * passed a chosen number of levels. A Lock there bundles the ways to reach for one feature, so
 * that a single loop can try them one level early and again once the level is passed.
 */
#include <fmt/format.h>

#include "PlayTest.h"
#include "shop/BuyProp.h"
#include "shop/ShopWidgets.h"
#include "strategy/cities/SelectCityLayer.h"
#include "support/Buttons.h"

namespace {

using namespace game;
using namespace support;
using board::Prop;

constexpr auto HammerIcon = "chuizi.png";

using Props = PlayTest;

// Rows count from the bottom, so {2, 3} is the hole in the showpiece and the first hammer stays
// unspent. The second one hits the barrel at {2, 0}. The tap on {0, 0} comes while that barrel is
// being removed and must not spend another, so 1 of 2 hammers is left and all 18 moves are still
// there.
TEST_F(Props, TheHammerRemovesOneBarrelWithoutAMoveAndAMissCostsNothing) {
    begin(showpiece());
    tapProp(Prop::Hammer);
    player.tap(centreOf({2, 3}));
    EXPECT_EQ(level().hammerCount, 2);

    tapProp(Prop::Hammer);
    player.tap(centreOf({2, 0}), 0.3s).shoot("play-hammer").tap(centreOf({0, 0}), 0s);
    expectAtRest();
    EXPECT_EQ(std::tuple(level().hammerCount, level().removalPoints, level().bouts, level().oilGaugeCount),
              std::tuple(1, 5, 18, 0));
}

TEST_F(Props, AColourChangeIsChargedOnceAndOnlyForAPick) {
    begin(showpiece());
    tapProp(Prop::ColourChange);
    // Tapping the board away from the picker closes it without a choice, so the single colour
    // change is still in hand.
    player.tap(centreOf({7, 4})).shoot("play-picker-at-edge").tap(centreOf({0, 0}));
    EXPECT_EQ(level().chColorCount, 1);

    tapProp(Prop::ColourChange);
    player.tap(centreOf({3, 5})).shoot("play-picker");
    // The barrel at {3, 5} is red, and its own colour isn't offered.
    EXPECT_FALSE(seesPicture("chRed.png"));
    // The place of the green button is noted while the picker is open, because the tap on it
    // follows the choice of black at once. That late tap must neither recolour the barrel nor
    // charge a second time.
    const Point green = picturesOf("chGreen.png").at(0)->position();
    player.tap("chBlack.png", 0, 0s).tap(green, 0s);
    expectAtRest();
    // Cell {3, 5} is in the third picture row from the top, 7 - 5 = 2. Its fourth entry has turned
    // from r~ to k~, so the liquid stays with the barrel.
    EXPECT_EQ(picture()[2], "n r g k~ b b n p");
    EXPECT_EQ(std::pair(level().chColorCount, level().bouts), std::pair(0, 18));
}

TEST_F(Props, OnlyAChainThatIsPlayedEarnsOne) {
    begin(Sketch{.rows = Picture(4, "r r r r r r r r"), .colours = 1, .perks = {.hammers = 1}});
    // The chain winds through two rows so that neighbours always touch: step 7 is {7, 0}, step 8
    // is {7, 1} and step 9 is {6, 1}. This works for chains of up to 16 cells.
    board::Cells chain;
    for (int i = 0; i < *level().earning.hammerChain; ++i) chain.push_back({i < 8 ? i : 15 - i, i / 8});

    drawChain(player, chain);
    // One icon belongs to the prop's button, and the second appears while the drawn chain is long
    // enough to earn a hammer. Letting go at the corner of the screen, off the board, gives the
    // chain up and takes that icon away.
    EXPECT_EQ(picturesOf(HammerIcon).size(), 2);
    player.moveTo({0, 0}).release();
    EXPECT_EQ(picturesOf(HammerIcon).size(), 1);
    // The hammer in hand is spent first, so that a count of 1 at the end can only come from the
    // chain that was played.
    tapProp(Prop::Hammer);
    player.tap(centreOf({0, 0}));
    expectAtRest();
    EXPECT_EQ(level().hammerCount, 0);

    drawChain(player, chain);
    player.release().wait(0.5s).shoot("play-prop-earned");
    expectAtRest();
    EXPECT_EQ(level().hammerCount, 1);
}

// With no hammer in hand, tapping the prop opens the purchase. In a level it takes 6 of the 10
// diamonds, and in city play 2000 of the 5000 gold. The diamonds and the gold carry over from one
// board to the next, as both are played by the same player.
TEST_F(Props, AreBoughtForDiamondsInALevelAndForGoldInCityPlay) {
    save::setMoney(5000, 10);
    player.restart();
    begin(Sketch{{"r r"}});
    tapProp(Prop::Hammer, Player::Settle);
    player.tap(art::Buy).shoot("play-prop-bought");
    expectAtRest();
    EXPECT_EQ(std::pair(level().hammerCount, GlobalSchedule::diamonds()), std::pair(1, 4));

    begin(Sketch{{"r r"}}, {.startMode = StartMode::Task, .targetId = 1, .difficulty = 1});
    player.tap(buttons::BuyProp, 1).tap(art::Buy);
    EXPECT_EQ(std::pair(level().chColorCount, GlobalSchedule::gold()), std::pair(1, 3000));
    EXPECT_THAT(player.events(networkUtil::Event::PropBought), testing::ElementsAre("1|0|0|0", "4|0|0|0"));
    expectMoneyAgrees();
}

/// A way to reach for something that opens once a level is passed.
struct Way {
    std::string name;
    /// Sets up the screen of a player who has passed this level.
    std::function<void(int passed)> open;
    /// Tries it, and tells whether it could be had.
    std::function<bool()> reachFor;
};

// A feature that opens with a level. looksLocked is asked after a way has opened its screen and
// before that way is tried, since trying it may cover or change the screen.
struct Lock {
    int levelToPass;
    std::vector<Way> ways;
    /// Whether it shows, on the screen that a way has opened, that it is locked.
    std::function<bool()> looksLocked;
};

class LockedProps : public GameTest {
protected:
    // With inHand at 0 a tap on a prop's button is an attempt to buy, with 1 it is an attempt to
    // use.
    void begin(int passed, int inHand) {
        veteran(passed);
        openBoard(player, Sketch{.rows = {"r b g", "g r b"}, .perks = {.hammers = inHand, .colourChanges = inHand}});
        awaitTurn(player);
    }

    /// Keeps what the toasts say.
    void listen() {
        std::ranges::copy_if(shownTexts(), std::back_inserter(told),
                             [](const auto& text) { return text.find("unlock") != std::string::npos; });
    }

    void reach(std::string_view button, std::size_t index) {
        // The toast is read after a short wait, and the longer wait for the screen to settle comes
        // afterwards, when the toast may be gone.
        player.touch(button, index).wait(Player::Frame + 0.3s);
        listen();
        player.wait(Player::Settle);
    }

    /// The button beside the prop's own, which buys one or, while the prop is locked, shows a padlock.
    static MenuItem& besideButton(Prop prop) {
        // The neighbour has no name to look for, so the menu item whose centre is nearest to a
        // point just outside the prop's picture is taken. Squared distances order the items as
        // well as true ones do.
        const Point beside = picturesOf(buttons::UseProp).at(indexOf(prop))->worldBox().point(1.1, 0.3);
        const auto distance = [beside](const MenuItem* item) {
            const Point way = item->worldBox().centre() - beside;
            return way.x * way.x + way.y * way.y;
        };
        return *std::ranges::min(findAll<MenuItem>(), {}, distance);
    }

    /// Arms the prop, uses it on a barrel and tells whether it was spent.
    bool use(Prop prop) {
        // Whether the prop was spent is judged by its count alone, so a locked prop, which leaves
        // the count as it was, gives false.
        const int before = playScreen().level().count(prop);
        reach(buttons::UseProp, indexOf(prop));
        player.tap(centreOf({0, 0}));
        // A colour change isn't spent until a colour is picked. A locked one opens no picker,
        // hence the look for the button before the tap.
        if (prop == Prop::ColourChange && seesPicture("chRed.png")) player.tap("chRed.png");
        player.wait(1s);
        return playScreen().level().count(prop) == before - 1;
    }

    /// Taps the button, and if the purchase opens, buys one and uses it.
    bool buy(Prop prop, std::optional<std::string_view> ownButton) {
        if (ownButton) {
            reach(*ownButton, indexOf(prop));
        } else {
            player.touch(besideButton(prop)).wait(Player::Frame + 0.3s);
            listen();
            player.wait(Player::Settle);
        }
        // A locked prop ends here, with its toast already noted by listen.
        if (!showing<BuyProp>()) return false;
        player.tap(art::Buy);
        // The boards for buying begin with none in hand, so exactly one must be there now.
        EXPECT_EQ(playScreen().level().count(prop), 1);
        expectMoneyAgrees();
        return use(prop);
    }

    static std::size_t indexOf(Prop prop) { return prop == Prop::Hammer ? 0 : 1; }

    Lock prop(Prop prop, int levelToPass) {
        // Makes the opener for a board with this many of both props. It captures the fixture, as
        // the other functions here do, so a Lock must not outlive its test.
        const auto inHand = [this](int count) { return [this, count](int passed) { begin(passed, count); }; };
        return {levelToPass,
                {{"used", inHand(1), [this, prop] { return use(prop); }},
                 {"bought", inHand(0), [this, prop] { return buy(prop, std::nullopt); }},
                 {"bought with its own button", inHand(0), [this, prop] { return buy(prop, buttons::UseProp); }}},
                [prop] { return besideButton(prop).picture() == art::Padlock; }};
    }

    /// A screen of the bar, whose toast has the same words.
    Lock ownedCities() {
        const auto open = [this](int passed) { veteran(passed).open(ScreenId::LevelMap); };
        return {
            24,
            {{"from the bar", open,
              [this] {
                  player.tap(ScreenId::Cities, 0.3s);
                  listen();
                  player.wait(Player::Settle);
                  return showing<SelectCityLayer>();
              }}},
            [] { return BaseLayer::current()->bottomBar().item(ScreenId::Cities).picture().ends_with("_locked.png"); }};
    }

    std::vector<std::string> told;
};

/// The words of the props' toast are the bar's: the level to pass.
TEST_F(LockedProps, LookLockedAndAreNeitherSoldNorUsedBeforeTheLevelThatTheirToastSaysToPass) {
    // A save only ever passes more levels, so each lock is tried one level early first.
    for (const Lock& lock : {prop(Prop::Hammer, 14), prop(Prop::ColourChange, 19), ownedCities()}) {
        const std::string toast = fmt::format("Pass level {} to unlock this.", lock.levelToPass);
        for (const Way& way : lock.ways) {
            SCOPED_TRACE(fmt::format("{}, {}, one level early", lock.levelToPass, way.name));
            // Set before each way, so that the wallet can be compared with fixed sums afterwards.
            // The second round sets no money and pays with what the first left untouched.
            save::setMoney(5000, 100);
            way.open(lock.levelToPass - 1);
            EXPECT_TRUE(lock.looksLocked());
            told.clear();
            EXPECT_FALSE(way.reachFor());
            // Exactly one toast must have appeared; a silent refusal fails as much as a repeated
            // message.
            EXPECT_THAT(told, testing::ElementsAre(toast));
            EXPECT_EQ(wallet(), (Money{5000, 100})) << "nothing is sold";
        }
        for (const Way& way : lock.ways) {
            SCOPED_TRACE(fmt::format("{}, {}, once passed", lock.levelToPass, way.name));
            way.open(lock.levelToPass);
            EXPECT_FALSE(lock.looksLocked());
            told.clear();
            EXPECT_TRUE(way.reachFor());
            EXPECT_THAT(told, testing::IsEmpty());
        }
    }
}

}  // namespace
