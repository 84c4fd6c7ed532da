#pragma once

#include <functional>

#include "engine/Layer.h"
#include "shell/TeamLimits.h"
#include "ui/Delegates.h"
#include "ui/PlayDescriptor.h"

namespace game {

class BaseDialog;

/// The screens of the bottom bar, in its order.
enum class ScreenId { LevelMap = 90300, Upgrades, Cities, Guards, Exploration, Gifts, Settings };

/// Whether the player asked for the gold exchange, or was led to it by a lack of gold.
enum class ExchangeReason { Asked, ShortOfGold };

enum class HelpTab { Play, Guards, Skills, Cities };

/// How lower floors make the screens and dialogs of higher ones. The application fills the table in.
struct Routes {
    using Scene = engine::Ref<engine::Scene>;
    using Dialog = engine::Ref<BaseDialog>;

    std::function<Scene(ScreenId)> barScreen;
    std::function<Scene(const PlayDescriptor&)> play;

    std::function<Dialog(BuyDiamondDelegate&)> diamondOffer;
    std::function<Dialog(BuyMoneyDelegate&)> diamondShop;
    std::function<Dialog(BuyExperienceDelegate&, ExchangeReason)> goldExchange;
    /// The cheaper gold that may be offered after a cancelled exchange.
    std::function<Dialog(PopDialogDelegate&)> goldOffer;

    std::function<Dialog(ListTechDialogDelegate&, HelpTab)> help;
    /// The choice of a guard to take the place of one of the team.
    std::function<Dialog(GuardSelectDialogDelegate&, int replacedGuard, TeamMates others)> teamSwap;
};

inline Routes routes;

/// The usual fade from one screen to another.
inline constexpr engine::Seconds ScreenFade{1};

/// Replaces the running scene, at once or through a fade.
void goTo(Routes::Scene scene, engine::Seconds fade = {});
void goTo(ScreenId id, engine::Seconds fade = {});

/// The screen from which games of this mode are started.
ScreenId homeOf(StartMode mode);

}  // namespace game
