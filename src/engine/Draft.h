#pragma once

#include <concepts>
#include <memory>

#include "engine/Geometry.h"

namespace engine {

/// A share in a node. A callback of the node itself must capture a plain pointer or reference, not a share.
template <class T>
using Ref = std::shared_ptr<T>;

/// A new node that is being described before it is added: `add(sprite(name).at(place).anchor(anchor::Top).z(3))`.
template <class T>
class [[nodiscard]] Draft {
public:
    explicit Draft(Ref<T> node) : node_(std::move(node)) {}

    Draft at(Point position) const { return node_->setPosition(position), *this; }
    Draft at(double x, double y) const { return at({x, y}); }
    Draft anchor(Point point) const { return node_->setAnchor(point), *this; }
    Draft size(Size contentSize) const { return node_->setContentSize(contentSize), *this; }
    /// Multiplies the scale that the node has so far.
    Draft scale(double factor) const { return scale(factor, factor); }
    Draft scale(double across, double up) const {
        return node_->setScale(node_->scaleX() * across, node_->scaleY() * up), *this;
    }
    /// Scales down, if need be, so that the node is no larger than this.
    Draft fit(Size room) const { return node_->shrinkToFit(room), *this; }
    Draft rotation(double degrees) const { return node_->setRotation(degrees), *this; }
    Draft opacity(int value) const { return node_->setOpacity(value), *this; }
    Draft tint(Colour colour) const { return node_->setTint(colour), *this; }
    Draft visible(bool shown) const { return node_->setVisible(shown), *this; }
    Draft hidden() const { return visible(false); }
    Draft z(int order) const { return node_->setZ(order), *this; }
    Draft tag(int number) const { return node_->setTag(number), *this; }

    /// For labels.
    Draft wrap(double width) const { return node_->setWrapWidth(width), *this; }
    Draft alignLeft() const { return node_->setAlignment(0), *this; }

    T* operator->() const { return node_.get(); }
    template <class Base>
    requires std::derived_from<T, Base>
    operator Ref<Base>() const { return node_; }

private:
    Ref<T> node_;
};

template <class T, class... Arguments>
Draft<T> make(Arguments&&... arguments) {
    return Draft<T>(std::make_shared<T>(std::forward<Arguments>(arguments)...));
}

}  // namespace engine
