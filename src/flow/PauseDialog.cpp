/*
 * Pauses the music and stacks three buttons on a panel, each of which passes the player's choice
 * to the delegate. Leaving also reports the game as left.
 */
#include "flow/PauseDialog.h"

#include "engine/Audio.h"
#include "engine/Services.h"
#include "shell/bridge/networkUtil.h"

namespace game {
namespace {

constexpr auto Title = "data_img_13_03_001.png";
constexpr auto Backing = "data_img_13_02.png";
constexpr auto Knight = "knight3_1.png";
constexpr ButtonArt Continue{"data_img_13_04.png", "data_img_13_05.png"};
constexpr ButtonArt Restart{"data_img_13_06.png", "data_img_13_07.png"};
constexpr ButtonArt Leave{"data_img_13_08.png", "data_img_13_09.png"};

}  // namespace

PauseDialog::PauseDialog(PauseDialogDelegate& delegate, const PlayDescriptor& game) {
    const auto panel = add(picture(art::Panel).at(screen.centre));
    add(picture(Backing).at(screen.centre));
    add(picture(Knight).anchor(anchor::Bottom).at(panel->point(0.85, 0.985)));
    add(picture(Title).at(panel->point(0.5, 1)));

    const auto resume = [&delegate] { delegate.continueGame(); };
    // Copies the descriptor, since the tap comes after the constructor's argument may be gone. The
    // delegate is held by reference and must outlive the dialog.
    const auto leave = [&delegate, game] {
        delegate.backlevel();
        // Converts by number, so the two enumerations have to keep matching values.
        const auto play = static_cast<networkUtil::Play>(game.startMode);
        networkUtil::setLevel(play, game.targetId, networkUtil::Milestone::Left);
    };
    // Added first because the other two are placed from it, each a quarter of its height away.
    const auto restart =
        dialogMenu->add(closingButton(Restart, [&delegate] { delegate.runResat(); }).at(screen.centre));
    dialogMenu->add(closingButton(Continue, resume).anchor(anchor::Bottom).at(restart->point(0.5, 1.25)));
    dialogMenu->add(closingButton(Leave, leave).anchor(anchor::Top).at(restart->point(0.5, -0.25)));

    if (audio().isMusicPlaying()) audio().setMusicPaused(true);
}

}  // namespace game
