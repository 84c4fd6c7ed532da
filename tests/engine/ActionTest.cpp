/*
 * Runs actions and timers on nodes under the simulated clock of Stage and checks what they did and
 * when. Callbacks made by note() write to the shared log, whose order is the order in which they
 * ran. Most tests advance time with wait(), in steps of 10 ms, while one passes a single long
 * frame to engine.update().
 */
#include "engine/Stage.h"

namespace engine {
namespace {

using Actions = Stage;

TEST_F(Actions, WaitForTheStageAndEndWithIt) {
    const Ref<Node> group = make<Node>();
    const auto node = group->add(make<Node>());
    node->run(sequence(moveTo(1s, {100, 0}), call(note("arrived"))));
    node->every(0.2s, note("tick"));
    wait(5s);
    EXPECT_THAT(log, ElementsAre());

    scene->add(group);
    wait(0.5s);
    // Half a second has brought two ticks and half the way. Leaving the stage ends both action and
    // timer, so coming back resumes neither.
    group->removeFromParent();
    scene->add(group);
    wait(5s);
    EXPECT_THAT(log, ElementsAre("tick", "tick"));
    EXPECT_NEAR(node->x(), 50, 0.01);
}

TEST_F(Actions, OneLongFrameKeepsEveryCallbackAndTheirOrder) {
    scene->add(make<Node>())->run(sequence(moveBy(0.3s, {1, 0}), call(note("b")), delay(0.4s), call(note("d"))));
    scene->add(make<Node>())->run(repeat(2, sequence(spawn(delay(0.1s), fadeOut(0.2s)), call(note("a")))));
    scene->add(make<Node>())->every(0.5s, note("c"));
    // In order of time: "a" at 0.2 s, "b" at 0.3, "a" at 0.4, "c" at 0.5, "d" at 0.7 and "c" at
    // 1.0. A spawn lasts as long as its longest part.
    engine.update(1.05s);
    EXPECT_THAT(log, ElementsAre("a", "b", "a", "c", "d", "c"));
}

TEST_F(Actions, ACallbackMayEndWhatCallsIt) {
    const std::function<void(Node&)> endings[] = {
        [](Node& node) { node.removeFromParent(); },
        [](Node& node) { node.parent()->removeFromParent(); },
        [](Node& node) { node.stopAllActions(); },
    };
    for (const auto& end : endings) {
        Node& node = *scene->add(make<Node>())->add(make<Node>());
        // The node is used once more after the ending, so it must outlive its own removal until
        // the callback returns.
        const auto endAndGoOn = [&] {
            end(node);
            node.setPosition({1, 1});
        };
        node.run(spawn(sequence(call(endAndGoOn), call(note("after"))), call(note("beside"))));
        node.run(call(note("other")));
        wait(1s);
    }
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(Actions, StoppingThemSparesTimersAndPausingHoldsBoth) {
    const auto node = scene->add(make<Node>());
    const Handle timer = node->every(1s, note("tick"));
    node->run(sequence(delay(0.5s), call(note("stopped"))));
    node->stopAllActions();
    // The pause takes hold within the sequence itself, so the call right after it waits for the
    // node to go on.
    node->run(sequence(call([&] { node->setPaused(true); }), call(note("resumed"))));
    wait(3s);
    EXPECT_THAT(log, ElementsAre());

    node->setPaused(false);
    wait(1.5s);
    timer.stop();
    wait(3s);
    EXPECT_THAT(log, ElementsAre("resumed", "tick"));
}

TEST_F(Actions, EasesBendTheWayAndEndExactly) {
    const struct {
        Action (*ease)(Action);
        double atOneFifth;
    } cases[] = {
        {easeSineOut, 30.9}, {easeBackIn, -4.6}, {easeBackOut, 70.6}, {easeBackInOut, -9.3}, {easeElasticOut, 112.5}};
    // Values below 0 or above 100 are the ease swinging past its start or its goal. The end is
    // compared exactly, so no rounding may remain there.
    for (const auto& [ease, atOneFifth] : cases) {
        const auto node = scene->add(make<Node>());
        node->run(ease(moveTo(1s, {100, 0})));
        wait(0.2s);
        EXPECT_NEAR(node->x(), atOneFifth, 0.1);
        wait(0.8s);
        EXPECT_EQ(node->x(), 100);
    }
}

TEST_F(Actions, TheEngineRestsAndDrawsNothingWhileNothingChanges) {
    const auto layer = scene->add(make<ColourLayer>(White));
    layer->run(sequence(delay(2s), fadeOut(1s)));
    EXPECT_TRUE(engine.draw());
    wait(0.5s);
    EXPECT_FALSE(engine.draw());
    // Of the two seconds of delay 1.5 are left, and until then nothing can change. Once the fade
    // runs, each frame matters and the idle time is zero.
    EXPECT_NEAR(engine.idleTime().count(), 1.5, 0.001);
    wait(1.6s);
    EXPECT_EQ(engine.idleTime(), 0s);
    EXPECT_TRUE(engine.draw());
}

}  // namespace
}  // namespace engine
