#include "desktop/Cutouts.h"

#include "desktop/Pictures.h"

namespace desktop {
namespace {

constexpr int SpareArea = 1'000'000;

}  // namespace

const engine::Pixels& Sheet::pixels() const {
    if (pixels_.rgba.empty()) pixels_ = decode_();
    return pixels_;
}

std::shared_ptr<const Cutout> Cutouts::get(const Sheet& sheet, SDL_Rect part, int width, int height) {
    const std::array key{sheet.id(), part.x, part.y, part.w, part.h, width, height};
    if (const auto known = cutouts_.find(key); known != cutouts_.end()) return known->second;

    const auto surface = cutOut(sheet.pixels(), part, width, height);
    auto texture = own(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return cutouts_[key] =
               std::make_shared<Cutout>(Cutout{std::move(texture), surface->w * surface->h, isOpaque(*surface)});
}

void Cutouts::trim() {
    const auto isSpare = [](const auto& entry) { return entry.second.use_count() == 1; };
    int spareArea = 0;
    for (const auto& entry : cutouts_) {
        if (isSpare(entry)) spareArea += entry.second->area;
    }
    if (spareArea > SpareArea) std::erase_if(cutouts_, isSpare);
}

}  // namespace desktop
