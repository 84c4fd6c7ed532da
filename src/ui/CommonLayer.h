#pragma once

#include "shell/GlobalSchedule.h"
#include "ui/Spotlight.h"
#include "ui/Toast.h"

namespace game {

class BaseDialog;

/// How a dialog comes in: it slides to its place, and then dims what lies behind it.
struct Entrance {
    enum From { Top, Right, Bottom };

    From from = Top;
    Seconds slide = 0.7s;
    Action (*ease)(Action) = easeBackInOut;
    int z = 999999;
    int dim = 140;
    Seconds dimTime = 0.2s;

    constexpr Entrance atZ(int order) const { return {from, slide, ease, order, dim, dimTime}; }
    constexpr Entrance dimmed(int opacity, Seconds time = 0.2s) const { return {from, slide, ease, z, opacity, time}; }
};

namespace entrance {
/// From the top, with a swing.
inline constexpr Entrance Drop;
/// The same, in front of other dialogs.
inline constexpr Entrance DropInFront = Drop.atZ(1000000);
/// For a gift pack that nobody asked for.
inline constexpr Entrance GiftPack = DropInFront.dimmed(120);
/// From the top, at once: for a dialog over another.
inline constexpr Entrance Quick{.slide = 0.2s, .ease = easeSineOut};
/// The same without dimming, for the offer of diamonds over a dialog, and with more of it.
inline constexpr Entrance QuickUndimmed = Quick.dimmed(0);
inline constexpr Entrance QuickDark = Quick.dimmed(180);
/// For the help pages.
inline constexpr Entrance FromRight{.from = Entrance::Right, .slide = 0.2s, .ease = easeSineOut, .dim = 128};
}  // namespace entrance

/// What screens and dialogs have in common: they open dialogs, show toasts and can be part of the tutorial.
class CommonLayer : public ColourLayer {
public:
    /// Adds the dialog and slides it in.
    void open(const Ref<BaseDialog>& dialog, const Entrance& entrance = entrance::Drop);

    /// A toast that rises to `point`.
    void alertPrompt(Point point, Point anchor, const std::string& text);
    /// The same, to the middle of the screen.
    void alertPrompt(const std::string& text) { alertPrompt(screen.centre, anchor::Centre, text); }
    /// A toast that rises from the middle of the screen, and stays longer.
    void alertPrompt2(const std::string& text);

    /// Made on first use.
    Spotlight& spotlight();
    static int getStep(Track track) { return GlobalSchedule::getStep(track); }
    static void seveStep(TutorialStep step) { GlobalSchedule::seveStep(step); }
    /// Whether the tutorial is running and stands at that step.
    static bool isAtStep(TutorialStep step) { return GlobalSchedule::isAtStep(step); }

protected:
    struct ToastStyles {
        ToastStyle placed;
        ToastStyle centred;
    };

    explicit CommonLayer(const ToastStyles& toasts) : ColourLayer(black(0)), toasts_(toasts) {}

    /// Tells a spotlight of this layer, or of a dialog over it, where its captions and hints never go.
    virtual void keepClear(Spotlight&) const {}
    /// For a dialog that shows a lesson while it is made, before it stands over the screen that opens it: its captions
    /// keep clear of that screen's bars.
    void keepClearOfOpener();

private:
    ToastStyles toasts_;
    Ref<Spotlight> spotlight_;
};

}  // namespace game
