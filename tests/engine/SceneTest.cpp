/*
 * Checks how scenes are replaced, ordered, placed and drawn, using the Stage fixture. Scene
 * changes and touches are followed through the log, while geometry is judged from the quads that
 * the director renders, without painting a pixel. Replacing a scene takes effect between frames,
 * so tests let the engine update before they look at the result.
 */
#include <numbers>

#include "engine/Label.h"
#include "engine/RenderTexture.h"
#include "engine/Stage.h"

namespace engine {
namespace {

using Scenes = Stage;

// Logs what a scene tells its layers and every touch or back key that reaches it. It holds the log
// by reference, so the log must outlive it.
class Witness : public Layer {
public:
    Witness(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {
        listenForTouches(0, Swallow::Yes);
    }

private:
    void onEnter() override { log_.push_back(name_ + " enters"); }
    void onEnterTransitionDidFinish() override { log_.push_back(name_ + " has appeared"); }
    void onExit() override { log_.push_back(name_ + " leaves"); }
    void keyBackClicked() override { log_.push_back(name_ + " back"); }
    // Returning true claims the touch.
    bool ccTouchBegan(Point) override { return log_.push_back(name_ + " touched"), true; }

    std::vector<std::string>& log_;
    std::string name_;
};

TEST_F(Scenes, AFadeTakesNoInputAndChangesTheSceneInTheDark) {
    scene->add(make<Witness>(log, "old"));
    log.clear();
    director().replaceScene(sceneOf<Witness>(log, "new"), 1s);
    // Tries a tap and the back key every tenth of a second, and none may reach either scene.
    // Halfway, at 0.5 s, the topmost quad is opaque black, which hides the change.
    for (int tenth = 0; tenth < 10; ++tenth) {
        tap({1, 1});
        engine.keyPressed(Key::Back);
        if (tenth == 5) {
            EXPECT_EQ(quads().back().colour, black());
        }
        wait(0.1s);
    }
    wait(10ms);
    tap({1, 1});
    engine.keyPressed(Key::Back);
    EXPECT_THAT(log, ElementsAre("old leaves", "new enters", "new has appeared", "new touched", "new back"));
    // Ends the scene while the log that its Witness writes to still exists.
    director().end();
}

TEST_F(Scenes, AreReplacedBetweenFramesAndThenFreed) {
    const std::weak_ptr<Node> node = scene->add(make<Node>());
    // The replacement asked for by the first call must wait for the end of the frame, so the node
    // is still on stage in the second call and the sequence goes on.
    node.lock()->run(sequence(call([] { director().replaceScene(std::make_shared<Scene>()); }),
                              call([&] { EXPECT_TRUE(node.lock()->isOnStage()); }), call(note("went on"))));
    // Gives up the fixture's own hold on the old scene, which would otherwise keep the node alive.
    scene = nullptr;
    wait(10ms);
    EXPECT_THAT(log, ElementsAre("went on"));
    EXPECT_TRUE(node.expired());
}

TEST_F(Scenes, AreDrawnByZWithTiesInTheOrderOfAdding) {
    const auto parent = scene->add(make<ColourLayer>(Colour{2}));
    // The red value names each layer in the result. The parent, 2, comes after its child with z =
    // -1 and before the others, and 3 and 4 share z = 0.
    for (const auto& [red, z] : {std::pair(5, 7), {3, 0}, {1, -1}, {4, 0}}) {
        parent->add(make<ColourLayer>(Colour{static_cast<std::uint8_t>(red)}).z(z));
    }
    std::vector<int> order;
    for (const Quad& quad : quads()) order.push_back(quad.colour.red);
    EXPECT_THAT(order, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(Scenes, WhatAPostedTaskStartsIsNotAgedByTheSleepThatItEnded) {
    post([this] { scene->after(1s, note("due")); });
    // The 40 seconds passed before the task ran, so its timer counts from now and is due in one
    // second, not at once.
    engine.update(40s);
    wait(0.9s);
    EXPECT_THAT(log, ElementsAre());
    wait(0.2s);
    EXPECT_THAT(log, ElementsAre("due"));
}

TEST_F(Scenes, AChildFollowsItsParentsAnchorScaleAndTurn) {
    const auto parent =
        scene->add(make<Node>().size({100, 40}).anchor(anchor::Right).at(300, 300).scale(2).rotation(90));
    // The child lies 100 to the left of the parent's anchor, doubled to 200. A quarter turn
    // clockwise points left upwards, hence (300, 500).
    parent->add(make<ColourLayer>(White).size({10, 20}).anchor(anchor::Centre).at(0, 20));
    const Quad quad = quads().at(0);
    EXPECT_NEAR(quad.centre.x, 300, 0.001);
    EXPECT_NEAR(quad.centre.y, 500, 0.001);
    EXPECT_EQ(quad.size, Size(20, 40));
    EXPECT_EQ(quad.rotation, 90);
}

TEST_F(Scenes, OverlappingStampsEraseExactlyWhatTheyCover) {
    const auto sheet = scene->add(make<RenderTexture>(Size(100, 100)));
    sheet->clear(black(128));
    sheet->erase({10, 10, 40, 40});
    sheet->erase({30, 30, 90, 40});
    double area = 0;
    for (const Quad& quad : quads()) area += quad.size.width * quad.size.height;
    // The stamps share a square of 20 by 20, which is added back because it was taken off twice.
    // Quads that overlapped each other would make the sum too large.
    EXPECT_EQ(area, 100 * 100 - 40 * 40 - 70 * 40 + 20 * 20);
}

TEST_F(Scenes, ARoundedStampLeavesItsCornersOutsideTheArc) {
    const auto sheet = scene->add(make<RenderTexture>(Size(100, 100)));
    sheet->clear(black(128));
    sheet->erase({10, 10, 40, 40});
    sheet->erase({40, 20, 40, 20}, 10);  // its left corners lie in the first hole, which stays clear
    double area = 0;
    for (const Quad& quad : quads()) area += quad.size.width * quad.size.height;
    const double outsideArcs = 4 * (10 * 10 - std::numbers::pi * 10 * 10 / 4);
    // The second stamp adds 30 by 20 to the first hole. Two of its four corners lie outside that
    // hole and stay covered, about 43 in all.
    EXPECT_NEAR(area, 100 * 100 - 40 * 40 - 30 * 20 + outsideArcs / 2, 2);
    EXPECT_TRUE(sheet->covers({79.5, 20.5}));
    // Lies about 8.5 from the centre of the arc at (70, 30), within the radius of 10, and so was
    // erased.
    EXPECT_FALSE(sheet->covers({76, 24}));
    EXPECT_FALSE(sheet->covers({40.5, 20.5}));
}

TEST_F(Scenes, ALabelWrapsBetweenWords) {
    constexpr auto Font = "data/font/fonts2.fnt";
    const Size twoWords = label("water water", Font)->contentSize();
    // The width fits two words but not three, so five words take three lines and the forced break
    // adds a fourth.
    const Size wrapped = label("water water water water water\nend", Font).wrap(twoWords.width + 5)->contentSize();
    EXPECT_EQ(wrapped, Size(twoWords.width, 4 * twoWords.height));
}

}  // namespace
}  // namespace engine
