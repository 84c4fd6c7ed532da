/*
 * Runs the whole desktop back end without a screen or speakers and checks input, waking, sound
 * errors and exit statuses. The fixture is itself the application: run calls its launch, which
 * shows a listening scene and posts the test's script, and the script then pushes SDL events or
 * quits. What the game receives goes into a diary, and what is printed as an error is caught for
 * comparison. A script has to quit or throw, or run would never return.
 */
#include <SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <thread>

#include "desktop/Desktop.h"
#include "desktop/FolderLock.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Errors.h"
#include "engine/Files.h"
#include "engine/Services.h"
#include "support/Folders.h"

namespace desktop {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Diary = std::vector<std::string>;

/// Writes down its input, with positions in tenths of the screen.
class Listener : public Layer {
public:
    explicit Listener(Diary& diary) : diary_(diary) { listenForTouches(0, Swallow::Yes); }

    // Taking the touch is what makes its later moves and its end arrive here.
    bool ccTouchBegan(Point point) override {
        note("began", point);
        return true;
    }
    void ccTouchMoved(Point point) override { note("moved", point); }
    void ccTouchEnded(Point point) override { note("ended", point); }
    void ccTouchCancelled() override { diary_.push_back("cancelled"); }
    void keyBackClicked() override { diary_.push_back("back"); }

private:
    // A screen of 720 by 1280 has tenths of 72 and 128, so its middle is written as 5 5.
    void note(const char* what, Point point) {
        diary_.push_back(fmt::format("{} {:.0f} {:.0f}", what, point.x / 72, point.y / 128));
    }

    Diary& diary_;
};

/// The back end on SDL's dummy devices, running a game that does as the test says.
class Desktop : public testing::Test, public Application {
protected:
    // The variables have to be set before run starts SDL. Without the display variables a real
    // desktop can't be found either. They belong to the process, so each test sets the drivers
    // anew and undoes what an earlier one chose.
    Desktop() {
        setenv("SDL_VIDEODRIVER", "dummy", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("XDG_RUNTIME_DIR");
    }

    // May be called several times in a test: the complaints are those of the last run, while the
    // diary goes on.
    int play(std::function<void()> script) {
        script_ = std::move(script);
        testing::internal::CaptureStderr();
        const int status = run(*this, assets.path(), player.path() / "saves");
        complaints = testing::internal::GetCapturedStderr();
        return status;
    }

    void launch() override {
        director().setScreenSize({720, 1280});
        director().replaceScene(sceneOf<Listener>(diary));
        // Posted rather than called, so that it runs inside the main loop, with the scene in
        // place.
        post(script_);
    }
    void enterBackground() override { diary.push_back("background"); }
    void enterForeground() override { diary.push_back("foreground"); }

    // SDL copies the event into its queue, so the local one may go.
    static void send(SDL_Event event) { SDL_PushEvent(&event); }
    static void press(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = x, .y = y}});
    }
    static void release(int x, int y) {
        send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }
    static void move(int x, int y) { send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    // A repeat other than 0 means that the key is being held down.
    static void escape(Uint8 repeat) {
        send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
    }
    static void tellWindow(SDL_WindowEventID what) {
        send({.window = {.type = SDL_WINDOWEVENT, .event = Uint8(what)}});
    }

    // Tries the numbers from 1 upwards until a window answers, so it must be called only while one
    // exists.
    static SDL_Window* window() {
        for (Uint32 id = 1;; ++id) {
            if (SDL_Window* found = SDL_GetWindowFromID(id)) return found;
        }
    }

    support::TemporaryFolder assets, player;
    Diary diary;
    std::string complaints;

private:
    std::function<void()> script_;
};

TEST_F(Desktop, TheMouseIsAFingerWithinTheLetterboxAndEscapeIsBack) {
    const int status = play([] {
        // The game keeps its shape of 9 to 16, so 640 pixels of height leave it 360 of the 560
        // pixels of width.
        SDL_SetWindowSize(window(), 560, 640);  // Bars of 100 pixels on both sides.
        move(280, 320);
        press(280, 320, SDL_BUTTON_RIGHT);
        // This press lies in the left bar, so no touch begins and the release counts for nothing.
        press(50, 320), release(280, 320);
        // x 136 is 36 of 360 pixels into the game, one tenth, and y 576 is one tenth from the
        // bottom, since the game counts upwards. A touch that began inside may end in the bar,
        // here at 11 tenths.
        press(136, 576), move(280, 320), release(496, 64);
        escape(false), escape(true);
        // Minimising takes the touch away, so the release that follows must not end it a second
        // time.
        press(280, 320), tellWindow(SDL_WINDOWEVENT_MINIMIZED), release(280, 320);
        // The system tells of the return twice, but the game must hear of it once.
        tellWindow(SDL_WINDOWEVENT_RESTORED), tellWindow(SDL_WINDOWEVENT_SHOWN);
        quit();
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(complaints, "");
    EXPECT_THAT(diary, ElementsAre("began 1 1", "moved 5 5", "ended 11 9", "back", "began 5 5", "cancelled",
                                   "background", "foreground"));
}

TEST_F(Desktop, ATaskFromAnotherThreadEndsTheIdleSleep) {
    // Declared outside the script because its destructor waits for the thread; inside, it would
    // hold up the main loop until the task had been posted.
    std::jthread host;
    const auto start = std::chrono::steady_clock::now();
    const auto postLater = [] {
        // Long enough for the loop to fall asleep, so that the task has to wake it.
        std::this_thread::sleep_for(200ms);
        post(quit);
    };
    EXPECT_EQ(play([&] { host = std::jthread(postLater); }), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
}

TEST_F(Desktop, ADamagedSoundOrAMissingSoundDeviceIsToldOnceAndThePlayGoesOn) {
    replaceFile(assets.path() / "noise.mp3", "this is no sound");
    const auto makeNoise = [] {
        audio().playMusic("noise.mp3");
        audio().playEffect("noise.mp3");
        // After unloading, the next play meets the damaged file afresh, and the complaint must
        // still not be repeated.
        audio().unloadEffect("noise.mp3");
        audio().playEffect("noise.mp3");
        audio().stopMusic();
        quit();
    };
    EXPECT_EQ(play(makeNoise), 0);
    EXPECT_EQ(complaints, fmt::format("Barrel Brigade: {}/noise.mp3: this sound is damaged\n", assets.path().string()));

    // SDL has no driver of this name, so opening the device fails.
    setenv("SDL_AUDIODRIVER", "none", true);
    EXPECT_EQ(play(makeNoise), 0);
    EXPECT_EQ(complaints, "Barrel Brigade: there is no sound device, so the game is silent\n");
}

TEST_F(Desktop, WhatStopsTheGameIsToldInOneLineWithAFailingStatus) {
    EXPECT_EQ(play([] { throw FatalError("some/file", "is damaged"); }), 1);
    EXPECT_EQ(complaints, "Barrel Brigade: some/file: is damaged\n");
    {
        // Holds the folder as a second running copy would. The lock ends with this block, so the
        // next run succeeds.
        const FolderLock otherCopy(player.path() / "saves");
        EXPECT_EQ(play(quit), 1);
        EXPECT_THAT(complaints, HasSubstr("already running"));
    }
    EXPECT_EQ(play(quit), 0);

    // The fixture has removed DISPLAY, so this driver can't start.
    setenv("SDL_VIDEODRIVER", "x11", true);
    EXPECT_EQ(play(quit), 1);
    EXPECT_THAT(complaints, HasSubstr("no display"));

    std::filesystem::remove_all(player.path() / "saves");
    // With a plain file in its place the folder can't be made. The driver is still the failing
    // one, yet the complaint has to be about the folder.
    replaceFile(player.path() / "saves", "a file in the folder's place");
    EXPECT_EQ(play(quit), 1);
    EXPECT_THAT(complaints, HasSubstr("saves: the folder for your progress can't be opened"));
}

}  // namespace
}  // namespace desktop
