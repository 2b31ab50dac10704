#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/Account.h"
#include "standin/rules/Turn.h"
#include "standin/table/Phase.h"

namespace net {
class TypedMap;
}

namespace standin {

struct World;

/// The referee's view of a table, in the frame of one of its players.
struct TableView {
    int gameId = -1;
    Variant variant = Variant::CLASSIC;
    int stake = 0;
    Seat seat = NO_SEAT;
    int opponent = 0;  ///< The other player's id; 0 while that seat is free.
    Phase phase = Phase::WAITING;
    Seat turn = NO_SEAT;
    Roll roll;
    std::string state;             ///< The board state string.
    std::vector<Move> legalMoves;  ///< Empty unless this player has dice to play.
    int gamesFinished = 0;

    bool isMyTurn() const { return turn == seat; }
};

/// Reaches behind the protocol, for tests and tools. Players are named by their id; an unknown id, or a player
/// who is not at a table where one is needed, throws std::out_of_range.
class Control {
public:
    explicit Control(World& world) : _world(world) {}

    /// The id of the person who logged in last; 0 before the first login.
    int lastLogin() const;
    std::vector<int> sparringPlayers() const;
    const Account& account(int pid) const;
    /// Changes an account and sends its owner the new record. When `change` sets only one of level and
    /// experience, the other follows.
    void editAccount(int pid, const std::function<void(Account&)>& change);
    /// Shapes every account that is made from now on, before its first record goes out.
    void editNewAccounts(std::function<void(Account&)> change);
    /// Says whose Facebook access token this is. Any other token stands for a made-up player of its own.
    void addFacebookUser(const std::string& token, Identity identity);

    /// The next dice thrown at tables where a person sits: one value for a start die, two for a roll.
    void scriptDice(const std::vector<int>& dice);
    /// A sparring player opens a table in the zone and waits there. Returns its game id.
    int openTable(const std::string& zone, Variant variant, int stake = 150, int turnSeconds = 60);
    /// Every table opened from now on plays this variant, whatever was asked for; none ends that. This is the way
    /// to an arabic quick game.
    void forceVariant(std::optional<Variant> variant);
    /// None while the player is at no table.
    std::optional<TableView> table(int pid) const;
    /// The move that a sparring player would make in this player's place; none unless there are dice to play.
    std::optional<Move> advice(int pid) const;
    /// Replaces the position of the player's running game and synchronises both players. `state` is a board state
    /// string in this player's frame, with the checkers that it leaves out borne off; `turn` is the seat to roll.
    /// Throws std::invalid_argument for an impossible position.
    void setPosition(int pid, std::string_view state, Seat turn);

    /// Cuts the player's link, as a failing network would.
    void dropLink(int pid);
    /// Handles a plug-in request as if this player had sent it: a sparring player can be made to resign, to send
    /// a gift, to challenge or to ask for friendship.
    void request(int pid, const net::TypedMap& payload);
    /// Says a line at the player's table in the player's name.
    void chat(int pid, const std::string& text);
    /// Sends the player any plug-in message.
    void send(int pid, const net::TypedMap& payload);

private:
    World& _world;
};

}  // namespace standin
