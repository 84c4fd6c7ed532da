/*
 * Lays out three rows: a switch for music, one for sound, and the buttons for help and quitting.
 * Both switches are built by the same method, which gets a reference to a global flag and a
 * function that flips it. A tap first flips the flag and stores it, then moves the knob and fades
 * the light to match the flag's new value.
 */
#include "app/SettingLayer.h"

#include "engine/Audio.h"
#include "engine/Services.h"
#include "shell/SettingKeys.h"
#include "shell/bridge/DataSynchroniz.h"
#include "shell/bridge/networkUtil.h"

namespace game {
namespace {

constexpr auto MusicCaption = "data_img_07_10.png";
constexpr auto SoundCaption = "data_img_07_11.png";
constexpr auto Knob = "data_img_07_05.png";
constexpr auto LitTrack = "switch_lit.png";
constexpr auto OnMark = "data_img_07_12.png";
constexpr auto OffMark = "data_img_07_13.png";
constexpr ButtonArt SwitchTrack{"data_img_07_14.png"};
constexpr ButtonArt Help{"data_img_07_03.png", "data_img_07_03_2.png"};
constexpr ButtonArt Quit{"data_img_07_04.png", "data_img_07_04_2.png"};
constexpr double LogoScale = 0.62;
constexpr Seconds FlipTime = 0.2s;
enum Z { RowZ = 100, KnobZ = 2001 };

}  // namespace

SettingLayer::SettingLayer() : BaseLayer(ScreenId::Settings) {
    dimBackground();
    // Places a strip by its distance from the middle row, 1 being the row above and -1 the row
    // below. The pitch is 0.93 of the drawn height, so neighbouring strips overlap a little: at a
    // height of 100 and a scale of 2 they lie 186 apart. Answers the strip's box, in which the
    // row's contents are placed.
    const auto addRow = [this](double rowsUp) {
        const double pitch = 0.93 * sizeOf(art::Strip).height * screen.artScale;
        return add(picture(art::Strip).at(screen.centre + Point(0, rowsUp * pitch)).z(RowZ))->box();
    };
    const Rect topRow = addRow(1);
    add(picture(art::Logo).scale(LogoScale).anchor(anchor::Bottom).at(topRow.point(0.5, 1)));
    addSwitch(topRow, MusicCaption, GlobalSchedule::isBackMusic, closeMusic);
    addSwitch(addRow(0), SoundCaption, GlobalSchedule::isSound, closeSound);

    const Rect row = addRow(-1);
    headMenu->add(button(Help, [this] { helpMenuCallBack(); }).anchor(anchor::Left).at(row.point(0.15, 0.5)));
    headMenu->add(button(Quit, quitMenuCallBack).anchor(anchor::Right).at(row.point(0.85, 0.5)));
}

// The button's callback keeps referring to `isOn` after this method has returned, so the flag must
// outlive the layer. A local variable or a temporary won't do.
void SettingLayer::addSwitch(const Rect& row, std::string_view caption, const bool& isOn, void (*flip)()) {
    add(picture(caption).anchor(anchor::Left).at(row.point(0.05, 0.5)).z(RowZ));

    const double width = sizeOf(SwitchTrack.normal).width * screen.artScale;
    // Puts the right edge of the track at 83 percent of the row, whatever the width of the art.
    const Point middle = row.point(0.83, 0.5) - Point(width / 2, 0);
    add(picture(OnMark).at(middle - Point(0.75 * width, 0)).z(KnobZ));
    add(picture(OffMark).at(middle + Point(0.75 * width, 0)).z(KnobZ));

    const auto light = add(picture(LitTrack).at(middle).opacity(isOn ? Opaque : 0).z(KnobZ));
    const auto knob = add(picture(Knob).z(KnobZ));
    // With a track 100 wide and a knob 40 wide the swing is 40, so the outer edge of the knob ends
    // 60 from the middle, just past the track's own edge at 50.
    const Point swing(0.6 * width - knob->width() / 2, 0);
    // Reads the flag anew at each call. On is to the left, next to its mark.
    const auto knobPlace = [=, &isOn] { return isOn ? middle - swing : middle + swing; };
    knob->setPosition(knobPlace());
    headMenu->add(button(SwitchTrack, [=, &isOn] {
                      // Must come before the animations, since knobPlace and the fade both read
                      // the flag that this changes.
                      flip();
                      // Ends a move that is still running after a quick second tap, which would
                      // otherwise pull against the new one.
                      knob->stopAllActions();
                      knob->run(moveTo(FlipTime, knobPlace()));
                      light->stopAllActions();
                      light->run(fadeTo(FlipTime, isOn ? Opaque : 0));
                  }).at(middle));
}

void SettingLayer::closeMusic() {
    const bool on = GlobalSchedule::isBackMusic = !GlobalSchedule::isBackMusic;
    // The stored value is the reverse of the flag: 1 means off.
    GlobalSchedule::setleng(setting::MusicOff, on ? 0 : 1);
    on ? playMusic(sound::MenuMusic) : audio().stopMusic();
}

void SettingLayer::closeSound() {
    const bool on = GlobalSchedule::isSound = !GlobalSchedule::isSound;
    GlobalSchedule::setleng(setting::SoundOff, on ? 0 : 1);
    on ? onClickMenu() : audio().stopEffects();
}

void SettingLayer::helpMenuCallBack() {
    open(routes.help(*this, HelpTab::Play), entrance::FromRight);
}

void SettingLayer::quitMenuCallBack() {
    networkUtil::runEvent(networkUtil::Event::Quit);
    // The event and the logout are sent before the host is told to exit.
    networkUtil::logout();
    DataSynchroniz::exitGame();
}

}  // namespace game
