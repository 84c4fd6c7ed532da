/*
 * Paints a frame of a texture, whole or in part, into a node's box. Each change of picture goes
 * through `setFrame`, which keeps the content size in step. The two actions work on a running node
 * through `setFrame` and `setPercentage`, and the next `draw` picks up the result.
 */
#include "engine/Sprite.h"

#include "engine/Caches.h"
#include "engine/Services.h"

namespace engine {

Sprite::Sprite(std::string_view picture) : Sprite(frameCache().get(picture)) {}

Sprite::Sprite(Frame frame) {
    setAnchor(anchor::Centre);
    setFrame(std::move(frame));
}

void Sprite::setPicture(std::string_view picture) {
    setFrame(frameCache().get(picture));
}

void Sprite::setFrame(Frame frame) {
    frame_ = std::move(frame);
    // Reads through the frame, so it must not be null. The size follows the frame even when it has
    // no texture to draw.
    setContentSize(frame_->rect.size());
}

const std::string& Sprite::picture() const {
    return frame_->name;
}

void Sprite::draw(const Canvas& canvas) const {
    if (frame_->texture) canvas.paint(frame_->texture.get(), frame_->rect, inside(), tint());
}

/// It has the shape of the frame that lies there.
Draft<Sprite> sprite(std::string_view archive, const Rect& rect) {
    auto texture = textureCache().archive(archive);
    const auto [inked, corners] = frameCache().shapeAt(archive, rect);
    return make<Sprite>(
        std::make_shared<SpriteFrame>(SpriteFrame{std::string(archive), std::move(texture), rect, inked, corners}));
}

Size sizeOf(std::string_view picture) {
    return frameCache().get(picture)->rect.size();
}

Action animate(Animation animation) {
    // Must be read before the frames are moved into the callback.
    const auto count = static_cast<double>(animation.frames.size());
    return tween(animation.perFrame * count, [frames = std::move(animation.frames), count](Node& node, double way) {
        if (frames.empty()) return;
        // With 4 frames, 0.6 gives 2.4 and so index 2; at 1 the clamp turns 4 into 3, the last.
        dynamic_cast<Sprite&>(node).setFrame(frames[static_cast<std::size_t>(std::clamp(way * count, 0.0, count - 1))]);
    });
}

void ProgressTimer::draw(const Canvas& canvas) const {
    if (!frame()->texture) return;
    const double share = percentage_ / 100;
    Rect source = frame()->rect;
    Size shown = contentSize();
    // Both widths shrink alike, so the picture is cut off, not squeezed: at 25 percent a frame 200
    // wide shows its left 50.
    source.width *= share;
    shown.width *= share;
    canvas.paint(frame()->texture.get(), source, {{}, shown}, tint());
}

Action progressFromTo(Seconds duration, double from, double to) {
    return tween(duration, [=](Node& node, double way) {
        dynamic_cast<ProgressTimer&>(node).setPercentage(from + (to - from) * way);
    });
}

}  // namespace engine
