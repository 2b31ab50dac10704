#pragma once

#include <map>

#include "net/Requests.h"
#include "standin/server/Payloads.h"

namespace standin {

class Table;
struct World;

/// The zones: their lobby rooms and table lists, and the ways from there to a seat.
class Lobby {
public:
    /// A zone is named by its id, which is below this.
    static constexpr int ZONES = 100;

    explicit Lobby(World& world);

    void joinRoom(int pid, const std::string& zoneName);
    /// Leaves the lobby room or the game room.
    void leaveRoom(int pid, const net::LeaveRoomRequest& request);
    /// Takes a player whose link is gone out of the lobby room.
    void forget(int pid) { _zoneOf.erase(pid); }
    void listUsers(int pid);

    void quickJoin(int pid, const net::QuickJoinRequest& request);
    void joinGame(int pid, int gameId, bool rejoin);

    /// Has sparring players sit in the classic and the long zone of the player's edition.
    void furnishMainZones(const Account& visitor);

private:
    /// The table that the request asks for, found or newly opened; null when there can be none.
    Table* tableFor(const Account& player, const net::QuickJoinRequest& request);
    void answerJoin(int pid, const Table* table);
    void listTables(int pid, const std::vector<int>& interval);
    /// Makes up for the sparring players' tables that have ended since somebody last looked at the zone.
    void furnish(int zone);

    World& _world;
    std::map<int, int> _zoneOf;  ///< Of everybody in a lobby room.
};

}  // namespace standin
