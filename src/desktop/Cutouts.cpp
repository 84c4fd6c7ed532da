#include "desktop/Cutouts.h"

#include <algorithm>

#include "desktop/Raster.h"

namespace desktop {
namespace {

constexpr int SpareArea = 1'000'000;
/// Room for the sheets that the play screen animates from, and for about a third of all.
constexpr int DecodedArea = 4'500'000;

}  // namespace

Cutout Cutouts::get(const Sheet& sheet, SDL_Rect part, int width, int height, double rotation, engine::Colour tint) {
    const decltype(cutouts_)::key_type key{
        {sheet.id(), part.x, part.y, part.w, part.h, width, height, tint.red, tint.green, tint.blue}, rotation};
    if (const auto known = cutouts_.find(key); known != cutouts_.end()) return known->second;

    auto upright = raster::cutOut(pixelsOf(sheet), part, width, height, tint);
    return cutouts_[key] = rotation == 0 ? std::move(upright) : raster::turned(*upright, rotation);
}

const engine::Pixels& Cutouts::pixelsOf(const Sheet& sheet) {
    if (const auto known = std::ranges::find(decoded_, sheet.id(), &Decoded::sheetId); known != decoded_.end()) {
        decoded_.splice(decoded_.begin(), decoded_, known);
    } else {
        decoded_.push_front({sheet.id(), sheet.decode()});
    }
    return decoded_.front().pixels;
}

void Cutouts::trim() {
    trimCutouts();
    trimSheets();
}

void Cutouts::trimSheets() {
    int area = 0;
    const auto overflows = [&](const Decoded& one) {
        return (area += one.pixels.width * one.pixels.height) > DecodedArea;
    };
    decoded_.erase(std::ranges::find_if(decoded_, overflows), decoded_.end());
}

void Cutouts::trimCutouts() {
    const auto isSpare = [](const auto& entry) { return entry.second.use_count() == 1; };
    int spareArea = 0;
    for (const auto& entry : cutouts_) {
        if (isSpare(entry)) spareArea += entry.second->w * entry.second->h;
    }
    if (spareArea > SpareArea) std::erase_if(cutouts_, isSpare);
}

Cutouts::Holdings Cutouts::holdings() const {
    Holdings holdings{.cutouts = cutouts_.size(), .sheets = decoded_.size()};
    for (const auto& [key, cutout] : cutouts_) holdings.bytes += static_cast<std::size_t>(cutout->h) * cutout->pitch;
    for (const Decoded& sheet : decoded_) holdings.bytes += sheet.pixels.rgba.size();
    return holdings;
}

}  // namespace desktop
