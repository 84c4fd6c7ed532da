#include "desktop/Cutouts.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "desktop/Raster.h"

namespace desktop {
namespace {

/// Room for the cutouts that nobody holds. When they overflow it, all go but the turned ones asked for lately, the last
/// asked for first, as many as it holds: a wobble keeps coming back to its angles, and a turn costs the most to make.
constexpr int SpareArea = 1'000'000;
/// Ten seconds: a wobble comes back to each of its angles well within them.
constexpr int RecentFrames = 600;
/// Room for the sheets that the play screen animates from, and for about a third of all.
constexpr int DecodedArea = 4'500'000;
/// In pixels, at the corners of a picture: the farthest that any part of it lies from where its exact angle puts it.
constexpr double LongestSlip = 1.0 / 3;

int areaOf(const SDL_Surface& surface) {
    return surface.w * surface.h;
}

int areaOf(const engine::Pixels& pixels) {
    return pixels.width * pixels.height;
}

}  // namespace

double cutAngle(int width, int height, double degrees) {
    const double pixelsPerDegree = std::hypot(width, height) / 2 * std::numbers::pi / 180;
    // A whole number of steps to a degree puts whole degrees on every grid, so art that is laid at one is turned just
    // as it is asked.
    const double stepsPerDegree = std::max(1.0, std::ceil(pixelsPerDegree / (2 * LongestSlip)));
    return std::round(degrees * stepsPerDegree) / stepsPerDegree;
}

Cutout Cutouts::get(const Sheet& sheet, SDL_Rect part, int width, int height, double rotation, engine::Colour tint) {
    const decltype(cutouts_)::key_type key{
        {sheet.id(), part.x, part.y, part.w, part.h, width, height, tint.red, tint.green, tint.blue}, rotation};
    if (const auto known = cutouts_.find(key); known != cutouts_.end()) {
        known->second.lastFrame = frame_;
        return known->second.cutout;
    }

    auto upright = raster::cutOut(pixelsOf(sheet), part, width, height, tint);
    Cutout made = rotation == 0 ? std::move(upright) : raster::turned(*upright, rotation);
    cutouts_[key] = {made, frame_};
    return made;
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
    ++frame_;
}

void Cutouts::trimSheets() {
    int area = 0;
    const auto overflows = [&](const Decoded& one) { return (area += areaOf(one.pixels)) > DecodedArea; };
    decoded_.erase(std::ranges::find_if(decoded_, overflows), decoded_.end());
}

void Cutouts::trimCutouts() {
    const auto isSpare = [](const auto& entry) { return entry.second.cutout.use_count() == 1; };
    int spareArea = 0;
    for (const auto& entry : cutouts_) {
        if (isSpare(entry)) spareArea += areaOf(*entry.second.cutout);
    }
    if (spareArea <= SpareArea) return;

    std::vector<decltype(cutouts_)::iterator> spares;
    for (auto entry = cutouts_.begin(); entry != cutouts_.end(); ++entry) {
        if (isSpare(*entry)) spares.push_back(entry);
    }
    std::ranges::sort(spares, std::ranges::greater(), [](const auto& entry) { return entry->second.lastFrame; });
    int kept = 0;
    for (const auto& entry : spares) {
        const bool isTurned = entry->first.second != 0;
        const bool isRecent = entry->second.lastFrame >= frame_ - RecentFrames;
        if (!isTurned || !isRecent || (kept += areaOf(*entry->second.cutout)) > SpareArea) cutouts_.erase(entry);
    }
}

Cutouts::Holdings Cutouts::holdings() const {
    Holdings holdings{.cutouts = cutouts_.size(), .sheets = decoded_.size()};
    for (const auto& [key, kept] : cutouts_)
        holdings.bytes += static_cast<std::size_t>(kept.cutout->h) * kept.cutout->pitch;
    for (const Decoded& sheet : decoded_) holdings.bytes += sheet.pixels.rgba.size();
    return holdings;
}

}  // namespace desktop
