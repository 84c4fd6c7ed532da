// Preloaded into a program, this prints the time of day at which each picture, or a part of one, reaches its window.
#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>

namespace {

/// The Java host loads SDL privately, where only its name finds it.
template <class Function>
Function* inSdl(const char* name) {
    return reinterpret_cast<Function*>(dlsym(dlopen("libSDL2-2.0.so.0", RTLD_LAZY), name));
}

void stamp() {
    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("picture %.3f\n", now.count());
    std::fflush(stdout);
}

}  // namespace

int SDL_UpdateWindowSurface(SDL_Window* window) {
    const int result = inSdl<decltype(SDL_UpdateWindowSurface)>(__func__)(window);
    stamp();
    return result;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int numrects) {
    const int result = inSdl<decltype(SDL_UpdateWindowSurfaceRects)>(__func__)(window, rects, numrects);
    stamp();
    return result;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    inSdl<decltype(SDL_RenderPresent)>(__func__)(renderer);
    stamp();
}
