/*
 * Connects the game screen, the board's view, its model and the server's messages. The player's
 * moves arrive through showWay() and relocateMe(), which the drag calls, and the server's reports
 * through the public operations. A changed position is followed by positionChanged(), which
 * redraws it, and a new turn by beginTurn(), which offers or withdraws the roll. `_rollInterval`
 * holds the pending automatic roll, so resetting or replacing it cancels that roll.
 */
#include "game/piece/Backgammon.h"

#include "engine/Timers.h"
#include "game/app/Game.h"
#include "game/connection/MessageFactory.h"
#include "game/piece/BoardState.h"
#include "game/piece/BoardView.h"
#include "game/piece/TableDecor.h"
#include "game/screen/GameScreen.h"
#include "game/screen/TurnInd.h"

namespace game {
namespace {

constexpr engine::Milliseconds AUTO_ROLL_DELAY = 1000;
constexpr engine::Milliseconds AUTO_START_ROLL_DELAY = 500;

bool isMySeat(int seat) {
    // Without a local player no seat is the own one. The null test has to come before me() is
    // used.
    return root().me() != nullptr && seat == me().index();
}

Side sideOf(int seat) {
    return isMySeat(seat) ? Side::MY_CHECKER : Side::OPPONENT_CHECKER;
}

}  // namespace

Backgammon::Backgammon(GameScreen& gameScreen, engine::Point stageOrigin)
    : _gameScreen(gameScreen), _decor(add<TableDecor>(stageOrigin)), _view(add<BoardView>()), _drag(_view, *this) {}

bool Backgammon::isMyTurn() const {
    return isMySeat(_turnIndex);
}

void Backgammon::decideTableBackground(int itemId) {
    _decor.showBackground(itemId);
}

void Backgammon::decideBackground(int itemId) {
    _decor.loadSkin(itemId, [this](const engine::TextureAtlas& skin) { loaded(skin); });
}

void Backgammon::loaded(const engine::TextureAtlas& skin) {
    _view.applySkin(skin);
    MessageFactory::prepareAndSend(MessageFactory::OPPONENT);
}

void Backgammon::restart() {
    reset();
    _turnIndex = NOBODY;
    _model.restart(variantNamed(root().details().type));
    // The button is enabled directly, not through offerRoll(), so no automatic roll is started
    // here.
    _gameScreen.setDiceActive(true);
    positionChanged();
}

void Backgammon::reset() {
    _rolled = false;
    _rollInterval.reset();
    clearMoveAids();
    _view.hideDice();
}

void Backgammon::rolling() {
    DicePair& dice = _view.dice(MY_CHECKER);
    // In the start roll a side throws one die, the second of its pair, which is also the one that
    // setStartRoll() fills.
    if (_gameScreen.beginning()) {
        dice.second.roll();
    } else if (isMyTurn()) {
        dice.first.roll();
        dice.second.roll();
        _view.dice(OPPONENT_CHECKER).hide();
    }
    // Otherwise a roll by hand would be followed by the automatic one still pending.
    _rollInterval.reset();
}

void Backgammon::resetDice() {
    _drag.cancel();
    _model.undoDice();
}

void Backgammon::setStartRoll(int die, int ownerSeat, int outcome) {
    // This leaves -2 for a tie, -1 for a die still to come, and the seats 0 and 1.
    if (!isDieValue(die) || !isSeat(ownerSeat) || outcome < START_ROLL_TIE || outcome > 1) return;
    _view.dice(sideOf(ownerSeat)).second.setDice(die);
    if (outcome == START_ROLL_TIE) {
        offerRoll(AUTO_START_ROLL_DELAY);
    } else if (outcome != START_ROLL_PENDING) {
        setTurnIndex(outcome);
    } else if (isMySeat(ownerSeat)) {
        // Matters after a rejoin, when the server repeats a die that was thrown before the link dropped.
        withdrawRoll();
    }
}

void Backgammon::setTurnIndex(int seat, bool rolled) {
    if (!isSeat(seat)) return;
    _rolled = rolled;
    // A repeated report of the same seat must not restart the clock or offer the roll again; it
    // only updates `_rolled` and clears the aids.
    if (seat != _turnIndex) {
        _turnIndex = seat;
        beginTurn();
    }
    clearMoveAids();
}

void Backgammon::setDice(int die1, int die2, bool rolled, int rollerSeat) {
    if (!isDieValue(die1) || !isDieValue(die2) || !isSeat(rollerSeat)) return;
    _drag.cancel();
    const Side roller = sideOf(rollerSeat);
    _view.dice(roller).setDice(die1, die2);
    _view.dice(opposite(roller)).hide();

    _rolled = rolled;
    // Own dice can also arrive while the opponent is to move, when updateState() repeats the last
    // roll. They are then shown, but not dealt for playing.
    if (roller == MY_CHECKER && isMyTurn()) {
        withdrawRoll();
        _model.dealOwnRoll(die1, die2);
        showPossibleCheckers();
    } else {
        _model.dealOtherRoll(die1, die2);
    }
}

void Backgammon::move(SlotIndex from, SlotIndex to, int moverSeat) {
    // An opponent's move takes the same path as a hit checker: it is relocated without touching
    // the own dice.
    if (!isMySeat(moverSeat)) return broke(from, to, moverSeat);
    if (!_model.takeBack({from, to})) return;
    _view.clearPossibleCheckers();
    positionChanged();
}

void Backgammon::broke(SlotIndex from, SlotIndex to, int moverSeat) {
    if (isSeat(moverSeat) && _model.relocate({from, to})) positionChanged();
}

bool Backgammon::updateState(int turnSeat, const BoardState& state, int die1, int die2, int lastRollerSeat) {
    const bool hasDice = isDieValue(die1) && isDieValue(die2);
    const auto isSeatOrNobody = [](int seat) { return isSeat(seat) || seat == NOBODY; };
    // The dice must both be valid or both be 0; a 3 with a 0 is refused.
    if (!isSeatOrNobody(turnSeat) || !isSeatOrNobody(lastRollerSeat) || !(hasDice || (die1 == 0 && die2 == 0))) {
        return false;
    }

    reset();
    _model.restack(state.stacks(_model.variant(), me().index()));
    positionChanged();
    _turnIndex = turnSeat;
    // Called directly because setTurnIndex() would skip it for an unchanged seat. setDice() has to
    // follow, since for an own roll it withdraws the offer made here.
    beginTurn();
    // If seat 1 is to move and seat 0 rolled last, seat 0's dice are shown and `_rolled` stays
    // false, so the roll offered to seat 1 stands.
    if (hasDice && turnSeat != NOBODY) setDice(die1, die2, lastRollerSeat == turnSeat, lastRollerSeat);
    return true;
}

std::optional<Ways> Backgammon::showWay(SlotIndex from) const {
    if (!isMyTurn() || !_rolled || !Rule::canPickUp(_model.position(), from)) return std::nullopt;
    return _model.waysFrom(from);
}

void Backgammon::relocateMe(SlotIndex from, std::optional<SlotIndex> to) {
    // Without a target the checker was not moved, and only the hints are shown again.
    if (to) {
        _model.play({from, *to});
        positionChanged();
        MessageFactory::prepareAndSend(MessageFactory::CHANGE_CHECKER, from, *to);
        _gameScreen.openUndo();
        // The turn passes as soon as the pips are used up, without waiting for the server. This
        // also hides the undo button opened just above.
        if (_model.dice().totalDie() == 0) setTurnIndex(otherSeat(_turnIndex));
    }
    showPossibleCheckers();
}

void Backgammon::beginTurn() {
    // During the start roll both players throw, so `NOBODY` counts as the own turn here.
    const bool myThrow = isMyTurn() || _turnIndex == NOBODY;
    _gameScreen.setTime();
    _gameScreen.turnIndicator().isMyTurn(myThrow);
    if (myThrow) {
        offerRoll(isMyTurn() ? AUTO_ROLL_DELAY : AUTO_START_ROLL_DELAY);
    } else {
        withdrawRoll();
    }
}

void Backgammon::offerRoll(engine::Milliseconds autoRollDelay) {
    if (_gameScreen.autoDiceActive()) {
        _rollInterval = engine::after(autoRollDelay, [this] { _gameScreen.roll(); });
    } else {
        _gameScreen.setDiceActive(true);
    }
}

void Backgammon::withdrawRoll() {
    _rollInterval.reset();
    _gameScreen.setDiceActive(false);
    // While the opponent is to move, the indicator keeps what beginTurn() has set.
    if (isMyTurn() || _turnIndex == NOBODY) _gameScreen.turnIndicator().noBodiesTurn();
}

void Backgammon::clearMoveAids() {
    _drag.cancel();
    _view.clearPossibleCheckers();
    _gameScreen.hideUndo();
}

void Backgammon::positionChanged() {
    // The drag ends first, because the checker in hand may no longer be on its slot in the new
    // position.
    _drag.cancel();
    _view.show(_model.position());
    evaluateStatistics();
}

void Backgammon::evaluateStatistics() {
    _gameScreen.setBar(_model.position().pipShare(_model.variant()));
}

void Backgammon::showPossibleCheckers() {
    _view.showHints(Rule::showPossibleCheckers(_model.situation()));
}

}  // namespace game
