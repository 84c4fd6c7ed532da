/*
 * Builds a strip of boosters and keeps which of them are chosen. A tap on an icon or its plate
 * only calls onTap; the choice changes when the owner answers with toggle, which flips the flag
 * and redraws the plate. The constructor uses the same toggle to choose what is in stock.
 */
#include "flow/start/BoosterRow.h"

#include "rules/Boosters.h"
#include "shell/GlobalSchedule.h"

namespace game {
namespace {

constexpr auto PlatePicture = "data_img_14_06_06_009.png";
constexpr auto PriceMark = "data_img_14_06_06_012.png";
constexpr auto TickedBox = "data_img_14_06_06_014.png";
constexpr Size StripSize(596, 212);
constexpr double StripCorner = 22;
constexpr Size NumberRoom(80, 44);
constexpr double LockScale = 0.45;

constexpr std::array EmptyBoxes{"data_img_14_06_06_011.png", "data_img_14_06_06_010.png", "data_img_14_06_06_013.png"};

}  // namespace

BoosterRow::BoosterRow(Point top, bool open, const std::function<void(Booster)>& onTap) {
    const auto strip =
        add(stretched(art::SlimStrip, StripSize, StripCorner).scale(screen.artScale).anchor(anchor::Top).at(top));
    for (const Booster booster : Boosters) {
        const int index = indexOf(booster);
        // Holds its own copy of onTap, since the constructor's reference may be gone by the time
        // of a tap.
        const auto tap = [onTap, booster] { onTap(booster); };
        // Indexes 0, 1 and 2 stand at 0.18, 0.5 and 0.82 of the strip's width.
        const auto icon = add(button({art::BoosterIcons[index]}, tap)
                                  .anchor(anchor::Top)
                                  .at(strip->point(0.5 + 0.32 * (index - 1), 0.945)));
        const auto plate = add(button({PlatePicture}, tap).anchor(anchor::Top).at(icon->point(0.5, 0)));
        // A locked booster leaves its entry in plates_ empty, so toggle, which writes to the
        // plate's parts, is for an open row only.
        if (!open) {
            // Before they open, a padlock stands in place of the box and the price, and a tap says when.
            icon->setTint(art::LockedTint);
            plate->setTint(art::LockedTint);
            add(picture(art::Padlock).scale(LockScale).at(plate->point(0.5, 0.5)));
            continue;
        }
        const int price = rules::boosterPrice(booster).amount;
        plates_[index] = {add(picture(EmptyBoxes[index]).at(plate->point(0.5, 0.5))),
                          add(picture(PriceMark).at(plate->point(0.5, 0.5))),
                          add(words(price, font::Amount).anchor(anchor::Right).at(plate->point(0.89, 0.5)))};
        // Has to follow the filling of plates_, because toggle changes the box and the number made
        // there.
        if (GlobalSchedule::getForeverProp(booster) > 0) toggle(booster);
    }
}

void BoosterRow::toggle(Booster booster) {
    const int index = indexOf(booster);
    const Plate& plate = plates_[index];
    chosen_[index] = !chosen_[index];
    plate.box->setPicture(chosen_[index] ? TickedBox : EmptyBoxes[index]);
    plate.diamond->setVisible(false);
    plate.number->setText("×" + std::to_string(GlobalSchedule::getForeverProp(booster)));
    // Fitted after each change of text, as a longer count could outgrow the plate.
    plate.number->shrinkToFit(NumberRoom);
}

}  // namespace game
