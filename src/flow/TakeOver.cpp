#include "flow/TakeOver.h"

#include "rules/Exploration.h"
#include "ui/Routes.h"

namespace game {
namespace {

std::string_view toastOf(rules::TakeOver outcome) {
    if (outcome == rules::TakeOver::Done) return "key56";
    return outcome == rules::TakeOver::AllCitiesOwned ? "key55" : "key59";
}

}  // namespace

bool takeOverCity(CommonLayer& host, int cityId, Seconds fade) {
    const rules::TakeOver outcome = rules::takeOver(cityId);
    if (outcome == rules::TakeOver::NothingConquered) return false;
    host.alertPrompt(screen.centre, anchor::Bottom, message(toastOf(outcome)));
    if (outcome != rules::TakeOver::Done) return false;
    host.after(1s, [fade] { goTo(ScreenId::Cities, fade); });
    return true;
}

}  // namespace game
