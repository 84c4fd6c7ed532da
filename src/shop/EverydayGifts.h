#pragma once

#include "rules/Gifts.h"
#include "ui/ShopDoor.h"

namespace game {

/// The calendar of the thirty daily gifts. Left open across midnight, it keeps the day on which it was opened.
class EverydayGifts : public ShoppingDialog {
public:
    explicit EverydayGifts(EverydayGiftsDelegate& delegate);

private:
    void addDay(Menu& listMenu, const store::DailyGift& gift, Point top);
    /// `shown` is the state in which the row was built, and `mark` what shows it.
    void claim(int day, rules::DayState shown, Node& mark);
    void closeCallBack();

    EverydayGiftsDelegate& delegate_;
    int today;
};

}  // namespace game
