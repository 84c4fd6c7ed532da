// The yardstick: shows a film with nothing but SDL's software renderer, and prints what a frame costs.
#include <SDL_image.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "Film.h"
#include "Timing.h"
#include "desktop/Projection.h"
#include "desktop/Sdl.h"

namespace {

using namespace bench;
using namespace desktop;

using Frame = std::vector<film::Sprite>;
using Sheets = std::vector<Owned<SDL_Texture>>;

// Records must come in ascending order of frame, as each one goes to the last frame of the list. A
// frame number that no record has becomes an empty frame: if records of frame 2 follow those of
// frame 0, the list grows from 1 to 3 and frame 1 stays empty, yet is shown and counted.
std::vector<Frame> loadFrames(const std::filesystem::path& folder) {
    std::vector<Frame> frames;
    std::ifstream file(film::spritesFile(folder), std::ios::binary);
    // The bytes land straight in the struct, so the film must come from a build with the same
    // layout of `Sprite`. The loop ends at the first read that can't fill a whole record.
    for (film::Sprite sprite; file.read(reinterpret_cast<char*>(&sprite), sizeof sprite);) {
        frames.resize(sprite.frame + 1);
        frames.back().push_back(sprite);
    }
    return frames;
}

Sheets loadSheets(SDL_Renderer* renderer, const std::filesystem::path& folder) {
    Sheets sheets;
    // The first number without a file ends the loop, so a gap would hide the sheets after it. A
    // sheet's place in the list is its number in the film.
    for (int number = 0; exists(film::sheetFile(folder, number)); ++number) {
        const auto loaded = own(IMG_Load(film::sheetFile(folder, number).c_str()));
        // These are the formats that SDL copies and blends fastest.
        const Uint32 format = loaded->format->Amask ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
        const auto converted = own(SDL_ConvertSurfaceFormat(loaded.get(), format, 0));
        sheets.push_back(own(SDL_CreateTextureFromSurface(renderer, converted.get())));
    }
    return sheets;
}

void draw(SDL_Renderer* renderer, const Sheets& sheets, const film::Sprite& sprite) {
    const auto [red, green, blue, alpha] = sprite.colour;
    // The renderer keeps its clip until the next one is set, so each sprite sets its own before
    // either kind of drawing.
    SDL_RenderSetClipRect(renderer, &sprite.clip);
    if (sprite.sheet == film::NoSheet) {
        SDL_SetRenderDrawColor(renderer, red, green, blue, alpha);
        SDL_RenderFillRect(renderer, &sprite.target);
        return;
    }
    SDL_Texture* sheet = sheets.at(sprite.sheet).get();
    // Both settings stay with the texture, which many sprites may share, so they are set anew even
    // for plain white.
    SDL_SetTextureColorMod(sheet, red, green, blue);
    SDL_SetTextureAlphaMod(sheet, alpha);
    SDL_RenderCopyEx(renderer, sheet, &sprite.source, &sprite.target, sprite.rotation, nullptr, sprite.flip);
}

void show(const std::filesystem::path& folder) {
    const auto window = own(SDL_CreateWindow("Bare loop", 0, 0, PictureWidth, PictureHeight, 0));
    const auto renderer = own(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    // This governs filled rectangles only. Without it a half-transparent plain colour would cover
    // what lies below.
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    const Sheets sheets = loadSheets(renderer.get(), folder);
    const std::vector<Frame> frames = loadFrames(folder);

    // The clocks start after loading, so that decoding the sheets doesn't count towards a frame.
    const double start = cpuMilliseconds();
    const double serverStart = serverMilliseconds();
    for (const Frame& frame : frames) {
        SDL_PumpEvents();
        for (const film::Sprite& sprite : frame) draw(renderer.get(), sheets, sprite);
        SDL_RenderPresent(renderer.get());
        awaitNextFrame();
    }
    const auto count = static_cast<double>(frames.size());
    std::printf("bare_frame %.2f\n", (cpuMilliseconds() - start) / count);
    std::printf("bare_server_frame %.2f\n", (serverMilliseconds() - serverStart) / count);
}

}  // namespace

int main(int argc, char** argv) try {
    // The software renderer draws to the window's surface, and SDL reads this hint when it makes
    // that surface, so it has to be set before `show`.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    show(argv[1]);
    // By now `show` has returned, and its textures, renderer and window have gone in that order,
    // the reverse of their making.
    SDL_Quit();
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
