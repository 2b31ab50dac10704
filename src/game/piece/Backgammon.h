#pragma once

#include "engine/Node.h"
#include "engine/Timers.h"
#include "game/piece/BoardModel.h"
#include "game/piece/CheckerDrag.h"

namespace engine {
class TextureAtlas;
}

namespace game {

class BoardState;
class BoardView;
class GameScreen;
class TableDecor;

/// The board's controller: it keeps the turn, applies own moves at once and sends them, and applies what the
/// server reports. Every operation changes the model immediately, and the view catches up.
///
/// Slots are in the local player's frame. An operation given a slot, die or seat out of range does nothing.
class Backgammon : public engine::Node, public VariantNames, private CheckerDrag::Referee {
public:
    using enum Side;

    /// The turn seat while the start roll has not decided.
    static constexpr int NOBODY = -1;
    /// The outcomes of a start die that name no seat.
    static constexpr int START_ROLL_PENDING = -1;
    static constexpr int START_ROLL_TIE = -2;

    /// `stageOrigin` is the stage's top-left corner in the board's coordinates.
    Backgammon(GameScreen& gameScreen, engine::Point stageOrigin);

    const BoardModel& model() const { return _model; }
    const BoardView& view() const { return _view; }
    int turnIndex() const { return _turnIndex; }
    bool isMyTurn() const;
    /// Whether the player to move has rolled.
    bool rolled() const { return _rolled; }

    // A table and its games

    void decideTableBackground(int itemId);
    /// Shows the board skin of that item, and then asks the server for the opponent.
    void decideBackground(int itemId);
    /// Sets up a new game of the table's variant, ready for the start roll.
    void restart();
    /// No game runs any more.
    void reset();

    // What the player does

    /// Sets the own dice spinning until their values arrive.
    void rolling();
    /// Gives back the pips of the last move; the checker returns with the server's answer.
    void resetDice();
    /// Puts a checker that is being dragged back on its slot.
    void cancelDrag() { _drag.cancel(); }

    // What the server reports

    /// One die of the start roll; `outcome` is the seat that begins, or one of the two constants above.
    void setStartRoll(int die, int ownerSeat, int outcome);
    void setTurnIndex(int seat, bool rolled = false);
    void setDice(int die1, int die2, bool rolled, int rollerSeat);
    /// Moves a checker of `moverSeat`. An own one moves this way only when a move is taken back.
    void move(SlotIndex from, SlotIndex to, int moverSeat);
    /// Moves the checker that `moverSeat` has hit to its bar, or back from there.
    void broke(SlotIndex from, SlotIndex to, int moverSeat);
    /// Takes over the server's whole state. A turn seat of `NOBODY` means that the start roll is to be thrown,
    /// and dice of 0 that none have been. Returns false, changing nothing, for values out of range.
    bool updateState(int turnSeat, const BoardState& state, int die1, int die2, int lastRollerSeat);

private:
    std::optional<Ways> showWay(SlotIndex from) const override;
    void relocateMe(SlotIndex from, std::optional<SlotIndex> to) override;

    void loaded(const engine::TextureAtlas& skin);
    /// Sets the clock, the indicator and the roll button for the turn seat.
    void beginTurn();
    void offerRoll(engine::Milliseconds autoRollDelay);
    void withdrawRoll();
    /// Ends a drag and takes the hints and the undo button away.
    void clearMoveAids();
    void positionChanged();
    /// Shows how the race stands.
    void evaluateStatistics();
    void showPossibleCheckers();

    GameScreen& _gameScreen;
    TableDecor& _decor;
    BoardView& _view;
    CheckerDrag _drag;
    BoardModel _model;
    int _turnIndex = NOBODY;
    bool _rolled = false;
    engine::Handle _rollInterval;  ///< The pending auto roll.
};

}  // namespace game
