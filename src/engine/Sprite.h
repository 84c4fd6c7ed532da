#pragma once

#include <string>
#include <string_view>

#include "engine/Node.h"

namespace engine {

struct Animation;
struct SpriteFrame;
using Frame = std::shared_ptr<const SpriteFrame>;

/// A picture, anchored at its centre.
class Sprite : public Node {
public:
    /// An atlas frame or a picture file.
    explicit Sprite(std::string_view picture);
    explicit Sprite(Frame frame);

    /// The content size follows the picture.
    void setPicture(std::string_view picture);
    void setFrame(Frame frame);
    const Frame& frame() const { return frame_; }
    const std::string& picture() const;

protected:
    void draw(const Canvas& canvas) const override;

private:
    Frame frame_;
};

inline Draft<Sprite> sprite(std::string_view picture) {
    return make<Sprite>(picture);
}

/// A rectangle of a texture archive, measured from its upper left corner.
Draft<Sprite> sprite(std::string_view archive, const Rect& rect);

/// The unscaled size of a picture.
Size sizeOf(std::string_view picture);

/// For a sprite: shows the animation's frames in turn, and stays on the last.
Action animate(Animation animation);

/// A picture of which a share is shown, growing from the left.
class ProgressTimer : public Sprite {
public:
    using Sprite::Sprite;

    double percentage() const { return percentage_; }
    void setPercentage(double percentage) { percentage_ = std::clamp(percentage, 0.0, 100.0); }

private:
    void draw(const Canvas& canvas) const override;

    double percentage_ = 0;
};

/// For a progress timer.
Action progressFromTo(Seconds duration, double from, double to);

}  // namespace engine
