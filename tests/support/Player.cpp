/*
 * Drives the game by passing touches, keys and time to its engine. The engine, application and
 * host live in a run that launch() makes and quit() destroys, so launching comes before anything
 * that uses them; the machine, with its clock and player folder, outlasts the runs. Waiting goes
 * through step(), a 60th of a second at a time. A demand that isn't met ends in an exception that
 * quotes the texts on screen.
 */
#include "support/Player.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>

#include "app/StartScene.h"
#include "engine/ScrollView.h"
#include "engine/TouchDispatcher.h"

namespace support {
namespace {

using namespace engine;

void require(bool condition, const std::string& complaint) {
    if (condition) return;
    std::string texts;
    for (const std::string& text : shownTexts()) texts += " [" + text + "]";
    throw std::runtime_error(complaint + "; the screen reads" + texts);
}

}  // namespace

Player& Player::launch() {
    // Emplacing destroys an earlier run before it builds the new one.
    run_.emplace(machine);
    application().launch();
    step(0s);
    return *this;
}

Player& Player::start() {
    return launch().waitFor<game::StartScene>();
}

Player& Player::quit() {
    run_.reset();
    // The mixer belongs to the machine and not to the run, so its music has to be stopped
    // separately.
    machine.mixer.stopMusic();
    return *this;
}

std::vector<std::string> Player::events(game::networkUtil::Event code) const {
    const std::string field = "|" + std::to_string(static_cast<int>(code)) + "|";
    std::vector<std::string> values;
    std::ifstream journal(machine.playerFolder.path() / "analytics.log");
    for (std::string line; std::getline(journal, line);) {
        const auto at = line.find(field);
        // The code counts only at the line's first bar, or a value equal to it would match too.
        // For code 7, "x|7|1|0|0|0|y" gives "1|0|0|0", while "x|3|7|0|0|0|y" is passed over. If
        // the journal can't be opened, the list is empty.
        if (at == std::string::npos || at != line.find('|')) continue;
        values.push_back(line.substr(0, line.rfind('|')).substr(at + field.size()));
    }
    return values;
}

Player& Player::open(game::ScreenId id) {
    return open(game::routes.barScreen(id));
}

Player& Player::open(Ref<Scene> scene) {
    game::goTo(std::move(scene));
    return wait(Settle);
}

Player& Player::open(const Ref<game::BaseDialog>& dialog) {
    require(game::BaseLayer::current(), "no screen to open a dialog on");
    game::BaseLayer::current()->open(dialog);
    return wait(Settle);
}

Player& Player::press(Point point) {
    stroke = {point};
    engine().touchBegan(point);
    return *this;
}

Player& Player::moveTo(Point point) {
    stroke.push_back(point);
    engine().touchMoved(point);
    return *this;
}

Player& Player::release() {
    // Lifts where the finger was last. The stroke is kept until the next press, so it can still be
    // read afterwards.
    engine().touchEnded(stroke.empty() ? Point() : stroke.back());
    return *this;
}

Player& Player::tap(Point point, Seconds then) {
    return press(point).release().wait(Frame + then);
}

Player& Player::tap(const Node& node, Seconds then) {
    return touch(node).wait(Frame + then);
}

Player& Player::tap(std::string_view picture, std::size_t index, Seconds then) {
    return touch(picture, index).wait(Frame + then);
}

Player& Player::touch(const Node& node) {
    return scrollTo(node).press(node.worldBox().centre()).release();
}

Player& Player::touch(std::string_view picture, std::size_t index) {
    auto buttons = picturesOf(picture);
    // Filtered before `index` is applied, so plain sprites and covered buttons don't count.
    std::erase_if(buttons, [](auto* one) { return !dynamic_cast<MenuItem*>(one) || !TouchDispatcher::canReach(*one); });
    require(index < buttons.size(), "no button " + std::string(picture) + " number " + std::to_string(index));
    return touch(*buttons[index]);
}

Player& Player::tap(game::ScreenId id, Seconds then) {
    auto* layer = game::BaseLayer::current();
    require(layer && layer->hasBars(), "no bottom bar");
    return tap(layer->bottomBar().item(id), then);
}

Player& Player::tapSpotlight(Seconds then) {
    const auto* spotlight = litSpotlight();
    require(spotlight && !spotlight->holes().empty(), "no spotlight");
    // The hole is given in the spotlight's own coordinates and the touch needs the world's. Of
    // several holes the first is tapped.
    return tap(spotlight->worldTransform().apply(spotlight->holes().front()).centre(), then);
}

Player& Player::waitForCaption(int caption) {
    return waitUntil([=] { return litSpotlight() && litSpotlight()->caption() == caption; }, 3s);
}

Player& Player::followCaptions(std::string_view place, std::initializer_list<int> captions) {
    for (const int caption : captions) {
        waitForCaption(caption);
        shoot(fmt::format("caption-{}-{}", caption, place)).tapSpotlight();
    }
    return *this;
}

Player& Player::drag(const std::vector<Point>& path) {
    // The path must have a point. The first is pressed and then moved to as well, which gives it a
    // frame like the others.
    press(path.front());
    for (const Point point : path) moveTo(point).wait(Frame);
    return release().wait(Frame);
}

Player& Player::scrollTo(const Node& node) {
    constexpr int MostDrags = 100;
    // Keeps the item alive through the waits below, so that it can still be asked whether it is on
    // stage after its screen has dropped it.
    const auto held = node.shared_from_this();
    const ScrollView* list = ScrollView::around(node);
    // An item outside any list needs no drag. Otherwise its centre has to lie inside the view by
    // at least 1, not just on the edge.
    for (int drags = 0; list && !list->worldBox().grown(-1).contains(node.worldBox().centre()); ++drags) {
        require(drags < MostDrags, "the list doesn't scroll to its item");
        const Rect view = list->worldBox();
        const Point way = view.centre() - node.worldBox().centre();
        // Half the view is the furthest that a finger starting in the middle can go and stay
        // inside. In a view 600 high, a way of 900 is cut to 300, and the next round measures what
        // is left.
        const Point stroke(std::clamp(way.x, -view.width / 2, view.width / 2),
                           std::clamp(way.y, -view.height / 2, view.height / 2));
        // The finger rests before it lifts, so that the list doesn't glide on.
        press(view.centre()).moveTo(view.centre() + stroke).wait(1s).release().wait(0.5s);
        require(held->isOnStage(), "the item went away while its list was dragged");
    }
    return *this;
}

Player& Player::back() {
    engine().keyPressed(Key::Back);
    return wait(Settle);
}

// The clock and the host are set before the update, so that whatever runs in it finds the new
// time.
void Player::step(Seconds time) {
    machine.clock.advance(time);
    host().setClock(machine.clock.now());
    engine().update(time);
}

Player& Player::wait(Seconds time) {
    // Rounded to whole frames: 1.1 s makes 66, and less than half a frame makes none.
    for (auto frames = std::lround(time / Frame); frames > 0; --frames) step(Frame);
    return *this;
}

Player& Player::waitUntil(const std::function<bool()>& done, Seconds patience) {
    // The condition is checked before the patience, so one that holds already costs no time, and a
    // patience of 0s means a single look.
    for (; !done(); patience -= Frame) {
        if (patience <= 0s) require(false, "waited in vain");
        step(Frame);
    }
    return *this;
}

Player& Player::shoot(const std::string& name) {
    // step() only updates, so the canvas has to be drawn before it is saved.
    engine().draw();
    machine.painter.savePng(galleryFolder() / (name + ".png"));
    return *this;
}

}  // namespace support
