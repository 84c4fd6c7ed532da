/*
 * Maps the physical screen to virtual units and centres the art's strip in it.
 */
#include "shell/SmartRes.h"

#include "engine/Director.h"
#include "engine/Services.h"

namespace game {

SmartRes& SmartRes::sharedRes() {
    static SmartRes shared;
    return shared;
}

void SmartRes::setVirtualScreenWidth(double longSide) {
    const engine::Size visible = engine::director().visibleSize();
    // With 1080 x 1920 pixels and a long side of 1280, the scale is 1.5 and the virtual size 720 x
    // 1280.
    scale = std::max(visible.width, visible.height) / longSide;
    size = {visible.width / scale, visible.height / scale};
    engine::director().setScreenSize(size);
    centre = {size.width / 2, size.height / 2};
    top = size.height - 1;
    right = size.width - 1;
    // At 960 x 1280 units the height limits the strip to 720 - 1 = 719.
    const double columnWidth = std::min(size.width, size.height * ArtWidth / ArtHeight) - 1;
    column = {(right - columnWidth) / 2, bottom, columnWidth, top};
    artScale = columnWidth / ArtWidth;
}

}  // namespace game
