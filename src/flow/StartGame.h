#pragma once

#include "rules/Team.h"
#include "ui/ShopDoor.h"

namespace game {

class BoosterRow;
class GameValues;
class TeamRow;

/// The dialog before every game: it settles the board, the team and the boosters, and hands over to the play screen.
class StartGame : public ShoppingDialog,
                  public StartGameDelegate,
                  public GuardSelectDialogDelegate,
                  public ListTechDialogDelegate {
public:
    StartGame(StartGameDelegate& delegate, const PlayDescriptor& game);

    void backSelect(int replacedGuard, int guard) override;

private:
    void initPanel(int teamSize);
    void initHeader();
    /// The rest, once the dialog has slid in.
    void runInit();
    void initTeam();
    void initMenu();
    void initLevelData();

    void foreverMenuCallback(Booster booster);
    void setNewGuard(int guardId);
    void toTechCallback();
    void startGameCallback();
    void handOver();
    void sendGameScene();
    void backMenuCallback();
    /// Covers the dialog, walks the loading dot, and calls `leave` on the second tick.
    void load(Seconds tick, std::function<void()> leave);

    // The tutorial (start/StartLessons.cpp).
    void initRaw();
    bool isGivenLessonProps() const;
    bool isLedToStart() const;
    void rawRecruit1();  ///< The free props of the first task and battles.
    void rawRecruit2();  ///< The team.
    void rawRecruit3();  ///< Just the start button.
    void pointAtStart(const Caption& caption);

    PlayDescriptor game_;
    rules::Mission mission_;
    Rect panel_;
    Ref<BoosterRow> boosters_;
    Ref<GameValues> values_;
    std::vector<Ref<TeamRow>> team_;
    Ref<MenuItem> start_;
    Ref<MenuItem> back_;
};

}  // namespace game
