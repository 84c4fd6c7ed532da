/*
 * Puts a line of text on a box fitted around it and runs its stay on screen as one chain of timed
 * actions. The static entry point first sends away toasts still on the owner, then adds the new
 * one and corrects its place before it moves. A toast leaves by its own last action, so callers
 * keep no handle.
 */
#include "ui/Toast.h"

#include <utility>

namespace game {
namespace {

constexpr auto Box = "ibox3_7.png";
constexpr double BoxCorner = 24;
constexpr int ToastZ = 99997;
constexpr double WholeRise = 150;
constexpr double ScreenMargin = 20;

}  // namespace

Toast::Toast(const std::string& text, const ToastStyle& style) {
    // The margin comes off the wrapping width, so the box with its margin stays at least
    // ScreenMargin narrower than the screen.
    const Ref<Label> line = label(text, style.font).wrap(screen.right - style.margin.width - ScreenMargin);
    fillGaps(*line);
    setContentSize({line->width() + style.margin.width, line->height() + style.margin.height});
    line->setPosition(add(stretched(Box, contentSize(), BoxCorner).anchor(anchor::BottomLeft))->box().centre());
    add(line);
}

void Toast::show(Node& owner, const std::string& text, const ToastStyle& style, Point start, Point anchor) {
    // Runs before the new toast is added, so that one is not sent away too.
    for (const auto& child : owner.children()) {
        if (auto* earlier = dynamic_cast<Toast*>(child.get())) earlier->retire();
    }
    const auto toast = owner.add(make<Toast>(text, style).anchor(anchor).at(start).z(ToastZ));
    const Rect box = toast->box();
    // Negative past the left edge, positive past the right: 30 units over the left give -30, and
    // subtracting that moves the toast 30 to the right.
    const double overhang = std::min(box.x - screen.left, 0.0) + std::max(box.right() - screen.right, 0.0);
    toast->setPosition(start - Point(overhang, 0));
    toast->run(sequence(moveBy(0.4s, {0, promptRise}), delay(style.wait),
                        spawn(moveBy(0.7s, {0, WholeRise - promptRise}), fadeOut(0.7s)), removeSelf()));
}

void Toast::retire() {
    // A retiring toast stays a child for 0.2 s, so a further show() can meet it again; the flag
    // keeps its exit from restarting.
    if (std::exchange(retired_, true)) return;
    stopAllActions();
    run(sequence(moveBy(0.2s, {0, WholeRise}), removeSelf()));
}

}  // namespace game
