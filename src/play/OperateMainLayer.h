#pragma once

#include "board/Score.h"
#include "flow/SuccessDialog.h"
#include "flow/tutorial/NewbieGuide.h"
#include "play/BoosterShow.h"
#include "play/Brigade.h"
#include "play/ChainLine.h"
#include "play/ColourPicker.h"
#include "play/Flows.h"
#include "play/Gauge.h"
#include "shell/bridge/networkUtil.h"
#include "ui/BaseLayer.h"

namespace game {

/// The play screen: one game on the board that the stored level strings describe. It leads from step to step, asks
/// `board` what happens and has the classes in `play` show it. Its members are spread over files by concern.
class OperateMainLayer : public BaseLayer,
                         public PauseDialogDelegate,
                         public SuccessDialogDelegate,
                         public FailedDialogDelegate,
                         public BuyPropDelegate,
                         public NewbieGuideDelegate {
public:
    static Ref<Scene> scene(const PlayDescriptor& descriptor) { return sceneOf<OperateMainLayer>(descriptor); }
    explicit OperateMainLayer(const PlayDescriptor& descriptor);

    const PlayDescriptor& descriptor() const { return descriptor_; }
    const board::LevelState& level() const override { return level_; }
    const play::BoardGeometry& geometry() const { return geometry_; }
    bool waitsForMove() const override { return touchEnabled_ && !moveRunning_ && !level_.isOver(); }
    bool bannerFlies() const override { return street_.cheerFlies(); }
    bool dropFlies() const override { return barrels_.dropFlies(); }
    bool moveRuns() const override { return moveRunning_; }
    std::vector<const Node*> figures() const override;
    void settleFigures() override { hud_->settle(); }

    // Input.cpp
    bool ccTouchBegan(Point point) override;
    void ccTouchMoved(Point point) override;
    void ccTouchEnded(Point point) override;
    void ccTouchCancelled() override;

    // Props.cpp
    void excuteBuyProp(int number, int amount) override;
    void runBuyDialog() override { BaseLayer::runBuyDialog(); }

    // Ending.cpp
    void excuteFaild(int moves, int price) override;
    void runFailedSuccess(int price) override;

    // Leaving.cpp
    void continueGame() override;
    void runResat() override { runAlertDialog(Alert::RestartLevel); }
    void backlevel() override { runAlertDialog(Alert::LeaveLevel); }
    void _resatPauseGame() override;
    void _backlevel() override;
    void runEnterLevel() override;

    // For the tutorial.
    void setTouchEnableds(bool enabled) override { hud_->buttonMenu().setEnabled(enabled); }
    void setTouchEnabledsItem(bool enabled) override { hud_->setMenuEnabelds(enabled); }
    Menu* getMenu() override { return &hud_->buttonMenu(); }
    std::vector<const Node*> propParts(board::Prop prop) const override { return (*hud_)[prop].parts(); }
    Menu* getPropMenu() override { return &picker_->menu(); }
    void setTouchX(bool enabled) override { touchEnabled_ = enabled; }

private:
    // OperateMainLayer.cpp
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void finshBg2();
    void finshHomeAnim();
    void beginGameInfo2();
    void finshGameInfoAnim();
    bool isNewG() const;
    void report(networkUtil::Milestone milestone, int fires = 0, int hammers = 0, int colourChanges = 0) const;
    play::Stage stage() { return {*this, level_, geometry_}; }
    bool isNumberedLevel() const { return descriptor_.startMode == StartMode::Level; }

    // Input.cpp
    std::optional<board::Coord> overGem(Point point) const;

    // Turn.cpp
    void removeSquares(board::Cells chain);
    bool showsBursts() const;
    void exitAnim(const board::Flow& flow, const board::FlowEvent& event);
    void disappearingGems();
    void doneBarrel() override;
    void releaseDrop(board::BarrelType liquid, board::Coord target);
    void doneBoutGame();
    void endTurn();
    void awaitNextMove();

    // Props.cpp
    void propCallback(board::Prop prop);
    void buyPropCallback(board::Prop prop);
    bool checkUnlocked(board::Prop prop);
    void arm(std::optional<board::Prop> prop);
    void useArmedProp(board::Coord cell);
    void strike(board::Coord cell);
    void chPropCallback(board::Type colour);
    void checkProp(board::Prop prop) const;

    // Ending.cpp
    void runSuccess();
    void settleWin();
    void storeWin();
    void runSuccess2();
    void runFaild();
    void runFaild2();
    void stopPlay();
    void showBanner(const char* name, int z, const char* sound, play::Then then);
    void showSpent(Price price);

    // Leaving.cpp
    void runPause();

    // The offer to skip a level, which this name is for in the base, never opens here.
    using BaseLayer::runSuccess;

    const PlayDescriptor descriptor_;
    /// The lesson that this game begins with, if any. What it needs of the board holds for the whole game.
    const script::Script* lesson_;
    board::LevelState level_;
    /// What the result will show, stored as the level was won.
    std::variant<std::monostate, LevelWin, CityWin> win_;
    const play::BoardGeometry geometry_;

    play::Street street_{stage()};
    play::BarrelField barrels_{stage()};
    play::ChainLine chainLine_{stage(), barrels_};
    NewbieGuide guide{
        *this, *this, {geometry_.boardOrigin, {geometry_.cellWidth, geometry_.cellHeight}}, geometry_.playScale};
    // These appear one after the other while the level opens.
    std::optional<play::Hud> hud_;
    std::optional<play::Gauge> waterGauge_;
    std::optional<play::Gauge> oilGauge_;
    std::optional<play::ColourPicker> picker_;
    std::optional<play::Brigade> brigade_;
    std::optional<play::BoosterShow> boosters_;

    bool touchEnabled_ = false;  ///< Off during the opening, and while the tutorial holds the board.
    bool moveRunning_ = false;
    bool techniquesRun_ = false;  ///< The turn's techniques act, and its end is yet to come.
    std::optional<board::Prop> armed_;

    // The latest move.
    board::Cells chain_;
    board::Cells newBarrels_;
    std::optional<play::Flows> flows_;
};

}  // namespace game
