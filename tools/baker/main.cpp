#include <fmt/format.h>

#include "ContactSheet.h"
#include "Recipes.h"

namespace {

constexpr auto Usage =
    "usage: baker --bake <folder>          bakes the game's data\n"
    "       baker --dense <folder>         bakes its textures at twice the pixels\n"
    "       baker --sheet <globs> <png>    draws the matching areas and pictures on one sheet\n";

void bake(const baker::fs::path& output, int density) {
    // The program's own bytes, by way of Linux's /proc, serve as its version: a baker that was
    // built differently makes every file out of date.
    const std::string version = baker::digest(baker::readFile("/proc/self/exe"));
    baker::bakeAssets({GAME_ASSET_SOURCES, output, GAME_TEXTURE_KEY, density, version});
}

void drawSheet(const std::string& globs, const baker::fs::path& output) {
    const baker::Catalogue catalogue(baker::fs::path(GAME_ASSET_SOURCES) / "art");
    baker::writeFile(output, baker::contactSheet(catalogue, globs).png());
}

}  // namespace

/// Tells the leak checker that Fontconfig never frees its configuration.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

int main(int count, char** words) try {
    const std::vector<std::string> arguments(words + 1, words + count);
    if (arguments.size() == 2 && (arguments[0] == "--bake" || arguments[0] == "--dense")) {
        bake(arguments[1], arguments[0] == "--dense" ? 2 : 1);
    } else if (arguments.size() == 3 && arguments[0] == "--sheet") {
        drawSheet(arguments[1], arguments[2]);
    } else {
        fmt::print(stderr, Usage);
        return 2;
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
