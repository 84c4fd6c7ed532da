#pragma once

#include "flow/tutorial/HintHand.h"
#include "flow/tutorial/NewbieGuideDelegate.h"
#include "ui/CommonLayer.h"

namespace game {

/// The tutorial on the board. It plays the level's script, if one is due, and while that runs it lets through only
/// the touch that the sub-step asks for. Without a script it lets everything through.
///
/// Every wait ends. A sub-step that can't be shown or answered, or a cue that can't come any more, ends the script:
/// it stores the step that the script leads to and gives all input back.
class NewbieGuide {
public:
    /// `host` is the play screen, and `scale` that of its pictures.
    NewbieGuide(CommonLayer& host, NewbieGuideDelegate& delegate, const CellGrid& grid, double scale);

    /// Starts the script of this game, if it has one, once its opening is over.
    void initNew(const script::Script* script);
    bool isRunning() const { return script_ != nullptr; }

    // The gates: whether the play screen may go on with a touch.
    [[nodiscard]] bool isTouchBegan(Point point);
    [[nodiscard]] bool isTouchMoved(board::Coord cell) const;
    [[nodiscard]] bool isTouchEnded(Point point, const board::Cells& chain);
    [[nodiscard]] bool isColourPicked(board::Type colour);

    // What else happens on the play screen.
    void touchCancelled();
    void propArmed();
    /// After a refill: whether the gauges are to wait until the guide calls `doneBarrel`.
    [[nodiscard]] bool holdsGauges(bool waterRunsFull);
    /// The water gauge's drop sets off for this cell.
    void drawRaw13(board::Coord target);
    /// The gauges have let go of what they held, and no water drop found a barrel.
    void noWaterDrop();
    /// The board waits for the next move, and the level goes on.
    void turnEnded();
    void levelOver();

    /// Whether the chain that was just accepted goes without a burst.
    bool hidesBursts() const;

private:
    const script::SubStep& current() const { return script_->subSteps[subStep]; }
    /// The answer that the sub-step on show waits for, if it is of this kind.
    template <class Answer>
    const Answer* awaited() const {
        return armed ? std::get_if<Answer>(&current().answer) : nullptr;
    }
    bool awaits(script::Cue cue) const { return isRunning() && !armed && current().cue == cue; }
    /// Shows the sub-step that waits for this cue, if it came, or ends the script if it can't come any more.
    void cue(script::Cue cue, bool came);

    void begin(std::size_t next);
    [[nodiscard]] bool waitsForCalm(const script::SubStep& step, int captionInstead) const;
    void show(int captionInstead = 0);
    std::vector<Rect> holesOf(const script::SubStep& step) const;
    std::vector<const Node*> spotsOf(const script::SubStep& step) const;
    std::vector<const Node*> propSpots(board::Prop prop) const;
    std::vector<Rect> namedBy(const script::SubStep& step) const;
    /// The colour picker's item that the sub-step asks for, if it shows.
    Ref<Node> pickerItemFor(const script::SubStep& step) const;
    void illuminate(const std::vector<Rect>& holes, Caption caption, const std::vector<const Node*>& spots);
    bool offerOnly(board::Prop prop);
    void setFrozen(bool frozen);
    void takeAnswer();
    void clearDisplay();
    void end(bool giveInputBack);

    CommonLayer& host_;
    NewbieGuideDelegate& delegate_;
    CellGrid grid_;
    double scale_;
    HintHand hand_{host_, grid_};

    const script::Script* script_ = nullptr;
    std::size_t subStep = 0;
    bool armed = false;  ///< The sub-step is on show. Between two of them no touch is taken.
    /// The script ended with the chain that should win the level, so the buttons stay off for the win.
    bool holdsButtonsForWin_ = false;
    Handle pending_;
    int calmChecks_ = 0;  ///< how often the sub-step on its way has waited
    board::Coord dropTarget_;
};

}  // namespace game
