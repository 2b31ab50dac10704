#pragma once

#include <functional>
#include <optional>

#include "platform/Handle.h"
#include "standin/rules/Turn.h"
#include "standin/server/Payloads.h"
#include "standin/table/Phase.h"
#include "standin/table/Terms.h"

namespace standin {

class Scheduler;

/// One game between two seats, from the start roll to its result: deals, referees, runs the turn clock and tells
/// both seats. A request out of turn changes nothing.
class Match {
public:
    static constexpr int SINGLE = 1;
    static constexpr int MARS = 2;

    struct Result {
        Seat winner = NO_SEAT;  ///< None in a blocked game.
        int type = SINGLE;
    };
    struct Offer {
        Seat from = NO_SEAT;
        int type = SINGLE;
    };
    struct Hooks {
        std::function<void(Seat, const TypedMap&)> send;
        std::function<int()> throwDie;
        /// Somebody else may be due to act.
        std::function<void()> changed;
        std::function<void(Result)> finished;
    };

    Match(const Terms& terms, Scheduler& scheduler, Hooks hooks);

    void startRoll(Seat seat);
    void roll(Seat seat);
    /// A move or an undo that the rules refuse is answered by synchronising both seats.
    void move(Seat seat, Move move);
    void undo(Seat seat);
    void offerResignation(Seat seat, int type);
    void answerResignation(Seat seat, bool accepted);
    void forfeit(Seat seat);

    /// Stops the clock and refuses rolls and moves until `resume`, which synchronises both seats.
    void hold();
    void resume();
    /// Reminds a seat that has just come back of a resignation that waits for its answer.
    void repeatOffer(Seat seat);
    void setPosition(const Position& position, Seat turn);
    TypedMap synchronization(Seat seat) const;

    Phase phase() const { return _phase; }
    bool isOver() const { return _phase == Phase::WAITING; }
    Seat turn() const { return _seat; }
    Roll lastRoll() const { return _roll; }
    const Position& position() const { return _turn ? _turn->position() : _position; }
    const std::optional<Offer>& offer() const { return _offer; }
    bool mayStartRoll(Seat seat) const { return !_held && _phase == Phase::START_ROLL && _startDice[seat] == 0; }
    bool mayRoll(Seat seat) const { return !_held && _phase == Phase::ROLL && seat == _seat; }
    /// Null unless the seat has dice to play.
    const Turn* turnOf(Seat seat) const { return !_held && _turn && seat == _seat ? &*_turn : nullptr; }

private:
    struct Played {
        Turn before;
        Move move;
        Move hit;  ///< Of the checker that was hit, in the mover's frame.
    };

    void beginTurn(Seat seat);
    void synchronize();
    void startClock();
    void timeOut();
    void finish(Result result);
    void broadcast(const TypedMap& payload) const;
    /// `move` and `hit` are in the frame of the seat whose turn it is.
    void sendMove(Seat to, Move move, Move hit, Seat next, bool undo = false) const;

    const int _turnSeconds;
    Scheduler& _scheduler;
    const Hooks _hooks;

    Phase _phase = Phase::START_ROLL;
    Seat _seat = NO_SEAT;
    Position _position;  ///< As the turn began.
    std::array<int, 2> _startDice{};
    Roll _roll;
    std::optional<Turn> _turn;
    std::optional<Played> _lastMove;
    std::optional<Offer> _offer;
    bool _held = false;
    platform::Handle _clock;
};

}  // namespace standin
