/*
 * Runs one game as a state machine: the start roll picks the first seat, then turns go from ROLL
 * to MOVE until finish() sets WAITING. Clients hear of changes through the send hook, `changed`
 * tells the owner that a seat may be due to act, and `finished` reports the result. _position is
 * the board as the turn began and _turn the play in progress, so a completed turn has to be copied
 * into _position before _turn is dropped.
 */
#include "standin/table/Match.h"

#include "standin/server/Scheduler.h"

namespace standin {
namespace {

// Negative, so that an outcome of 0 or more is a seat.
constexpr int AWAITED = -1;
constexpr int TIE = -2;
/// Lets the client's clock, which starts a little later than ours, reach 0 first.
constexpr Milliseconds CLOCK_GRACE = 1000;

}  // namespace

Match::Match(const Terms& terms, Scheduler& scheduler, Hooks hooks)
    : _turnSeconds(terms.turnSeconds), _scheduler(scheduler), _hooks(std::move(hooks)), _position(terms.variant) {
    // No hook is called from here, because the owner may not have stored the match yet; it has to
    // look for seats that are due by itself.
    startClock();
}

void Match::startRoll(Seat seat) {
    if (!mayStartRoll(seat)) return;
    const int die = _startDice[seat] = _hooks.throwDie();
    const int rival = _startDice[other(seat)];
    // A die of 0 means not thrown yet. With 3 against the rival's 5 the index is the rival's seat;
    // 5 against 5 is a tie, which clears both dice and starts over.
    const int outcome = rival == 0 ? AWAITED : rival == die ? TIE : die > rival ? seat : other(seat);
    broadcast(message("startRoll").setInteger("die", die).setInteger("owner", seat).setInteger("index", outcome));

    if (outcome >= 0) return beginTurn(outcome);
    if (outcome == TIE) {
        _startDice = {};
        startClock();
    }
    _hooks.changed();
}

void Match::roll(Seat seat) {
    if (!mayRoll(seat)) return;
    _roll = {_hooks.throwDie(), _hooks.throwDie()};
    const Turn turn(_position, seat, _roll);
    // Without a legal move the index already names the rival and _turn stays empty, so this roll
    // never leads to MOVE.
    const Seat next = turn.legalMoves().empty() ? other(seat) : seat;
    broadcast(message("dice").setInteger("die1", _roll.die1).setInteger("die2", _roll.die2).setInteger("index", next));

    if (next != seat) return beginTurn(next);
    _turn = turn;
    // The clock isn't restarted: the time that began with the turn covers the roll and the moves
    // together.
    _phase = Phase::MOVE;
    _hooks.changed();
}

void Match::move(Seat seat, Move move) {
    if (isOver() || _held) return;
    if (!turnOf(seat) || !_turn->allows(move)) return synchronize();

    // Copies the turn before playing, so that undo can put back board and dice.
    Played played{*_turn, move};
    if (_turn->play(move)) played.hit = {move.to, _position.mirror(Position::BAR)};
    const bool won = position().count(seat, Position::TRAY) == Position::CHECKERS;
    const bool goesOn = !_turn->legalMoves().empty();
    sendMove(other(seat), move, played.hit, goesOn || won ? seat : other(seat));

    if (won) return finish({seat, position().count(other(seat), Position::TRAY) == 0 ? MARS : SINGLE});
    if (goesOn) {
        // Kept only while the turn goes on, so the move that ends a turn can't be undone.
        _lastMove = std::move(played);
        return _hooks.changed();
    }
    // The mover's client passes the turn by itself only when the dice are used up.
    if (_turn->hasDice()) sendMove(seat, {}, {}, other(seat));
    _position = _turn->position();
    beginTurn(other(seat));
}

void Match::undo(Seat seat) {
    if (isOver() || _held) return;
    if (!turnOf(seat) || !_lastMove) return synchronize();

    // Taken out as it is used, so one step back is the limit until another move is made.
    const Played played = *std::exchange(_lastMove, std::nullopt);
    _turn = played.before;
    for (const Seat to : {0, 1})
        sendMove(to, {played.move.to, played.move.from}, {played.hit.to, played.hit.from}, seat, true);
    _hooks.changed();
}

void Match::offerResignation(Seat seat, int type) {
    if (isOver() || (type != SINGLE && type != MARS)) return;
    if (_offer && _offer->from != seat) {
        // The offers have crossed; the first one stands.
        return _hooks.send(seat, message("resignResponse").setInteger("response", 0));
    }
    _offer = {seat, type};
    repeatOffer(other(seat));
    _hooks.changed();
}

void Match::answerResignation(Seat seat, bool accepted) {
    if (!_offer || _offer->from == seat) return;
    const Offer offer = *std::exchange(_offer, std::nullopt);
    _hooks.send(offer.from, message("resignResponse").setInteger("response", accepted));
    // The seat that accepts wins, by the type that was offered.
    if (accepted) return finish({seat, offer.type});
    _hooks.changed();
}

void Match::forfeit(Seat seat) {
    if (!isOver()) finish({other(seat), SINGLE});
}

void Match::hold() {
    _held = true;
    _clock.reset();
}

void Match::resume() {
    // Cleared first, since startClock does nothing while the match is held.
    _held = false;
    synchronize();
}

void Match::repeatOffer(Seat seat) {
    if (_offer && _offer->from != seat) _hooks.send(seat, message("resign").setInteger("type", _offer->type));
}

void Match::setPosition(const Position& position, Seat turn) {
    _position = position;
    _roll = {};
    beginTurn(turn);
    if (!isOver()) synchronize();
}

TypedMap Match::synchronization(Seat seat) const {
    // Without a turn in progress the dice are still those of the turn before, so the other seat
    // threw them.
    const Seat lastRoller = _seat == NO_SEAT || _turn ? _seat : other(_seat);
    return message("synchronize")
        .setInteger("indx", _seat)
        .setInteger("die1", _roll.die1)
        .setInteger("die2", _roll.die2)
        .setInteger("lastDiceIndx", lastRoller)
        .setString("state", position().state(seat));
}

void Match::beginTurn(Seat seat) {
    _phase = Phase::ROLL;
    _seat = seat;
    _turn.reset();
    _lastMove.reset();
    if (Turn::isBlocked(_position)) return finish({});
    startClock();
    _hooks.changed();
}

/// The state string can't say which dice are used, so a half-played turn goes back to its start.
void Match::synchronize() {
    _startDice = {};
    _lastMove.reset();
    if (_turn) _turn.emplace(_position, _seat, _roll);
    for (const Seat seat : {0, 1}) _hooks.send(seat, synchronization(seat));
    startClock();
    _hooks.changed();
}

void Match::startClock() {
    if (!_held) _clock = _scheduler.after(_turnSeconds * 1000.0 + CLOCK_GRACE, [this] { timeOut(); });
}

/// No clock is shown during the start roll, so nobody loses by it: the die is thrown for a player who dawdles.
void Match::timeOut() {
    if (_phase != Phase::START_ROLL) return forfeit(_seat);
    // A copy, because a tie clears _startDice. If seat 1 has thrown 4 and the die thrown here for
    // seat 0 is also 4, reading the live dice would throw for seat 1 again at once.
    const auto dice = _startDice;
    for (const Seat seat : {0, 1}) {
        if (dice[seat] == 0) startRoll(seat);
    }
}

void Match::finish(Result result) {
    // Saved before _turn goes, because position() reads the turn while there is one; a later
    // synchronization then still shows the final board.
    _position = position();
    _turn.reset();
    _offer.reset();
    _clock.reset();
    _phase = Phase::WAITING;
    _hooks.finished(result);
}

void Match::broadcast(const TypedMap& payload) const {
    for (const Seat seat : {0, 1}) _hooks.send(seat, payload);
}

void Match::sendMove(Seat to, Move move, Move hit, Seat next, bool undo) const {
    const auto slots = [&](Move way) {
        if (to != _seat) way = _position.mirror(way);
        return std::vector{way.from, way.to};
    };
    _hooks.send(to, message("changeChecker")
                        .setInteger("index", next)
                        .setInteger("moveOwnerIndex", _seat)
                        .setIntegerArray("checkerMove", slots(move))
                        .setIntegerArray("opponentCheckerMove", slots(hit))
                        .setBoolean("undo", undo));
}

}  // namespace standin
