#pragma once

#include <memory>

#include "standin/table/Match.h"

namespace standin {

struct World;

/// A game room: two seats, the games played there one after another, and their stakes.
class Table {
public:
    /// What makes a table the private one of a challenge or of a tournament game.
    struct Reservation {
        int guest = 0;
        std::function<void()> started;
        /// Hears the winner's id, once; nothing more is played at a table that has it.
        std::function<void(int)> decided;
    };

    /// The table is laid with the board and background that `opener` uses. It starts with both seats free.
    Table(World& world, int id, int zone, const Terms& terms, int opener);

    void reserve(Reservation reservation) { _reservation = std::move(reservation); }

    int id() const { return _id; }
    int zone() const { return _zone; }
    int roomId() const;
    const Terms& terms() const { return _terms; }
    /// The game details, which serve as the row of the table list too.
    TypedMap details() const;

    /// 0 for a free seat.
    int playerAt(Seat seat) const { return _chairs.at(seat).pid; }
    Seat seatOf(int pid) const;
    bool hasPerson() const;
    bool isReady(int pid) const;
    bool isAway(int pid) const;
    bool isHidden() const { return _reservation.has_value(); }
    /// Whether somebody waits here for an opponent, whoever that may be.
    bool isOpen() const;
    bool isClosed() const { return _closed; }
    bool admits(const Account& player) const;

    /// The running game or the last one; null before the first.
    Match* match() { return _match.get(); }
    int gamesFinished() const { return _gamesFinished; }

    /// Takes a free seat.
    void sit(int pid);
    /// Gives up the seat, and with it a running game.
    void leave(int pid);
    /// Sends everybody back to the lobby.
    void close();
    void linkDropped(int pid);
    /// Lets a player back to the seat kept since a drop; false when there is none.
    bool takeBack(int pid);

    /// The two requests with which a client gets ready for a game, or back into one.
    void startGame(Seat seat);
    void meetOpponent(Seat seat);

    void say(const std::string& text);
    void sendGift(Account& giver, int giftId, Seat receiver);

private:
    enum class Presence {
        SEATED,    ///< In the room.
        LOADING,   ///< Has been told the seat, and is setting up the board.
        READY,     ///< Waits for a game or plays it. Only now does the client hear table messages.
        FINISHED,  ///< Looks at a result, and has not asked for another game.
        AWAY       ///< Out of the room since a drop.
    };
    struct Chair {
        int pid = 0;
        Presence presence = Presence::SEATED;
        int opponent = 0;  ///< Of the last game begun.
        std::optional<TypedMap> missedFinish;
        platform::Handle absence;  ///< Runs from a drop until the player is ready again.
        platform::Handle thought;  ///< A sparring player's next step.
    };

    bool isPlaying() const { return _match && !_match->isOver(); }
    bool isSparring(Seat seat) const;
    void tell(Seat seat, const TypedMap& payload);
    void introduceOpponent(Seat seat);
    void returnToGame(Seat seat);
    void beginIfReady();
    void settle(Match::Result result);
    void callSparringPlayer();
    void wakeSparringPlayers();

    World& _world;
    const int _id;
    const int _zone;
    const Terms _terms;
    const int _opener;
    const int _board;
    const int _background;
    std::optional<Reservation> _reservation;

    std::array<Chair, 2> _chairs;
    std::unique_ptr<Match> _match;
    int _gamesFinished = 0;
    bool _decided = false;
    bool _closed = false;
    platform::Handle _sparringCall;
};

}  // namespace standin
