/*
 * Asks the rules to take a city over, shows a toast for the outcome and, on success, schedules the
 * change of screen.
 */
#include "flow/TakeOver.h"

#include "rules/Exploration.h"
#include "ui/Routes.h"

namespace game {
namespace {

constexpr auto AllCitiesOwned = "key55";
constexpr auto CityIsYours = "key56";
constexpr auto NoFreePlot = "key59";

// NothingConquered would get the text for a missing plot here, so takeOverCity returns before
// asking.
std::string_view toastOf(rules::TakeOver outcome) {
    if (outcome == rules::TakeOver::Done) return CityIsYours;
    return outcome == rules::TakeOver::AllCitiesOwned ? AllCitiesOwned : NoFreePlot;
}

}  // namespace

bool takeOverCity(CommonLayer& host, int cityId, Seconds fade) {
    const rules::TakeOver outcome = rules::takeOver(cityId);
    if (outcome == rules::TakeOver::NothingConquered) return false;
    host.alertPrompt(screen.centre, anchor::Bottom, message(toastOf(outcome)));
    if (outcome != rules::TakeOver::Done) return false;
    // Keeps its own copy of fade, as it runs after this function has returned.
    const auto retenHome = [fade] { goTo(ScreenId::Cities, fade); };
    host.after(1s, retenHome);
    return true;
}

}  // namespace game
