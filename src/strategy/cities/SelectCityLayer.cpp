/*
 * Builds the list of city cards and keeps it current. `rerefreshCity` rebuilds everything from the
 * store, while a timer refreshes levy times and exhausted guards once a second. Touches depend on
 * two things, a show that makes the list deaf and a running lesson, which `updateBars` combines.
 */
#include "strategy/cities/SelectCityLayer.h"

#include "rules/Cities.h"
#include "shell/bridge/networkUtil.h"
#include "shell/store/Database.h"

namespace game {
namespace {

constexpr double CardGap = 5;

}  // namespace

SelectCityLayer::SelectCityLayer() : BaseLayer(ScreenId::Cities) {
    dimBackground();
    list_ = add(make<RowList>(betweenBars(), make<MyMenu>()));
    rerefreshCity();
    lesson_ = add(make<Lesson>(*this));
    lesson_->onChange = [this] {
        // The room that a lesson opened in the list closes with it.
        if (!lesson_->isRunning()) list_->closeGap();
        updateBars();
    };
    // Comes after `onChange` is set, so that a lesson which begins here already switches the bars.
    initRawRecruit();
    every(1s, [this] { _update(); });
    networkUtil::runEvent(networkUtil::Event::CitiesOpened);
}

void SelectCityLayer::rerefreshCity() {
    // The scroll position is taken before the list is emptied and restored once it is full again.
    // The old cards leave the map too, so references got from `card` must not be kept across this
    // call.
    const double depth = list_->depth();
    list_->clear();
    cards_.clear();
    CityCardDelegate& delegate = *this;
    // A card draws a task for a city that has none.
    store::transaction([&] {
        for (const store::City& city : store::listedCities()) {
            if (city.owned) {
                cards_[city.id] = list_->append(make<CityCard>(city, delegate), CardGap);
            } else {
                list_->append(extraSlotCard(city), CardGap);
            }
        }
    });
    list_->scrollToTop(depth);
}

Draft<Node> SelectCityLayer::extraSlotCard(const store::City& slot) {
    const auto openLock = [this, id = slot.id] { runAlertDialog(Alert::UnlockCitySlot, id); };
    // A slot that isn't on offer looks the same but is a plain picture, so it can't be tapped.
    Draft<Node> card(rules::isSlotOnOffer(slot) ? Ref<Node>(button({art::Card}, openLock)) : picture(art::Card));
    card->add(chainedLock(card->width()).scale(1 / screen.artScale).at(card->inside().centre()));
    return card;
}

void SelectCityLayer::_update() {
    for (const auto& [id, card] : cards_) {
        card->setZhengshouTime();
        card->updateGuard();
    }
}

void SelectCityLayer::setTouchEnableds(bool enabled) {
    list_->setDeaf(!enabled);
    updateBars();
}

void SelectCityLayer::updateBars() {
    // Both must allow it: when a show ends during a lesson, the list listens again but the bars
    // stay off.
    setBarsEnabled(!list_->isDeaf() && !lesson_->isRunning());
}

}  // namespace game
