#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

/// A film is a folder with the frames that the game has drawn, in a form that SDL's renderer takes as it is.
namespace bench::film {

inline constexpr int NoSheet = -1;

struct Sprite {
    int frame;
    int sheet;  ///< `NoSheet` for plain colour.
    SDL_Rect source;
    SDL_Rect target;
    SDL_Rect clip;
    double rotation;
    SDL_RendererFlip flip;
    SDL_Color colour;
};

/// The bytes of every `Sprite`, in the order of drawing.
inline std::filesystem::path spritesFile(const std::filesystem::path& folder) {
    return folder / "sprites";
}

/// Sheets are numbered from 0. One without transparent pixels has no alpha channel.
inline std::filesystem::path sheetFile(const std::filesystem::path& folder, int sheet) {
    return folder / (std::to_string(sheet) + ".png");
}

}  // namespace bench::film
