/*
 * Sends touches through the engine to listeners, buttons and a scrolling list, and checks who
 * receives them and what they set in motion. Listeners and buttons answer through the Stage log,
 * while the list is judged by its content offset. Gestures are made of touchBegan, touchMoved and
 * touchEnded in that order, with wait() between them where speed counts.
 */
#include "engine/Menu.h"
#include "engine/ScrollView.h"
#include "engine/Stage.h"

namespace engine {
namespace {

constexpr auto Up = "kaishi.png";
constexpr auto Down = "kaishi2.png";
constexpr Point Middle(360, 640);

// Claims each touch offered to it, after running the given callback.
class Listener : public Layer {
public:
    Listener(int priority, Swallow swallow, std::function<void()> onTouch) : onTouch_(std::move(onTouch)) {
        listenForTouches(priority, swallow);
    }

    bool ccTouchBegan(Point) override { return onTouch_(), true; }

private:
    std::function<void()> onTouch_;
};

using Touches = Stage;

// Lower priorities come first, and of two equal ones the later added. The swallowing listener ends
// the round, so the one with priority 5 hears nothing.
TEST_F(Touches, GoByPriorityAndStopAtTheFirstThatSwallows) {
    scene->add(make<Listener>(5, Swallow::No, note("never")));
    scene->add(make<Listener>(0, Swallow::Yes, note("swallows")));
    scene->add(make<Listener>(-9, Swallow::No, note("first")));
    scene->add(make<Listener>(0, Swallow::No, note("later of two")));
    tap(Middle);
    EXPECT_THAT(log, ElementsAre("first", "later of two", "swallows"));
}

TEST_F(Touches, AHandlerMayRemoveAndAddHandlers) {
    scene->add(make<Listener>(1, Swallow::No, note("removed")));
    scene->add(make<Listener>(0, Swallow::No, [this] {
        // Removes the listener that is being called along with one that is still to come. The new
        // one must not receive any part of the touch under way, just the next.
        scene->removeAllChildren();
        scene->add(make<Listener>(2, Swallow::No, note("added")));
    }));
    engine.touchBegan(Middle);
    wait(1s);
    engine.touchMoved(Middle);
    engine.touchEnded(Middle);
    EXPECT_THAT(log, ElementsAre());
    tap(Middle);
    EXPECT_THAT(log, ElementsAre("added"));
}

TEST_F(Touches, AButtonTakesNoneWhenPutOutOfUseBeforeOrDuringThem) {
    using Way = std::function<void(Menu&, MenuItem&)>;
    const Way ways[] = {
        [](Menu&, MenuItem& item) { item.setVisible(false); },
        [](Menu&, MenuItem& item) { item.setEnabled(false); },
        [](Menu&, MenuItem& item) { item.parent()->setVisible(false); },
        [](Menu&, MenuItem& item) { item.removeFromParent(); },
        [](Menu& menu, MenuItem&) { menu.setEnabled(false); },
        [](Menu& menu, MenuItem&) { menu.parent()->setVisible(false); },
        [](Menu& menu, MenuItem&) { menu.parent()->setDeaf(true); },
        [](Menu&, MenuItem& item) { item.parent()->setDeaf(true); },
        [](Menu& menu, MenuItem&) { menu.parent()->add(make<Node>())->setModal(true); },
    };
    for (const Way& putOutOfUse : ways) {
        SCOPED_TRACE(&putOutOfUse - ways);
        const auto menu = scene->add(make<Node>())->add(make<Menu>());
        // A plain node lies between menu and item, so that switching off the item's parent and the
        // menu are separate cases.
        const auto item = menu->add(make<Node>())->add(make<MenuItem>(Up, Down, note("tapped")).at(Middle));
        // Shows that the button works before it is put out of use. This tap is the single one
        // expected in the log.
        tap(Middle);
        engine.touchBegan(Middle);
        EXPECT_EQ(item->picture(), Down);
        putOutOfUse(*menu, *item);
        engine.touchEnded(Middle);
        tap(Middle);
        EXPECT_EQ(item->picture(), Up);
        // Empties the log as it reads it, so that the next way starts from nothing.
        EXPECT_THAT(std::exchange(log, {}), ElementsAre("tapped"));
        scene->removeAllChildren();
    }
}

class Scrolling : public Stage {
protected:
    /// Drags upwards in a tenth of a second.
    void flick(double distance, Seconds rest = 0s) {
        // Covers the distance in ten even steps of 10 ms. Holding the finger still for the rest
        // before letting go takes away the speed, and with it the glide.
        engine.touchBegan(Middle);
        for (int step = 1; step <= 10; ++step) {
            wait(10ms);
            engine.touchMoved(Middle + Point(0, distance * step / 10));
        }
        wait(rest);
        engine.touchEnded(Middle + Point(0, distance));
    }

    double offset() const { return list->contentOffset().y; }

    // A window 800 high onto content 4000 high, so the offset runs from -3200 at the top of the
    // content to 0 at its bottom.
    Ref<ScrollView> list = scene->add(make<ScrollView>(Axis::Vertical, Rect(0, 200, 720, 800), Size(720, 4000)));
};

TEST_F(Scrolling, FollowsTheFingerAndGlidesOnOnlyAfterAFlick) {
    list->scrollToTop();
    flick(100, 1s);
    wait(2s);
    // From -3200 the drag of 100 leads to -3100 and nothing follows. The quick flick goes on to
    // -3000 under the finger and then glides about 250 further.
    EXPECT_NEAR(offset(), -3100, 0.01);
    flick(100);
    wait(2s);
    EXPECT_NEAR(offset(), -2750, 60);
}

TEST_F(Scrolling, SpringsBackFromItsEnds) {
    flick(200, 1s);
    // The list starts at its end, so the drag stretches it by less than the finger moves. Let go,
    // it returns to exactly 0.
    EXPECT_THAT(offset(), testing::AllOf(testing::Gt(0), testing::Lt(200)));
    wait(1s);
    EXPECT_EQ(offset(), 0);

    list->scrollToTop(300);
    flick(-250);
    wait(2s);
    EXPECT_EQ(offset(), -3200);
}

TEST_F(Scrolling, DrawsOnlyWhatIsInView) {
    for (int row = 0; row < 40; ++row)
        list->container().add(make<ColourLayer>(White).size({720, 100}).at(0, row * 100));
    // Shows content from 1050 to 1850, which touches rows 10 to 18. The two at the edges are
    // partly hidden and still drawn, cut off by the clip.
    list->setContentOffset({0, -1050});
    EXPECT_EQ(quads().size(), 9);
    EXPECT_EQ(quads().front().clip, list->box());
}

}  // namespace
}  // namespace engine
