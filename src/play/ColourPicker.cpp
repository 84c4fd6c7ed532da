/*
 * Offers colours in a ring around a cell and reports the one picked. All items are made once in
 * the constructor and then only shown or hidden. propMenu() resets each of them before it lays out
 * those on offer, so it can also move an open picker to another cell.
 */
#include "play/ColourPicker.h"

#include <cmath>
#include <numbers>

#include "flow/tutorial/NewbieGuideDelegate.h"
#include "play/GameLogic.h"

namespace game::play {
namespace {

constexpr auto Back = "prop2_bg.png";
constexpr int MenuPriority = -142;

board::Type colourAt(int index) {
    // Index 0 stands for the colour with value 1, so the value 0 is never offered.
    return static_cast<board::Type>(index + 1);
}

/// In turns, anticlockwise from the right. At the screen's right edge the items keep to the left half.
double angleOf(int index, int count, bool leftHalf) {
    // Four items stand at 0, 0.25, 0.5 and 0.75 turns, or in the left half at 0.25, 0.42, 0.58 and
    // 0.75, from the top round to the bottom. max() avoids a division by zero for a single item,
    // and 1.0 keeps the division from being a whole-number one.
    return leftHalf ? 0.25 + 0.5 * index / std::max(count - 1, 1) : 1.0 * index / count;
}

void popUp(Node& node, Point place) {
    node.setPosition(place);
    node.setVisible(true);
    node.run(easeElasticOut(scaleTo(0.7s, 1)));
}

void hide(Node& node) {
    // Stops a shrinkAway() still under way, whose last step would otherwise hide a node that has
    // just been reopened.
    node.stopAllActions();
    node.setScale(0);
    node.setVisible(false);
}

void shrinkAway(Node& node) {
    node.stopAllActions();
    node.run(sequence(scaleTo(0.2s, 0), call([&node] { hide(node); })));
}

}  // namespace

ColourPicker::ColourPicker(Stage stage, const std::function<void(board::Type)>& onPick)
    : stage_(stage),
      back_(stage.host.add(sprite(Back).z(depth::Picker).hidden())),
      menu_(stage.host.add(make<Menu>(MenuPriority).z(depth::Picker))) {
    for (int i = 0; i < board::MaxColours; ++i) {
        // bind_front keeps its own copy of onPick, so the caller's function need not outlive the
        // constructor.
        const auto item = button({GameLogic::pickerItem(colourAt(i))}, std::bind_front(onPick, colourAt(i)));
        items_[i] = menu_->add(item.tag(playTag::colourItem(colourAt(i))).hidden());
    }
}

void ColourPicker::propMenu(Coord cell) {
    cell_ = cell;
    menu_->setEnabled(true);
    const Point centre = stage_.geometry.centre(cell);
    hide(*back_);
    popUp(*back_, centre);

    std::vector<Node*> offered;
    for (int i = 0; i < board::MaxColours; ++i) {
        hide(*items_[i]);
        if (i < stage_.level.board.colourCount && colourAt(i) != stage_.square(cell).colour)
            offered.push_back(items_[i].get());
    }
    const double radius = 1.2 * items_[0]->contentSize().width;
    const int count = static_cast<int>(offered.size());
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * std::numbers::pi * angleOf(i, count, cell.column == board::Side - 1);
        popUp(*offered[i], centre + Point(std::cos(angle), std::sin(angle)) * radius);
    }
}

void ColourPicker::setVisiblePropMenu() {
    // The picker counts as closed and takes no more picks from here on, though its pictures need
    // another 0.2 s to shrink.
    cell_.reset();
    menu_->setEnabled(false);
    shrinkAway(*back_);
    for (const auto& item : items_) shrinkAway(*item);
}

}  // namespace game::play
