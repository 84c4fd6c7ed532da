#include <fmt/format.h>

#include <map>
#include <random>
#include <set>

#include "engine/Dictionary.h"
#include "support/GameTest.h"
#include "support/Newcomer.h"
#include "support/Playing.h"
#include "support/Shapes.h"

namespace {

using namespace game;
using namespace support;

constexpr auto TapHint = "img_data_2009_14.png";
constexpr int LastGuidedLevel = 35;
/// The boards of cities are drawn by chance, and the bot, which uses no props, may need dozens of tries for one.
constexpr int ActsForTheTutorial = 20000;

using Steps = std::array<int, 3>;

Steps storedSteps() {
    return {store::number("select stepHome2 from rawRecruit"), store::number("select stepHome3 from rawRecruit"),
            store::number("select stepHome4 from rawRecruit")};
}

bool tutorialIsOver() {
    return !GlobalSchedule::isRawRecruit;
}

bool isOnScreen(const Rect& box) {
    const Rect whole = Rect({screen.left, screen.bottom}, screen.size).grown(1);
    return whole.contains(box.origin()) && whole.contains(box.point(1, 1));
}

void expectNothingHidden(const Spotlight& spotlight) {
    std::vector<Rect> covers;
    if (spotlight.bubble()) covers.push_back(spotlight.bubble()->box());
    for (const auto* hint : picturesOf(TapHint)) covers.push_back(hint->worldBox());
    EXPECT_TRUE(std::ranges::all_of(covers, isOnScreen));
    EXPECT_FALSE(covers.size() == 2 && covers[0].overlaps(covers[1])) << "the hint lies on the bubble";
    for (const Rect& hole : spotlight.holes()) {
        EXPECT_TRUE(isOnScreen({hole.centre(), {}}));
        for (const Rect& cover : covers) EXPECT_FALSE(cover.overlaps(hole));
    }
}

/// Half the arrow's bob, up and down.
constexpr double ArrowBob = 20;
constexpr auto Arrow = "arrow.png";

/// A box on the screen in the spotlight's coordinates.
Rect inSpotlight(const Spotlight& spotlight, const Rect& onScreen) {
    return {spotlight.worldTransform().invert(onScreen.origin()), onScreen.size()};
}

/// Where a node draws on the screen, turned as it is.
Rect drawnBox(const Node& node) {
    const Transform onScreen = node.worldTransform();
    const Rect inside = node.inside();
    double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (const Point corner : {inside.point(0, 0), inside.point(1, 0), inside.point(0, 1), inside.point(1, 1)}) {
        const Point seen = onScreen.apply(corner);
        left = std::min(left, seen.x), right = std::max(right, seen.x);
        bottom = std::min(bottom, seen.y), top = std::max(top, seen.y);
    }
    return {left, bottom, right - left, top - bottom};
}

/// Where an arrow may be at any moment of its bob, on the screen: as far back as the bob, and forward as far, but not
/// past the edge of the hole that it points at.
Rect arrowReach(const Sprite& arrow, const Spotlight& spotlight) {
    const Rect box = drawnBox(arrow);
    const bool pointsUp = arrow.rotation() > 0;
    double low = box.y - ArrowBob;
    double high = box.top() + ArrowBob;
    for (const Rect& hole : spotlight.holes()) {
        const Rect seen = spotlight.worldTransform().apply(hole);
        if (box.centre().x < seen.x || box.centre().x > seen.right()) continue;
        if (pointsUp && seen.y >= box.y) high = std::min(high, seen.y);
        if (!pointsUp && seen.top() <= box.top()) low = std::max(low, seen.top());
    }
    return {box.x, low, box.width, high - low};
}

struct Word {
    std::string text;
    Rect box;
};

/// The part of a node's box that the player sees: what no node above it clips away.
Rect seenBox(const Node& node) {
    Rect box = node.worldBox();
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->clipsChildren()) box = box.intersection(above->worldBox());
    }
    return box;
}

/// The words shown below `panel`, but for the caption's own.
std::vector<Word> wordsWithin(const Node& panel, const Spotlight& spotlight) {
    std::vector<Word> words;
    for (const Label* word : findAll<Label>()) {
        if (!word->isWithin(panel) || word->isWithin(spotlight) || word->text().empty() || word->opacity() == 0)
            continue;
        if (const Rect seen = seenBox(*word); !seen.empty()) {
            words.push_back({word->text(), inSpotlight(spotlight, seen)});
        }
    }
    return words;
}

std::string where(const Rect& box) {
    return fmt::format("({:.0f}, {:.0f}, {:.0f} x {:.0f})", box.x, box.y, box.width, box.height);
}

/// The hole lets the whole target be seen, the arrow lies on no word of the owner, and neither the bubble nor the
/// hint covers the target or a word of the panel that it stands in.
void expectWordsInView(const Spotlight& spotlight) {
    const auto target = spotlight.target();
    const auto spokenOf = spotlight.panel();
    const Node* panel = spokenOf ? spokenOf.get() : spotlight.parent();
    std::vector<Rect> covers;
    if (spotlight.bubble()) covers.push_back(spotlight.bubble()->box());
    for (const auto* hint : picturesOf(TapHint)) covers.push_back(spotlight.holeOver(*hint));
    if (target) {
        const Rect box = spotlight.holeOver(*target).grown(-1);
        for (const Point point :
             {box.centre(), box.point(0, 0.5), box.point(1, 0.5), box.point(0.5, 0), box.point(0.5, 1)}) {
            EXPECT_FALSE(spotlight.darkens(point))
                << "the darkness lies on the target at " << point.x << ", " << point.y;
        }
        for (const Rect& cover : covers) EXPECT_FALSE(cover.overlaps(box)) << "the target lies under the caption";
    }
    for (const Rect& cover : covers) {
        for (const Word& word : wordsWithin(*panel, spotlight)) {
            EXPECT_FALSE(cover.overlaps(word.box))
                << "\"" << word.text << "\" " << where(word.box) << " lies under " << where(cover);
        }
    }
    const std::vector<Word> ownersWords = wordsWithin(*spotlight.parent(), spotlight);
    for (const auto& child : spotlight.children()) {
        const auto* arrow = dynamic_cast<const Sprite*>(child.get());
        if (!arrow || arrow->picture() != Arrow || !arrow->isShown()) continue;
        const Rect reach = inSpotlight(spotlight, arrowReach(*arrow, spotlight));
        for (const Word& word : ownersWords) {
            EXPECT_FALSE(reach.overlaps(word.box))
                << "the arrow " << where(reach) << " lies on \"" << word.text << "\" " << where(word.box);
        }
    }
}

/// The screen as the player sees it, a pixel's colour for each point.
class Screenshot {
public:
    explicit Screenshot(Player& player) {
        player.engine().draw();
        const SDL_Surface& canvas = player.machine.painter.canvas();
        size_ = {canvas.w, canvas.h};
        for (int y = 0; y < canvas.h; ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(canvas.pixels) + y * canvas.pitch);
            pixels_.insert(pixels_.end(), row, row + canvas.w);
        }
    }

    /// Whether the two show clearly different colours there.
    bool differs(const Screenshot& other, Point onScreen) const {
        const int x = std::clamp(int(onScreen.x * size_.x / screen.size.width), 0, size_.x - 1);
        const int y = std::clamp(int((screen.size.height - onScreen.y) * size_.y / screen.size.height), 0, size_.y - 1);
        const Uint32 mine = pixels_[y * size_.x + x], theirs = other.pixels_[y * size_.x + x];
        constexpr int Clearly = 40;
        return std::ranges::any_of(std::array{0, 8, 16}, [&](int shift) {
            return std::abs(int(mine >> shift & 0xff) - int(theirs >> shift & 0xff)) > Clearly;
        });
    }

private:
    SDL_Point size_{};
    std::vector<Uint32> pixels_;
};

/// A hole takes its target's shape: at each corner of the target's box that is a hole's corner, the darkness ends,
/// along the diagonal, where the target's picture begins, as far as a corner can be rounded. So a rounded button's hole
/// is as round, and a round item's is a disc. What the target draws is told from the screen drawn with it and without.
void expectHoleTakesItsTargetsShape(Player& player, const Spotlight& spotlight) {
    const auto target = std::const_pointer_cast<Node>(spotlight.target());
    if (!target || !target->isShown()) return;
    const Screenshot with(player);
    target->setVisible(false);
    const Screenshot without(player);
    target->setVisible(true);
    player.engine().draw();

    const Rect box = spotlight.holeOver(*target);
    const auto isHoleCorner = [&](Point corner) {
        return std::ranges::any_of(spotlight.holes(), [&](const Rect& hole) {
            return std::ranges::any_of(
                std::array{hole.point(0, 0), hole.point(1, 0), hole.point(0, 1), hole.point(1, 1)},
                [&](Point other) { return std::hypot(other.x - corner.x, other.y - corner.y) < 2; });
        });
    };
    const double pixel = screen.size.width / player.machine.painter.visibleSize().width;
    const double tolerance = 2 + pixel;
    for (const auto& [across, up] : {std::pair(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
        const Point corner = box.point(across, up);
        if (!isHoleCorner(corner)) continue;
        const Point inward(across ? -1 : 1, up ? -1 : 1);
        std::optional<double> lit, drawn;
        for (double along = pixel / 2; along < std::min(box.width, box.height) / 2 && !(lit && drawn);
             along += pixel / 2) {
            const Point point(corner.x + inward.x * along, corner.y + inward.y * along);
            if (!lit && !spotlight.darkens(point)) lit = along;
            if (!drawn && with.differs(without, spotlight.worldTransform().apply(point))) drawn = along;
        }
        const double roundest = std::min(box.width, box.height) / 2 * (1 - 1 / std::sqrt(2.0));
        EXPECT_NEAR(lit.value_or(INFINITY), std::min(drawn.value_or(INFINITY), roundest), tolerance)
            << "at the corner " << where({corner, {}}) << " of " << where(box)
            << ", the hole begins so far along the diagonal, and the target's picture so far";
    }
}

/// The arrows stay on the screen over the whole of their bob.
void expectArrowsOnScreen(const Spotlight& spotlight) {
    for (const auto& child : spotlight.children()) {
        const auto* arrow = dynamic_cast<const Sprite*>(child.get());
        if (!arrow || arrow->picture() != Arrow || !arrow->isShown()) continue;
        const Rect reach = arrowReach(*arrow, spotlight);
        EXPECT_TRUE(isOnScreen(reach)) << "the arrow reaches off the screen: " << where(reach);
    }
}

/// While a caption holds the board, every number of the screen rests: none is held swollen mid-pulse.
void expectNumbersAtRest() {
    for (const Label* number : findAll<Label>()) {
        EXPECT_FALSE(number->isPaused() && number->hasActions())
            << "\"" << number->text() << "\" is held mid-pulse, at the scale " << number->scaleX();
    }
}

/// How much of a node shows: its own opacity, faded by that of each node above it that fades its children.
double seenOpacity(const Node& node) {
    double seen = node.opacity() / double(Opaque);
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->fadesChildren()) seen *= above->opacity() / double(Opaque);
    }
    return seen;
}

/// Watches, frame by frame, what lies under a caption's bubble while it is read, for shows that end there: a banner
/// that flies by, a celebration that fades out. What moves or fades under the bubble and then leaves the stage, or
/// fades to nothing, played under the caption. The board's and the screen's lasting life is theirs to show.
class ShowsUnderCaption {
public:
    void watch(const Spotlight& spotlight) {
        const Sprite* bubble = spotlight.bubble().get();
        if (bubble != bubble_) looks_.clear(), bubble_ = bubble;
        if (!bubble) return;
        // While the panel that the caption stands on slides in, all moves with it or past it.
        const Rect covered = drawnBox(*bubble);
        if (covered != std::exchange(covered_, covered)) looks_.clear();
        for (auto& [node, seen] : looks_) {
            const auto alive = node.lock();
            const bool ended = !alive || !alive->isOnStage() || !alive->isShown() || seenOpacity(*alive) == 0;
            if (!seen.playing || !ended || seen.reported) continue;
            ADD_FAILURE() << seen.what << " played under caption " << spotlight.caption() << " " << where(covered);
            seen.reported = true;
        }
        for (const Node* node : shownNodes()) {
            // The panel that the caption stands on may fade in with it.
            if (node->isWithin(spotlight) || spotlight.isWithin(*node) || node->inside().empty()) continue;
            const Look look{drawnBox(*node), seenOpacity(*node)};
            if (look.opacity == 0 || !look.box.overlaps(covered)) continue;
            auto& seen = looks_[node->weak_from_this()];
            if (seen.what.empty()) seen = {look, describe(*node, look.box)};
            seen.playing = seen.playing || seen.look != look;
            seen.look = look;
        }
    }

private:
    struct Look {
        Rect box;
        double opacity = 0;
        bool operator==(const Look&) const = default;
    };
    struct Seen {
        Look look;
        std::string what;
        bool playing = false;  ///< It moved or faded.
        bool reported = false;
    };

    static std::string describe(const Node& node, const Rect& box) {
        std::string name = typeid(node).name();
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) name = sprite->picture();
        if (const auto* label = dynamic_cast<const Label*>(&node)) name = label->text();
        return "\"" + name + "\" " + where(box);
    }

    const Sprite* bubble_ = nullptr;
    Rect covered_;
    std::map<std::weak_ptr<const Node>, Seen, std::owner_less<>> looks_;
};

class Tutorial : public GameTest {
protected:
    Tutorial() = default;
    Tutorial(int width, int height) : GameTest(width, height) {}

    /// Puts a step that is new into the gallery, and checks how it lies.
    void inspect(const Spotlight& spotlight) {
        const Point hole = spotlight.holes().front().origin();
        const bool onBoard = showing<OperateMainLayer>() && &spotlight == &playScreen().spotlight();
        const int level = onBoard ? playScreen().descriptor().targetId : 0;
        if (!seen_.emplace(spotlight.caption(), level, hole.x, hole.y).second) return;

        const std::string name = fmt::format("tutorial-{}{:03}-caption-{}", shape_, seen_.size(), spotlight.caption());
        SCOPED_TRACE(name);
        player.shoot(name);
        expectNothingHidden(spotlight);
        expectWordsInView(spotlight);
        expectHoleTakesItsTargetsShape(player, spotlight);
        expectNumbersAtRest();
        expectArrowsOnScreen(spotlight);
        captionsSeen.insert(fmt::format("key{}", spotlight.caption()));
    }

    Newcomer newcomer{player};
    std::set<std::string> captionsSeen;
    /// Before the names of its pictures, but for the phone's.
    std::string shape_;

private:
    std::set<std::tuple<int, int, int, int>> seen_;
};

constexpr int PhoneWidth = 720;

class EveryCaption : public Tutorial, public testing::WithParamInterface<Shape> {
protected:
    EveryCaption() : Tutorial(GetParam().width, GetParam().height) {
        if (GetParam().width != PhoneWidth) shape_ = GetParam().name + std::string("-");
    }
};

TEST_P(EveryCaption, LeadsFromTheFirstStartToItsEnd) {
    newcomer.onSpotlight = [this](const Spotlight& spotlight) { inspect(spotlight); };
    ShowsUnderCaption shows;
    newcomer.whileReading = [&](const Spotlight& spotlight) { shows.watch(spotlight); };
    newcomer.whileTracing = [](const Node& hand) {
        EXPECT_TRUE(isOnScreen(drawnBox(hand))) << "the hint hand reaches off the screen: " << where(drawnBox(hand));
    };
    // A lost puzzle shows its solution.
    newcomer.blunders = [](const PlayDescriptor& game) {
        return game.startMode == StartMode::Level && game.targetId < 15;
    };
    // On the very first visit, the free gift takes the place of the map's first caption.
    newcomer.playUntil([] { return GlobalSchedule::isSuccessGits; });
    player.restart();
    newcomer.playUntil(tutorialIsOver, ActsForTheTutorial);

    EXPECT_EQ(GlobalSchedule::highestLevelPassed(), LastGuidedLevel);
    EXPECT_EQ(storedSteps(), (Steps{18, 13, 2}));
    expectMoneyAgrees();
    const auto captions = Dictionary::load(player.machine.assetFolder / texts::Captions);
    for (const auto& [key, wording] : captions.entries()) EXPECT_TRUE(captionsSeen.contains(key)) << wording;
}

INSTANTIATE_TEST_SUITE_P(, EveryCaption, everyShape(), nameOf);

TEST_F(Tutorial, ReachesItsEndThoughTheGameIsQuitAtEveryStoredStep) {
    const auto progress = [] { return std::pair(storedSteps(), GlobalSchedule::highestLevelPassed()); };
    while (!tutorialIsOver()) {
        const auto before = progress();
        SCOPED_TRACE(testing::PrintToString(before));
        ASSERT_LE(before.second, LastGuidedLevel);
        newcomer.playUntil([&] { return tutorialIsOver() || progress() != before; });
        player.restart();
    }
}

/// Some steps give or take something and store nothing.
TEST_F(Tutorial, ReachesItsEndThoughTheGameIsQuitOnceAtEveryCaption) {
    std::set<std::tuple<Steps, int, int, int>> quitAt;
    const auto showsSomethingNew = [&] {
        const Spotlight* spotlight = litSpotlight();
        if (!spotlight || spotlight->holes().empty()) return false;
        const Point hole = spotlight->holes().front().origin();
        return quitAt.emplace(storedSteps(), spotlight->caption(), hole.x, hole.y).second;
    };
    while (!tutorialIsOver()) {
        SCOPED_TRACE(testing::PrintToString(storedSteps()));
        ASSERT_LE(GlobalSchedule::highestLevelPassed(), LastGuidedLevel);
        newcomer.playUntil([&] { return tutorialIsOver() || showsSomethingNew(); });
        player.restart();
    }
    expectMoneyAgrees();
}

TEST_F(Tutorial, StrayTouchesAndTheBackKeyNeverDerailIt) {
    std::mt19937 chance;
    const auto upTo = [&](double most) { return std::uniform_real_distribution(0.0, most)(chance); };
    const auto anywhere = [&] { return Point(upTo(screen.right), upTo(screen.top)); };
    const auto isGuided = [] { return litSpotlight() != nullptr; };
    for (int rounds = 0; !tutorialIsOver(); ++rounds) {
        ASSERT_LT(rounds, 1000) << "going round in circles";
        SCOPED_TRACE(testing::PrintToString(storedSteps()));
        ASSERT_LE(GlobalSchedule::highestLevelPassed(), LastGuidedLevel);
        newcomer.playUntil([&] { return tutorialIsOver() || isGuided(); });
        for (int touches = 0; touches < 20 && isGuided(); ++touches) {
            if (upTo(50) < 1) player.engine().keyPressed(Key::Back);
            touches % 2 ? player.tap(anywhere(), Seconds(upTo(0.2))) : player.drag({anywhere(), anywhere()});
        }
        newcomer.act();
    }
    expectMoneyAgrees();
}

}  // namespace
