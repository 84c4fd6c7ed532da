#include "desktop/Cutouts.h"

#include "desktop/Raster.h"

namespace desktop {
namespace {

constexpr int SpareArea = 1'000'000;

}  // namespace

const engine::Pixels& Sheet::pixels() const {
    if (pixels_.rgba.empty()) pixels_ = decode_();
    return pixels_;
}

Cutout Cutouts::get(const Sheet& sheet, SDL_Rect part, int width, int height, double rotation, engine::Colour tint) {
    const decltype(cutouts_)::key_type key{
        {sheet.id(), part.x, part.y, part.w, part.h, width, height, tint.red, tint.green, tint.blue}, rotation};
    if (const auto known = cutouts_.find(key); known != cutouts_.end()) return known->second;

    auto upright = raster::cutOut(sheet.pixels(), part, width, height, tint);
    return cutouts_[key] = rotation == 0 ? std::move(upright) : raster::turned(*upright, rotation);
}

void Cutouts::trim() {
    const auto isSpare = [](const auto& entry) { return entry.second.use_count() == 1; };
    int spareArea = 0;
    for (const auto& entry : cutouts_) {
        if (isSpare(entry)) spareArea += entry.second->w * entry.second->h;
    }
    if (spareArea > SpareArea) std::erase_if(cutouts_, isSpare);
}

}  // namespace desktop
