#pragma once

#include <functional>
#include <memory>
#include <string>

namespace net {
class TypedMap;
}

namespace game {

/// The program's one link to the game server. A request made while the link is down does nothing.
class ServerController {
public:
    static ServerController& getInstance();

    /// Begins a login in the edition's way; `start` runs when it has succeeded, but not after a reconnect.
    void init(std::function<void()> start);
    /// Closes the link; no reconnect follows.
    void logout();

    /// Enters a zone's lobby room. From inside a lobby room it only leaves that one.
    void joinRoom(const std::string& zoneName);
    void leaveRoom();

    /// Finds a quick game of the variant, or with `createOnly` opens a table in the lobby room's zone.
    void quickJoin(const std::string& gameType, bool createOnly = false, int money = 150, int time = 60);
    /// Opens a tournament table. At a table it only leaves that one.
    void joinTournament(const std::string& gameType, int time, int tournamentID);
    /// Opens a challenge table; false when no request went out.
    bool joinChallenge(const std::string& gameType, int money, int time);
    /// Sits down at an online player's table. At a table it only leaves that one.
    void quickJoinByID(int gameId);
    /// Sits down at a listed or announced table, without the busy overlay.
    void joinGame(int gameId);
    void leaveGameRoom();

    /// Addresses the payload to the plug-in of the room that the player is in; false when it was dropped.
    bool sendMessage(net::TypedMap payload);
    /// A chat line for the table. The server returns it to both players.
    void sendChat(const std::string& text);

private:
    ServerController();
};

}  // namespace game
