/*
 * Runs a private X server for a test, plays mouse strokes on it through xdotool, and compares what
 * it shows with a picture. The server writes its screen into a file in the temporary folder, so
 * shows() reads pixels from there and needs no X client. Points and areas are given in the
 * window's pixels, and both methods shift them down by WindowTop.
 */
#include "window/Desk.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <span>

namespace window {
namespace {

constexpr int Width = desktop::PictureWidth;
constexpr int Height = 1400;
constexpr int WindowTop = (Height - desktop::PictureHeight) / 2;
/// The server keeps its screen in this file, whose last bytes are the pixels.
constexpr auto ScreenFile = "Xvfb_screen0";

/// The server finds a free display and names it once it is ready.
std::string awaitDisplay(support::Child& server) {
    std::string complaints;
    while (const auto line = server.readLine()) {
        if (!line->empty() && line->find_first_not_of("0123456789") == std::string::npos) return ":" + *line;
        complaints += " " + *line;
    }
    throw std::runtime_error("Xvfb did not start:" + complaints);
}

}  // namespace

// Descriptor 3 becomes a copy of standard error, so the display's number arrives among the lines
// that awaitDisplay reads. Each member's initialiser uses the one before it, so their order of
// declaration matters.
Desk::Desk()
    : server_({"Xvfb", "-displayfd", "3", "-screen", "0", fmt::format("{}x{}x24", Width, Height), "-fbdir",
               folder_.path(), "-nocursor", "-noreset"},
              [] { dup2(STDERR_FILENO, 3); }),
      variable_("DISPLAY=" + awaitDisplay(server_)) {}

void Desk::stroke(const std::vector<engine::Point>& path) const {
    std::vector<std::string> command{variable_, "xdotool"};
    for (const engine::Point& point : path) {
        command.insert(command.end(),
                       {"mousemove", fmt::format("{:.0f}", point.x), fmt::format("{:.0f}", point.y + WindowTop)});
        // Compares addresses, so a later point equal to the first does not press again.
        if (&point == &path.front()) command.insert(command.end(), {"mousedown", "1"});
    }
    command.insert(command.end(), {"mouseup", "1"});
    if (support::Child(command).wait() != 0) throw std::runtime_error("xdotool failed");
}

bool Desk::shows(const SDL_Surface& picture, SDL_Rect area) const {
    std::ifstream screen(folder_.path() / ScreenFile, std::ios::binary);
    std::vector<Uint32> row(area.w);
    for (int y = area.y; y < area.y + area.h; ++y) {
        // Counts pixels back from the end of the file, so the length of the header before them
        // does not matter.
        const int toEnd = (Height - WindowTop - y) * Width - area.x;
        screen.seekg(-toEnd * std::streamoff{sizeof(Uint32)}, std::ios::end);
        screen.read(reinterpret_cast<char*>(row.data()), std::span(row).size_bytes());
        const std::span wanted(static_cast<const Uint32*>(picture.pixels) + y * picture.w + area.x, area.w);
        // Drops the top byte, which holds no colour on a screen 24 bits deep.
        const auto colour = [](Uint32 pixel) { return pixel & 0xffffff; };
        if (!std::ranges::equal(row, wanted, {}, colour, colour)) return false;
    }
    return true;
}

}  // namespace window
