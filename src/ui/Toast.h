#pragma once

#include "ui/Widgets.h"

namespace game {

struct ToastStyle {
    std::string_view font;
    Size margin;
    Seconds wait;
};

/// A short text in a box that rises, waits, fades and removes itself.
class Toast : public Node {
public:
    /// How far it rises before it waits.
    static constexpr double promptRise = 50;

    /// Shows a toast on `owner`, whose earlier one makes way. Its box starts with `anchor` at `start`.
    static void show(Node& owner, const std::string& text, const ToastStyle& style, Point start, Point anchor);

    Toast(const std::string& text, const ToastStyle& style);

private:
    void retire();

    bool retired_ = false;
};

}  // namespace game
