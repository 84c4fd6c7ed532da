#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/Child.h"
#include "support/Folders.h"

namespace {

namespace fs = std::filesystem;

const fs::path Project = GAME_SOURCE_FOLDER;

/// A file of src/ that holds one include, on its second line, and whether the game's plan lets it.
struct Include {
    const char* file;
    const char* line;
    bool allowed;
};

const Include Includes[] = {
    {"ui/Down.h", R"(#include "engine/Node.h")", true},
    {"ui/Own.cpp", R"(#include "ui/Toast.h")", true},
    {"ui/Up.h", R"(#include "play/Stage.h")", false},
    {"ui/Angled.cpp", "#include <play/Stage.h>", false},
    {"ui/Beside.cpp", R"(#include "../play/Stage.h")", false},
    {"play/Sideways.cpp", R"(#include "strategy/CityArt.h")", false},
    {"app/Start.cpp", R"(#include "desktop/Desktop.h")", true},
    {"flow/Start.cpp", R"(#include "desktop/Desktop.h")", false},
    {"desktop/Sdl.h", "#include <SDL.h>", true},
    {"engine/Sdl.cpp", "#  include <SDL2/SDL_rect.h>", false},
    {"shell/store/Sql.cpp", "#include <sqlite3.h>", true},
    {"shell/bridge/Sql.cpp", "#include <sqlite3.h>", false},
    {"shell/bridge/Java.h", "#include <jni.h>", true},
    {"app/Java.cpp", "#include <jni.h>", true},
    {"shell/store/Java.cpp", "#include <jni.h>", false},
};

void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

/// Runs the check over a tree of the game's plan and the files of `Includes`; answers the lines that it told and its
/// exit status.
std::pair<std::vector<std::string>, int> checkTree(const fs::path& root) {
    fs::create_directories(root / "src");
    fs::copy_file(Project / "src/CMakeLists.txt", root / "src/CMakeLists.txt");
    for (const Include& include : Includes)
        write(root / "src" / include.file, std::string("#pragma once\n") + include.line + "\n");
    support::Child check({(Project / "tools/floors").string(), root.string()});
    std::vector<std::string> told;
    while (auto line = check.readLine()) told.push_back(*line);
    return {told, check.wait()};
}

TEST(Floors, EachIncludeThatBreaksThePlanIsToldWithItsFileAndLine) {
    const support::TemporaryFolder folder;
    const auto [told, status] = checkTree(folder.path());
    EXPECT_NE(status, 0);
    for (const Include& include : Includes) {
        const std::string where = std::string("src/") + include.file + ":2: ";
        const bool isTold = std::ranges::any_of(told, [&](const std::string& line) { return line.starts_with(where); });
        EXPECT_EQ(isTold, !include.allowed) << include.file << ": " << include.line;
    }
    // Each fault once, and the count of them.
    EXPECT_EQ(told.size(), std::ranges::count(Includes, false, &Include::allowed) + 1) << testing::PrintToString(told);
}

}  // namespace
