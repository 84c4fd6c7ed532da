#include <fmt/format.h>

#include <map>
#include <numbers>
#include <random>
#include <set>
#include <sstream>

#include "engine/Dictionary.h"
#include "flow/tutorial/Captions.h"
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

// What the pointing keeps to, as the spotlight has it.
constexpr double ArrowBob = Spotlight::ArrowBob;
constexpr double ArrowOverlap = Spotlight::ArrowOverlap;
constexpr double EdgeGap = Spotlight::EdgeGap;
constexpr double FrameWidth = Spotlight::FrameWidth;
constexpr double CardSize = Spotlight::CardSize;
constexpr double BubbleRim = Spotlight::TailInBubble;
constexpr auto Arrow = "arrow.png";
constexpr auto TopBarPicture = "data_img_bar_01.png";
constexpr auto BottomBarPicture = "data_img_bar_02.png";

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

/// How much of a node shows: its own opacity, faded by that of each node above it that fades its children.
double seenOpacity(const Node& node) {
    double seen = node.opacity() / double(Opaque);
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->fadesChildren()) seen *= above->opacity() / double(Opaque);
    }
    return seen;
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

bool liesWithin(const Rect& box, const Rect& outer) {
    return outer.contains(box.origin()) && outer.contains(box.point(1, 1));
}

/// The big pictures of the layer that the spotlight lies on, which hide what lies behind them.
std::vector<Rect> panelsOf(const Spotlight& spotlight) {
    std::vector<Rect> panels;
    for (const Sprite* picture : findAll<Sprite>()) {
        const Rect box = inSpotlight(spotlight, picture->worldBox());
        if (picture->isWithin(*spotlight.parent()) && !picture->isWithin(spotlight) &&
            box.width >= screen.size.width / 2 && box.height >= screen.size.height / 4) {
            panels.push_back(box);
        }
    }
    return panels;
}

/// Something of the screen that the player reads or taps, in the spotlight's coordinates.
struct Figure {
    std::string what;
    Rect box;
    const Node* node;
};

/// The buttons and the words of the whole screen that show, but for the caption's own.
std::vector<Figure> figuresOnScreen(const Spotlight& spotlight) {
    const Rect whole({screen.left, screen.bottom}, screen.size);
    std::vector<Figure> figures;
    const auto add = [&](const Node& node, std::string what) {
        if (node.isWithin(spotlight) || seenOpacity(node) == 0) return;
        if (const Rect seen = seenBox(node).intersection(whole); !seen.empty()) {
            figures.push_back({std::move(what), inSpotlight(spotlight, seen), &node});
        }
    };
    for (const Label* word : findAll<Label>()) {
        if (!word->text().empty()) add(*word, "\"" + word->text() + "\"");
    }
    for (const MenuItem* button : findAll<MenuItem>()) add(*button, "the button " + std::string(button->picture()));
    // A dialog's panels hide what lies behind them, to within a point as they hide the bars.
    const Node* owner = spotlight.parent();
    const std::vector<Rect> panels = panelsOf(spotlight);
    std::erase_if(figures, [&](const Figure& figure) {
        return !figure.node->isWithin(*owner) &&
               std::ranges::any_of(panels, [&](const Rect& panel) { return liesWithin(figure.box, panel.grown(1)); });
    });
    return figures;
}

/// Where the step points: its target, or else its first hole.
Rect aimOf(const Spotlight& spotlight) {
    const auto target = spotlight.target();
    return target ? spotlight.holeOver(*target) : spotlight.holes().front();
}

/// Whether a figure belongs to what the step points at, or holds it as a card holds its buttons.
bool isOfTarget(const Figure& figure, const Spotlight& spotlight) {
    const auto target = spotlight.target();
    if (target && (figure.node == target.get() || figure.node->isWithin(*target))) return true;
    const Rect aim = aimOf(spotlight);
    return liesWithin(figure.box, aim.grown(2)) || liesWithin(aim, figure.box.grown(1));
}

bool isButton(const Figure& figure) {
    return dynamic_cast<const MenuItem*>(figure.node) != nullptr;
}

/// Whether a box is big beside the hint, as a card or a panel is.
bool isBig(const Rect& box, Size hint) {
    return box.width >= 2 * hint.width && box.height >= 2 * hint.height;
}

/// The pictures of the bars that show, in the spotlight's coordinates.
std::vector<Rect> barsOnScreen(const Spotlight& spotlight) {
    const std::vector<Rect> panels = panelsOf(spotlight);
    std::vector<Rect> bars;
    for (const auto picture : {TopBarPicture, BottomBarPicture}) {
        for (const Sprite* bar : picturesOf(picture)) {
            const Rect box = inSpotlight(spotlight, bar->worldBox());
            const bool hidden =
                !bar->isWithin(*spotlight.parent()) &&
                std::ranges::any_of(panels, [&](const Rect& panel) { return liesWithin(box, panel.grown(1)); });
            if (!hidden) bars.push_back(box);
        }
    }
    return bars;
}

/// Whether a box is a row beside the hint: as wide as two, and as high as one.
bool isRow(const Rect& box, Size hint) {
    return box.width >= 2 * hint.width && box.height >= hint.height;
}

/// The frames whose edges a tap-to-continue hint must not lie on: of the panels of dialogs, of the cards that are
/// buttons, and of every row that shows, on the screen or in a dialog.
std::vector<Rect> framesOnScreen(const Spotlight& spotlight, Size hint) {
    std::vector<Rect> frames;
    const BaseDialog* dialog = find<BaseDialog>();
    const Node* owner = spotlight.parent();
    const std::vector<Rect> panels = panelsOf(spotlight);
    for (const Sprite* picture : findAll<Sprite>()) {
        if (picture->isWithin(spotlight) || seenOpacity(*picture) == 0) continue;
        const Rect box = inSpotlight(spotlight, seenBox(*picture));
        if (box.empty()) continue;
        const bool isPanel = (dynamic_cast<const MenuItem*>(picture) || (dialog && picture->isWithin(*dialog)));
        const bool hidden = !picture->isWithin(*owner) &&
                            std::ranges::any_of(panels, [&](const Rect& panel) { return liesWithin(box, panel); });
        if ((isPanel && isBig(box, hint)) || (!hidden && isRow(box, hint))) frames.push_back(box);
    }
    return frames;
}

bool liesAcrossEdge(const Rect& box, const Rect& frame) {
    const Rect inside = frame.grown(-FrameWidth * screen.artScale);
    return box.overlaps(frame) && !(inside.contains(box.origin()) && inside.contains(box.point(1, 1)));
}

/// The arrows of the step, each with all the room that its bob sweeps, as seen while the caption was read.
class ArrowSweeps {
public:
    void watch(const Spotlight& spotlight) {
        if (spotlight.bubble().get() != bubble_) sweeps_.clear(), bubble_ = spotlight.bubble().get();
        for (const Sprite* arrow : arrowsOf(spotlight)) {
            const Rect box = inSpotlight(spotlight, drawnBox(*arrow));
            auto [sweep, isNew] = sweeps_.try_emplace(arrow, box);
            if (isNew) continue;
            const Point low(std::min(sweep->second.x, box.x), std::min(sweep->second.y, box.y));
            const Point high(std::max(sweep->second.right(), box.right()), std::max(sweep->second.top(), box.top()));
            sweep->second = {low, Size(high.x - low.x, high.y - low.y)};
        }
    }

    /// All the room that an arrow sweeps, or if it wasn't watched, as much as its bob could.
    Rect sweep(const Sprite& arrow, const Spotlight& spotlight) const {
        if (const auto seen = sweeps_.find(&arrow); seen != sweeps_.end()) return seen->second;
        const Rect box = inSpotlight(spotlight, drawnBox(arrow));
        return {box.x, box.y - ArrowBob, box.width, box.height + 2 * ArrowBob};
    }

    static std::vector<const Sprite*> arrowsOf(const Spotlight& spotlight) {
        std::vector<const Sprite*> arrows;
        for (const auto& child : spotlight.children()) {
            const auto* arrow = dynamic_cast<const Sprite*>(child.get());
            if (arrow && arrow->picture() == Arrow && arrow->isShown()) arrows.push_back(arrow);
        }
        return arrows;
    }

private:
    const Sprite* bubble_ = nullptr;
    std::map<const Sprite*, Rect> sweeps_;
};

ArrowSweeps arrowSweeps;

/// The parts of the rule that a caption may be excused from where its screen leaves no room to meet them.
enum class Part {
    ArrowBetween,  ///< from the bubble's rim to the target's edge
    ArrowClear,    ///< of buttons, words and holes
    BubbleClear,   ///< of words and bars
    Placement,     ///< across the screen, as the script places it
    HintClear,     ///< of buttons, words, bars and frames
};

/// A caption that can't meet a part of the rule on these shapes of screen (all if none are named), and why. What a
/// caption speaks of, its target and its arrow are never excused.
struct Excuse {
    int caption;
    Part part;
    std::string_view shapes;
    std::string_view why;
};

/// A caption drawn as a picture has no number.
constexpr int Pictured = 0;

constexpr std::string_view CrowdedStart =
    "below the level-start dialog's Start lie the level map's markers, and on the phone its bottom bar; above it stand "
    "the game's values";
constexpr std::string_view CrowdedCities =
    "the city card's buttons and figures stand nearer to the target than an arrow is long";
constexpr std::string_view GaugesStacked =
    "the two gauges stand one above the other over the levy's gold, so an arrow to either crosses a figure";
constexpr std::string_view TallLockedCard =
    "on the tall screen the locked card below is a little under two arrows high, so the arrow that leaves the card "
    "for it lies on a button";
constexpr std::string_view ShortOfTheBar =
    "on the guard screen the arrow down to the bottom bar's button stops at the bar's top edge, short of the button";
constexpr std::string_view CrowdedGuards =
    "the dismissal message stands over the guards' cards, whose words and buttons lie all round its OK";
constexpr std::string_view CrowdedReroll =
    "on the tall screen the re-roll dialog's middle, between the last skill and the price, is lower than the price's "
    "bubble and its arrow, so the bubble lies on that skill's words";

// clang-format off
constexpr auto TheExcused = std::to_array<Excuse>({
    {Pictured, Part::ArrowClear, "", CrowdedCities},
    {Pictured, Part::BubbleClear, "phone", CrowdedCities},
    {caption::Cooldown, Part::ArrowClear, "tall", TallLockedCard},
    {caption::WinningGoodwill, Part::ArrowClear, "", GaugesStacked},
    {caption::StationYourGuard, Part::ArrowBetween, "", ShortOfTheBar},
    {caption::SecondCity, Part::ArrowClear, "tall", TallLockedCard},
    {caption::RerollPrice, Part::BubbleClear, "tall", CrowdedReroll},
    {alertDialog::DismissalCaption, Part::ArrowClear, "tall", CrowdedGuards},
    {alertDialog::DismissalCaption, Part::BubbleClear, "phone tablet", CrowdedGuards},
    {caption::TapStart, Part::ArrowClear, "tall", CrowdedStart},
    {caption::TapStart, Part::BubbleClear, "phone", CrowdedStart},
});
// clang-format on

/// Keeps count of the excuses that a shape of screen needed: one that it didn't need is out of date.
class Excuses {
public:
    void beginShape(std::string_view shape) { shape_ = shape, used_.clear(); }

    /// Whether the caption is excused from the part, which it fails to meet.
    bool excuse(const Spotlight& spotlight, Part part) {
        for (const Excuse& excuse : TheExcused) {
            if (excuse.caption == spotlight.caption() && excuse.part == part && holdsHere(excuse)) {
                used_.insert(&excuse);
                return true;
            }
        }
        return false;
    }

    void expectAllNeeded() const {
        for (const Excuse& excuse : TheExcused) {
            EXPECT_TRUE(!holdsHere(excuse) || used_.contains(&excuse))
                << "caption " << excuse.caption << " needs no excuse from part " << static_cast<int>(excuse.part);
        }
    }

private:
    bool holdsHere(const Excuse& excuse) const {
        return excuse.shapes.empty() || excuse.shapes.find(shape_) != std::string_view::npos;
    }

    std::string_view shape_;
    std::set<const Excuse*> used_;
};

Excuses excuses;

/// What a check of one part of the rule finds wrong with a step: reported when it ends, unless the caption is excused.
class Findings {
public:
    Findings(const Spotlight& spotlight, Part part) : spotlight_(spotlight), part_(part) {}
    Findings(const Findings&) = delete;
    Findings& operator=(const Findings&) = delete;
    ~Findings() {
        if (faults_.empty() || excuses.excuse(spotlight_, part_)) return;
        for (const std::string& fault : faults_) ADD_FAILURE() << fault;
    }

    /// Notes the fault, told by `parts`, unless what should hold holds.
    void expect(bool holds, const auto&... parts) {
        if (holds) return;
        std::ostringstream fault;
        (fault << ... << parts);
        faults_.push_back(fault.str());
    }

private:
    const Spotlight& spotlight_;
    Part part_;
    std::vector<std::string> faults_;
};

/// The hole lets the whole target be seen, and neither the bubble nor the hint covers the target or a word of the
/// panel that it stands in.
void expectTargetInView(const Spotlight& spotlight) {
    const auto target = spotlight.target();
    const auto spokenOf = spotlight.panel();
    const Node* panel = spokenOf ? spokenOf.get() : spotlight.parent();
    std::vector<std::pair<Rect, Part>> covers;
    if (spotlight.bubble()) covers.emplace_back(spotlight.bubble()->box(), Part::BubbleClear);
    for (const auto* hint : picturesOf(TapHint)) covers.emplace_back(spotlight.holeOver(*hint), Part::HintClear);
    if (target) {
        const Rect box = spotlight.holeOver(*target).grown(-1);
        for (const Point point :
             {box.centre(), box.point(0, 0.5), box.point(1, 0.5), box.point(0.5, 0), box.point(0.5, 1)}) {
            EXPECT_FALSE(spotlight.darkens(point))
                << "the darkness lies on the target at " << point.x << ", " << point.y;
        }
        for (const auto& [cover, part] : covers) {
            EXPECT_FALSE(cover.overlaps(box)) << "the target lies under the caption";
        }
    }
    for (const auto& [cover, part] : covers) {
        Findings findings(spotlight, part);
        for (const Word& word : wordsWithin(*panel, spotlight)) {
            findings.expect(!cover.overlaps(word.box), "\"", word.text, "\" ", where(word.box), " lies under ",
                            where(cover));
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
        const double roundest = std::min(box.width, box.height) / 2 / Corners::RadiusPerDiagonalInset;
        EXPECT_NEAR(lit.value_or(INFINITY), std::min(drawn.value_or(INFINITY), roundest), tolerance)
            << "at the corner " << where({corner, {}}) << " of " << where(box)
            << ", the hole begins so far along the diagonal, and the target's picture so far";
    }
}

/// The arrows stay on the screen over the whole of their bob.
void expectArrowsOnScreen(const Spotlight& spotlight) {
    for (const Sprite* arrow : ArrowSweeps::arrowsOf(spotlight)) {
        const Rect reach = spotlight.worldTransform().apply(arrowSweeps.sweep(*arrow, spotlight));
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

/// How far in from the sides of the target that it points at an arrow's middle stands: by half its breadth, so that the
/// whole arrow stands over the target, or over the middle of a target narrower than the arrow.
double arrowInset(double breadth, double span) {
    return std::min(breadth, span) / 2;
}

/// Each arrow stands between the bubble and a hole, its tip at the hole's edge at the top of its bob, and over its
/// whole bob it lies on no button, word or hole of the screen but its target's, nor on what the caption speaks of.
void expectArrowsPointTruly(const Spotlight& spotlight, const std::vector<Figure>& figures) {
    const auto arrows = ArrowSweeps::arrowsOf(spotlight);
    EXPECT_FALSE(spotlight.pointsWithArrow() && arrows.empty()) << "the arrow is left out";
    if (!spotlight.bubble()) return;
    const Rect bubble = spotlight.bubble()->box();
    for (const Sprite* arrow : arrows) {
        const Rect sweep = arrowSweeps.sweep(*arrow, spotlight);
        // The arrow's picture points left; turned, it points up, down or right.
        const double turn = arrow->rotation() * std::numbers::pi / 180;
        const Point way(-std::round(std::cos(turn)), std::round(std::sin(turn)));
        const bool upright = way.x == 0;
        // Along the way that it points: where its tail, its tip and its middle across stand.
        const auto along = [&](const Rect& box, bool far) {
            const double low = upright ? box.y : box.x, high = upright ? box.top() : box.right();
            return (way.x + way.y > 0) == far ? high : low;
        };
        const double tail = along(sweep, false), tip = along(sweep, true);
        const double across = upright ? sweep.centre().x : sweep.centre().y;
        const auto spans = [&](const Rect& box, double at) {
            return upright ? at >= box.x && at <= box.right() : at >= box.y && at <= box.top();
        };
        const auto aimed = std::ranges::find_if(spotlight.holes(), [&](const Rect& hole) {
            return spans(hole, across) && (along(hole, false) - tail) * (way.x + way.y) >= 0;
        });
        {
            Findings between(spotlight, Part::ArrowBetween);
            const Rect rim = bubble.grown(1);
            between.expect(spans(rim, across) &&
                               (upright ? tail >= rim.y && tail <= rim.top() : tail >= rim.x && tail <= rim.right()),
                           "the arrow ", where(sweep), " stands apart from its bubble ", where(bubble));
            between.expect(aimed != spotlight.holes().end(), "the arrow ", where(sweep), " points at no hole");
            if (aimed != spotlight.holes().end()) {
                const double low = upright ? aimed->x : aimed->y, high = upright ? aimed->right() : aimed->top();
                const double inset = arrowInset(upright ? sweep.width : sweep.height, high - low);
                between.expect(across >= low + inset - 1 && across <= high - inset + 1, "the arrow ", where(sweep),
                               " stands over the edge of its target ", where(*aimed));
            }
            const double edge = aimed == spotlight.holes().end() ? tip : along(*aimed, false);
            between.expect(std::abs(tip - edge) <= ArrowOverlap + 1, "the arrow's tip ", tip,
                           " stops short of its target's edge ", edge, ", or reaches into it");
        }
        for (const Rect& named : spotlight.named()) {
            EXPECT_FALSE(sweep.overlaps(named))
                << "the arrow " << where(sweep) << " lies on " << where(named) << ", of which the caption speaks";
        }
        Findings clear(spotlight, Part::ArrowClear);
        for (const Label* words : findAll<Label>()) {
            if (!words->isWithin(*spotlight.bubble())) continue;
            clear.expect(!sweep.overlaps(inSpotlight(spotlight, words->worldBox())), "the arrow ", where(sweep),
                         " lies on its own caption's words");
        }
        // What lies on the bubble lies on nothing else.
        Rect seen = sweep;
        if (seen.overlaps(bubble)) {
            if (way.y > 0) seen.y = std::max(seen.y, bubble.top()), seen.height = sweep.top() - seen.y;
            if (way.y < 0) seen.height = std::min(sweep.top(), bubble.y) - seen.y;
            if (way.x > 0) seen.x = std::max(seen.x, bubble.right()), seen.width = sweep.right() - seen.x;
            if (way.x < 0) seen.width = std::min(sweep.right(), bubble.x) - seen.x;
        }
        // A card that is a button is no button to point at: the arrow may cross it, but not its words and buttons.
        const double length = upright ? sweep.height : sweep.width;
        const auto isCard = [&](const Figure& figure) {
            return isButton(figure) && std::min(figure.box.width, figure.box.height) >= CardSize * length;
        };
        for (const Figure& figure : figures) {
            if (isOfTarget(figure, spotlight) || isCard(figure)) continue;
            clear.expect(!seen.overlaps(figure.box), "the arrow ", where(seen), " lies on ", figure.what, " ",
                         where(figure.box));
        }
        for (const Rect& hole : spotlight.holes()) {
            if (aimed != spotlight.holes().end() && &hole == &*aimed) continue;
            clear.expect(!seen.overlaps(hole), "the arrow ", where(seen), " crosses the hole ", where(hole));
        }
    }
}

/// The bubble lies on no word of the screen, on neither bar, nor on what the caption speaks of; and it stands where
/// the script places it across the screen unless it would cover something there.
void expectBubbleLiesClear(const Spotlight& spotlight, std::vector<Figure> words) {
    if (!spotlight.bubble()) return;
    std::erase_if(words, isButton);
    const Rect bubble = spotlight.bubble()->box();
    const std::vector<Rect> bars = barsOnScreen(spotlight);
    // What the screen keeps in view beside its words: a gauge, the fires' marks.
    const std::vector<Rect> kept = spotlight.parent() ? spotlight.keptInView(*spotlight.parent()) : std::vector<Rect>();
    const auto covers = [&](const Rect& box) {
        const auto isUnder = [&](const Rect& other) { return box.overlaps(other); };
        return !isOnScreen(spotlight.worldTransform().apply(box)) || std::ranges::any_of(spotlight.holes(), isUnder) ||
               std::ranges::any_of(spotlight.named(), isUnder) || std::ranges::any_of(bars, isUnder) ||
               std::ranges::any_of(words, isUnder, &Figure::box) || std::ranges::any_of(kept, isUnder);
    };
    for (const Rect& named : spotlight.named()) {
        EXPECT_FALSE(bubble.overlaps(named))
            << "the bubble " << where(bubble) << " lies on " << where(named) << ", of which the caption speaks";
    }
    {
        Findings clear(spotlight, Part::BubbleClear);
        for (const Figure& word : words) {
            clear.expect(!bubble.overlaps(word.box), "the bubble ", where(bubble), " lies on ", word.what, " ",
                         where(word.box));
        }
        for (const Rect& bar : bars)
            clear.expect(!bubble.overlaps(bar), "the bubble ", where(bubble), " lies on a bar");
    }
    const double edges = EdgeGap + bubble.width / 2;
    const Rect aim = aimOf(spotlight);
    const std::map<Placement, double> middles{
        {Placement::LeftEdge, screen.left + edges},
        {Placement::AtHole, std::clamp(aim.centre().x, screen.left + edges, screen.right - edges)},
        {Placement::RightEdge, screen.right - edges},
        {Placement::Centre, screen.centre.x}};
    Rect wanted = bubble;
    wanted.x = middles.at(spotlight.placement()) - bubble.width / 2;
    // An arrow stands on the bubble only as far in as its half width and the rim, and over its target as far in as
    // its half width.
    const auto arrows = ArrowSweeps::arrowsOf(spotlight);
    const double breadth = arrows.empty() ? 0 : arrowSweeps.sweep(*arrows.front(), spotlight).width;
    const double inset = breadth / 2 + BubbleRim, inAim = arrowInset(breadth, aim.width);
    const bool reachesAim = wanted.right() - inset >= aim.x + inAim && wanted.x + inset <= aim.right() - inAim;
    if (std::abs(wanted.x - bubble.x) > 1) {
        // The bubble may also move for its arrow, which couldn't stand on it there, or would lie on something.
        bool arrowMoved = false;
        if (!arrows.empty() && std::abs(std::sin(arrows.front()->rotation() * std::numbers::pi / 180)) < 0.5) {
            arrowMoved = true;  // It stands beside the hole, where the arrow points across.
        } else if (!arrows.empty()) {
            const Rect sweep = arrowSweeps.sweep(*arrows.front(), spotlight);
            Rect there = sweep;
            there.x = std::clamp(aim.centre().x, wanted.x, wanted.right()) - sweep.width / 2;
            arrowMoved = sweep.centre().x < wanted.x || sweep.centre().x > wanted.right() ||
                         std::ranges::any_of(words, [&](const Figure& word) { return there.overlaps(word.box); }) ||
                         std::ranges::any_of(figuresOnScreen(spotlight), [&](const Figure& figure) {
                             return !isOfTarget(figure, spotlight) && there.overlaps(figure.box);
                         });
        }
        Findings(spotlight, Part::Placement)
            .expect(covers(wanted) || (spotlight.pointsWithArrow() && (!reachesAim || arrowMoved)), "the bubble ",
                    where(bubble), " left its place ", where(wanted), " for no reason");
    }
}

/// The tap-to-continue hint lies on no button or word of the screen, on nothing that the caption speaks of, and
/// across no edge of a dialog or a bar.
void expectHintLiesClear(const Spotlight& spotlight, const std::vector<Figure>& figures) {
    for (const Sprite* hint : picturesOf(TapHint)) {
        const Rect box = spotlight.holeOver(*hint);
        for (const Rect& named : spotlight.named()) {
            EXPECT_FALSE(box.overlaps(named))
                << "the hint " << where(box) << " lies on " << where(named) << ", of which the caption speaks";
        }
        Findings clear(spotlight, Part::HintClear);
        for (const Rect& bar : barsOnScreen(spotlight)) {
            clear.expect(!box.overlaps(bar), "the hint ", where(box), " lies on a bar");
        }
        for (const Figure& figure : figures) {
            if (isButton(figure) && isBig(figure.box, box.size())) continue;
            clear.expect(!box.overlaps(figure.box), "the hint ", where(box), " lies on ", figure.what, " ",
                         where(figure.box));
        }
        for (const Rect& frame : framesOnScreen(spotlight, box.size())) {
            clear.expect(!liesAcrossEdge(box, frame), "the hint ", where(box), " lies on the frame ", where(frame));
        }
    }
}

/// Every part of the step points truly and leaves in view what it must.
void expectWordsInView(const Spotlight& spotlight) {
    expectTargetInView(spotlight);
    const std::vector<Figure> figures = figuresOnScreen(spotlight);
    expectArrowsPointTruly(spotlight, figures);
    expectBubbleLiesClear(spotlight, figures);
    expectHintLiesClear(spotlight, figures);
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
        excuses.beginShape(GetParam().name);
    }
};

TEST_P(EveryCaption, LeadsFromTheFirstStartToItsEnd) {
    newcomer.onSpotlight = [this](const Spotlight& spotlight) { inspect(spotlight); };
    ShowsUnderCaption shows;
    newcomer.whileReading = [&](const Spotlight& spotlight) {
        shows.watch(spotlight);
        arrowSweeps.watch(spotlight);
    };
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
    excuses.expectAllNeeded();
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
