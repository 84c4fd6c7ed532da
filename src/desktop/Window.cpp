#include "desktop/Window.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <tuple>
#include <utility>

#include "desktop/GpuPainter.h"
#include "desktop/Hush.h"
#include "desktop/Painter.h"

namespace desktop {
namespace {

/// Of the display's usable height; the rest is for the title bar.
constexpr double HeightShare = 0.92;
constexpr int SmallestHeight = 480;

/// How far, in the window's pixels, smooth scaling carries a change of the canvas: it mixes each pixel with its
/// neighbours, however SDL rounds their positions.
constexpr int ScalingReach = 2;

/// The pixels of `area` that show a part of the canvas stretched over it, or are mixed with them.
SDL_Rect onWindow(SDL_Rect part, SDL_Rect area, const SDL_Surface& canvas) {
    const bool isScaled = area.w != canvas.w || area.h != canvas.h;
    const int reach = isScaled ? ScalingReach : 0;
    const double across = static_cast<double>(area.w) / canvas.w;
    const double down = static_cast<double>(area.h) / canvas.h;
    const int left = area.x + static_cast<int>(std::floor(part.x * across)) - reach;
    const int top = area.y + static_cast<int>(std::floor(part.y * down)) - reach;
    const int right = area.x + static_cast<int>(std::ceil((part.x + part.w) * across)) + reach;
    const int bottom = area.y + static_cast<int>(std::ceil((part.y + part.h) * down)) + reach;
    const SDL_Rect reached{left, top, right - left, bottom - top};
    SDL_Rect shown{};
    SDL_IntersectRect(&reached, &area, &shown);
    return shown;
}

}  // namespace

/// Shows the software painter's picture in a window. Only what has changed is handed to the display, but for a window
/// that has lost its picture.
class WindowPainter final : public Painter {
public:
    explicit WindowPainter(SDL_Window& window) : window_(window) {}

    /// After the window has been uncovered or resized, when the display may no longer hold its picture.
    void showWholeNextFrame() { isWholeDue_ = true; }

    void present(engine::Size virtualScreen, std::span<const engine::Quad> quads) override {
        SDL_Surface* frame = SDL_GetWindowSurface(&window_);
        const bool isNewFrame = isNew(frame);
        const bool isWhole = std::exchange(isWholeDue_, false) || isNewFrame;
        if (isWhole) adopt(frame);
        Painter::present(virtualScreen, quads);
        if (!frame) return;
        if (!view_ && (isWhole || !changedAreas().empty())) stretch(*frame);
        send(*frame, isWhole);
    }

private:
    /// Whether SDL has made a new surface, as it does for a new size.
    bool isNew(const SDL_Surface* frame) {
        const auto surface = frame ? std::tuple(frame, frame->pixels, frame->w, frame->h)
                                   : std::tuple<const SDL_Surface*, void*, int, int>();
        return std::exchange(surface_, surface) != surface;
    }

    /// Takes a frame that may hold nothing of the picture, and paints the picture anew. Where the frame's pixels are
    /// laid out as the canvas's, they are painted on in place of the canvas, which spares a copy; otherwise the canvas
    /// is scaled onto them.
    void adopt(SDL_Surface* frame) {
        Owned<SDL_Surface> view = frame ? pictureArea(*frame) : nullptr;
        if (view && !isLikeCanvas(*view)) view.reset();
        paintOn(view.get());
        view_ = std::move(view);
        if (frame) SDL_FillRect(frame, nullptr, SDL_MapRGB(frame->format, 0, 0, 0));  // The bars beside the picture.
    }

    /// The frame's pixels where the picture goes.
    static Owned<SDL_Surface> pictureArea(SDL_Surface& frame) {
        const SDL_Rect area = letterbox(frame.w, frame.h);
        auto* corner = static_cast<Uint8*>(frame.pixels) + area.y * frame.pitch + area.x * frame.format->BytesPerPixel;
        return Owned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(corner, area.w, area.h, frame.format->BitsPerPixel,
                                                                     frame.pitch, frame.format->format));
    }

    void stretch(SDL_Surface& frame) {
        SDL_Rect area = letterbox(frame.w, frame.h);
        // Smooth scaling is slow even where it changes nothing, and works only between surfaces of one format.
        if (area.h == canvas().h || SDL_SoftStretchLinear(&canvas(), nullptr, &frame, &area) != 0)
            SDL_BlitScaled(&canvas(), nullptr, &frame, &area);
    }

    void send(const SDL_Surface& frame, bool isWhole) {
        if (isWhole) {
            SDL_UpdateWindowSurface(&window_);
            return;
        }
        const SDL_Rect area = letterbox(frame.w, frame.h);
        sent_.clear();
        for (const SDL_Rect& part : changedAreas()) sent_.push_back(onWindow(part, area, canvas()));
        if (!sent_.empty()) SDL_UpdateWindowSurfaceRects(&window_, sent_.data(), static_cast<int>(sent_.size()));
    }

    SDL_Window& window_;
    bool isWholeDue_ = false;
    std::tuple<const SDL_Surface*, void*, int, int> surface_;
    Owned<SDL_Surface> view_;  ///< Of the frame, when the painter paints on it.
    std::vector<SDL_Rect> sent_;
};

namespace {

std::string_view hint(const char* name) {
    const char* value = SDL_GetHint(name);
    return value ? value : "";
}

/// Asked before OpenGL is, since merely loading its emulation costs time and a lot of memory.
bool hasGraphicsDevice() {
    return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidiactl", "/dev/dxg"}, [](const char* device) {
        std::error_code ignored;
        return std::filesystem::exists(device, ignored);
    });
}

bool isOpenGlEmulated() {
    constexpr unsigned RendererName = 0x1F01;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? getString(RendererName) : nullptr;
    return !name || SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe");
}

/// None unless there is a real graphics card, or the player has chosen a driver with SDL_RENDER_DRIVER.
Owned<SDL_Renderer> gpuRenderer(SDL_Window& window) {
    Owned<SDL_Renderer> renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (renderer && hint(SDL_HINT_RENDER_DRIVER).empty() && isOpenGlEmulated()) renderer.reset();
    return renderer;
}

Owned<SDL_Window> openWindow(Uint32 flags) {
    SDL_Rect usable{0, 0, PictureWidth, PictureHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    // A multiple of 16 gives a whole width, and so no sliver of letterbox.
    const int height = std::max(SmallestHeight, letterbox(usable.w, usable.h * HeightShare).h / 16 * 16);
    const auto widthFor = [](int high) { return high * PictureWidth / PictureHeight; };
    Owned<SDL_Window> window(
        SDL_CreateWindow(GameTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, widthFor(height), height,
                         flags | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) SDL_SetWindowMinimumSize(window.get(), widthFor(SmallestHeight), SmallestHeight);
    return window;
}

}  // namespace

Display::Display() {
    SDL_SetHint(SDL_HINT_APP_NAME, GameTitle);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", "barrel-brigade", SDL_FALSE);  // Otherwise the window is known as "java".

    // Left to itself, SDL falls back on a driver that shows nothing.
    const bool started = hushed([] { return SDL_Init(SDL_INIT_VIDEO); }) == 0;
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    if (!started || (driver == "offscreen" && hint(SDL_HINT_VIDEODRIVER).empty())) {
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_StopTextInput();
    std::setlocale(LC_CTYPE,
                   "C");  // Under any other, SDL encodes the title in a way that some X11 programs cannot read.
}

Display::~Display() {
    SDL_Quit();
}

Window::Window(const std::filesystem::path& iconFile) {
    const std::string_view driver = hint(SDL_HINT_RENDER_DRIVER);
    if (driver.empty() ? hasGraphicsDevice() : driver != "software") {
        window_ = openWindow(SDL_WINDOW_OPENGL);
        if (auto gpu = window_ ? gpuRenderer(*window_) : nullptr)
            renderer_ = std::make_unique<GpuPainter>(std::move(gpu));
    }
    if (!renderer_) {
        window_ = own(openWindow(0).release());
        auto software = std::make_unique<WindowPainter>(*window_);
        software_ = software.get();
        renderer_ = std::move(software);
    }
    if (const Owned<SDL_Surface> icon{IMG_Load(iconFile.c_str())}) SDL_SetWindowIcon(window_.get(), icon.get());
    SDL_ShowWindow(window_.get());
}

void Window::expose() {
    if (software_) software_->showWholeNextFrame();
}

Projection Window::projection(engine::Size virtualScreen) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {virtualScreen, letterbox(width, height)};
}

}  // namespace desktop
