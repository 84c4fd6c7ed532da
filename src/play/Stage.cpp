/*
 * Shows the play screen's toast, starting it lower by `Toast::promptRise` so that it ends at the
 * point.
 */
#include "play/Stage.h"

#include "ui/Toast.h"

namespace game::play {
namespace {

constexpr ToastStyle PlayToast{font::Message, {40, 20}, 1.2s};

}  // namespace

void alertPrompt(Node& host, Point point, Point anchor, const std::string& text) {
    Toast::show(host, text, PlayToast, point - Point(0, Toast::promptRise), anchor);
}

}  // namespace game::play
