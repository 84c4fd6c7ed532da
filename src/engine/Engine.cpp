/*
 * Owns the services and lends them out through `running`, which is set from the end of the
 * constructor until the destructor. `update` takes the director through the elapsed time and then
 * runs the posted tasks; `draw` collects the quads and presents them only if they differ from the
 * last ones or a redraw was asked for. Only `post` and the functions that swap `running` or its
 * tasks take the lock.
 */
#include "engine/Engine.h"

#include <mutex>
#include <set>
#include <utility>

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Fonts.h"
#include "engine/Services.h"
#include "engine/Settings.h"
#include "engine/TouchDispatcher.h"

namespace engine {

// The order of members matters: `backend` comes first because others are built from it, and the
// director, declared after the caches, is destroyed before them.
struct Engine::Parts {
    Backend backend;
    Settings settings{backend.playerFolder / "settings.xml", backend.report};
    Audio audio{backend};
    TextureCache textures{backend.renderer};
    FrameCache frames;
    AnimationCache animations;
    Fonts fonts;
    ByName<Dictionary> dictionaries;
    TouchDispatcher touches;
    Director director{backend.renderer};
    std::set<std::string> reported;
    std::vector<std::function<void()>> posted;
    std::vector<Quad> quads;
    std::vector<Quad> presented;
    bool mustPresent = true;
};

namespace {

/// A long frame is taken in steps of at most this, so that the callbacks of different nodes keep their order.
constexpr Seconds LongestStep = 25ms;

Engine::Parts* running = nullptr;
/// Guards `running` and its posted tasks against other threads.
std::mutex postLock;

std::vector<std::function<void()>> takePosted() {
    // The tasks are taken out under the lock but run without it, so a task may itself call `post`;
    // the new one waits for the next update.
    const std::scoped_lock lock(postLock);
    return std::exchange(running->posted, {});
}

void setRunning(Engine::Parts* parts) {
    const std::scoped_lock lock(postLock);
    running = parts;
}

}  // namespace

Engine::Engine(Backend backend) : parts_(new Parts{std::move(backend)}) {
    setRunning(parts_.get());
}

Engine::~Engine() {
    // Must come while `running` is still set, since ending the scene reaches for the touch
    // dispatcher through it.
    parts_->director.end();
    setRunning(nullptr);
}

void Engine::update(Seconds elapsed) {
    // Runs once even when no time has passed, so a scene waiting without a fade still comes on.
    do {
        // With something due at once, 60 ms pass as 25, 25 and 10. When nothing is due for a
        // second, they pass in one step.
        const Seconds step = std::min(elapsed, std::max(LongestStep, idleTime()));
        if (parts_->director.advance(step)) {
            parts_->textures.removeUnused();
            invalidate();
        }
        elapsed -= step;
    } while (elapsed > 0s);
    for (const auto& task : takePosted()) task();
}

bool Engine::draw() {
    Parts& parts = *parts_;
    parts.quads.clear();
    parts.director.render(parts.quads);
    // The exchange stands first so that the flag is cleared whether or not the quads differ.
    if (!std::exchange(parts.mustPresent, false) && parts.quads == parts.presented) return false;
    parts.backend.renderer.present(screenSize(), parts.quads);
    parts.presented = parts.quads;
    return true;
}

void Engine::invalidate() {
    parts_->mustPresent = true;
}

Seconds Engine::idleTime() const {
    return parts_->director.idleTime();
}

void Engine::touchBegan(Point point) {
    parts_->touches.began(point);
}

void Engine::touchMoved(Point point) {
    parts_->touches.moved(point);
}

void Engine::touchEnded(Point point) {
    parts_->touches.ended(point);
}

void Engine::touchCancelled() {
    parts_->touches.cancelled();
}

void Engine::keyPressed(Key key) {
    if (!director().takesInput()) return;
    // Loops over a copy, because a key handler may add or remove children.
    for (const auto& node : std::vector(director().runningScene()->children())) {
        if (auto* layer = dynamic_cast<Layer*>(node.get())) {
            key == Key::Back ? layer->keyBackClicked() : layer->keyMenuClicked();
        }
    }
}

Size Engine::screenSize() const {
    return parts_->director.screenSize();
}

// clang-format off
Director& director() { return running->director; }
TouchDispatcher& touchDispatcher() { return running->touches; }
TextureCache& textureCache() { return running->textures; }
FrameCache& frameCache() { return running->frames; }
AnimationCache& animationCache() { return running->animations; }
Fonts& fonts() { return running->fonts; }
Settings& settings() { return running->settings; }
Audio& audio() { return running->audio; }
const Clock& gameClock() { return running->backend.clock; }
std::filesystem::path assetPath(std::string_view name) { return running->backend.assetFolder / name; }
const std::filesystem::path& playerFolder() { return running->backend.playerFolder; }
// clang-format on

const Dictionary& dictionary(std::string_view name) {
    auto& known = running->dictionaries;
    auto entry = known.find(name);
    // Loading comes before the insertion, so a failure leaves no entry behind. References handed
    // out stay valid as more are added, since a map doesn't move its entries.
    if (entry == known.end()) entry = known.emplace(name, Dictionary::load(assetPath(name))).first;
    return entry->second;
}

void report(const std::string& line) {
    if (running->reported.insert(line).second) running->backend.report(line);
}

void post(std::function<void()> task) {
    const std::scoped_lock lock(postLock);
    // A task posted after the engine's end is dropped.
    if (!running) return;
    running->posted.push_back(std::move(task));
    // Called under the lock, so the engine can't be torn down meanwhile; `wake` must therefore not
    // call `post`.
    running->backend.wake();
}

}  // namespace engine
