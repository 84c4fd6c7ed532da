#pragma once

#include "engine/Node.h"

namespace engine {

enum class Swallow : bool { No, Yes };

/// A node as large as the screen that can take touches and keys.
class Layer : public Node {
public:
    Layer();

    /// Takes touches while on stage. Lower priorities are asked first, and of equal ones the latest to come on
    /// stage. A touch that a swallowing layer claims goes no further.
    void listenForTouches(int priority, Swallow swallow);
    void setTouchPriority(int priority) { listenForTouches(priority, swallow_); }
    /// Switches the taking of new touches off and on again.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }

    /// Answers whether the layer claims the touch; only then is it told the rest. Points are the screen's.
    virtual bool ccTouchBegan(Point) { return false; }
    virtual void ccTouchMoved(Point) {}
    virtual void ccTouchEnded(Point) {}
    /// In place of the end: the touch was lost, to a dialog, a change of scene or the window's losing the mouse.
    virtual void ccTouchCancelled() {}

    /// Told to the layers that lie directly on the scene.
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}

private:
    friend class TouchDispatcher;

    void stageChanged() final;

    std::optional<int> priority_;
    Swallow swallow_ = Swallow::No;
    bool touchEnabled_ = true;
};

/// A layer filled with a colour. Its opacity is the fill's alone: its children don't fade with it.
class ColourLayer : public Layer {
public:
    explicit ColourLayer(Colour colour);

private:
    void draw(const Canvas& canvas) const override;
};

/// The root of all that is on stage.
class Scene : public Node {};

/// A scene that holds one new layer.
template <class T, class... Arguments>
Ref<Scene> sceneOf(Arguments&&... arguments) {
    auto scene = std::make_shared<Scene>();
    scene->add(make<T>(std::forward<Arguments>(arguments)...));
    return scene;
}

}  // namespace engine
