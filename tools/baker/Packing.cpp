/*
 * Finds an atlas layout by trial: it packs the same rectangles with stb_rect_pack at each width
 * from 16 to 2048 in steps of 16, and keeps the layout that covers the smallest area.
 */
#include "Packing.h"

#include <algorithm>
#include <optional>

#include "Files.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace baker {
namespace {

/// Doubled for dense displays, this is the 4096 that every graphics card takes.
constexpr int LongestSide = 2048;
constexpr int WidthStep = 16;

std::optional<Packing> packWithin(int width, const std::vector<Size>& sizes) {
    std::vector<stbrp_rect> rects(sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        rects[i].w = sizes[i].width + 2 * PackingRim;
        rects[i].h = sizes[i].height + 2 * PackingRim;
    }
    // With a node for each unit of width, stb_rect_pack need not round widths up, which would
    // waste room.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, LongestSide, nodes.data(), width);
    if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) return std::nullopt;

    // The height offered is always LongestSide, so the true size is read off the placed
    // rectangles, rims included. They come back from stb_rect_pack in the order they went in, on
    // which `places` relies.
    Packing packing{SmallestTexture, {}};
    for (const stbrp_rect& rect : rects) {
        packing.size = {std::max(packing.size.width, rect.x + rect.w), std::max(packing.size.height, rect.y + rect.h)};
        packing.places.push_back(
            {rect.x + PackingRim, rect.y + PackingRim, rect.w - 2 * PackingRim, rect.h - 2 * PackingRim});
    }
    return packing;
}

int area(const Packing& packing) {
    return packing.size.width * packing.size.height;
}

}  // namespace

Packing pack(const std::vector<Size>& sizes) {
    if (sizes.empty()) return {SmallestTexture, {}};
    std::optional<Packing> best;
    for (int width = WidthStep; width <= LongestSide; width += WidthStep) {
        auto packing = packWithin(width, sizes);
        // A tie keeps the narrower layout, as it came first.
        if (packing && (!best || area(*packing) < area(*best))) best = std::move(packing);
    }
    if (!best) throw BakeError("the pictures don't fit on one texture");
    return *best;
}

}  // namespace baker
