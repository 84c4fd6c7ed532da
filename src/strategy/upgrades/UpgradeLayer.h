#pragma once

#include "rules/Upgrades.h"
#include "strategy/upgrades/UpgradePage.h"
#include "ui/BaseLayer.h"
#include "ui/Lesson.h"

namespace game {

/// The upgrades screen: a page for each of the ten, in a ring that arrows and swipes turn.
class UpgradeLayer : public BaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<UpgradeLayer>(); }
    UpgradeLayer();

    bool ccTouchBegan(Point point) override;
    void ccTouchEnded(Point point) override;

    void popAlertDialog() override;
    void updateSuccess(int gold, int diamonds) override;

private:
    void initUI();
    void addDots();
    Upgrade upgrade() const { return Upgrades.at(page_); }
    UpgradePage& page() const { return *pages_.at(page_); }
    /// `direction` is 1 for the next page and -1 for the one before.
    void turnPage(int direction);
    void setDotPosition();

    void leftMenuCallback() { turnPage(-1); }
    void rightMenuCallback();
    void mYmenuCallback();
    void updateData(rules::UpgradeTerms terms);
    void runActionAnim(int newGrade);
    /// From its start until the celebration of an upgrade, and the shade behind it, have faded out.
    static Seconds celebrationTime();
    double dotsTop() const;
    /// Where the lesson's hint that a tap goes on stands: above the page dots.
    double hintHeight() const;

    // UpgradeTutorial.cpp
    void initRaw();
    void rawRecruit1();
    void takeFreeUpgrade();
    void rawRecruit2();
    void rawRecruit3();

    Ref<Menu> pageMenu_;
    std::vector<Ref<UpgradePage>> pages_;
    std::size_t page_ = 0;
    std::vector<Ref<Sprite>> dots_;
    Ref<Sprite> marker_;
    double swipeStart_ = 0;
    Ref<Node> celebration_;
    Ref<Node> shade_;  ///< Behind the celebration. Taps go through it.
    Ref<Lesson> lesson_ = add(make<Lesson>(*this, hintHeight()));
};

}  // namespace game
