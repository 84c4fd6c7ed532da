#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace desktop {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

template <class Object>
using Owned = std::unique_ptr<Object, SdlDeleter>;

/// Takes charge of what an SDL function has made, or throws that function's complaint.
template <class Object>
[[nodiscard]] Owned<Object> own(Object* made) {
    if (!made) throw std::runtime_error(SDL_GetError());
    return Owned<Object>(made);
}

}  // namespace desktop
