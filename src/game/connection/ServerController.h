#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/app/Singleton.h"
#include "net/ZoneRegistry.h"
#include "platform/Handle.h"

namespace net {
class TypedMap;
struct CreateOrJoinGameResponse;
struct QuickJoinRequest;
}  // namespace net

namespace game {

class ServerLink;
struct TableRequest;

/// The program's one way to the game server: the lobby room and the table that the player is in, the requests
/// that change them, and their restoring after a drop. A request made while the link is down, or the rooms are
/// being restored, does nothing.
class ServerController : public Singleton<ServerController> {
public:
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
    /// Leads back to the lobby screen: with the server's leave event, or at once when no table is held.
    void leaveGameRoom();

    /// Addresses the payload to the plug-in of the room that the player is in; false when it was dropped.
    bool sendMessage(net::TypedMap payload);
    /// A chat line for the table. The server returns it to both players.
    void sendChat(const std::string& text);

private:
    /// A table join is complete when both the room's join event and the successful answer have come.
    struct TableJoin {
        bool onJoinRoomEventCame = false;
        bool onCreateOrJoinGameResponseCame = false;
    };
    /// Where the player was when the link dropped.
    struct Rejoin {
        std::optional<std::string> lobbyZone;
        std::optional<int> gameId;
    };

    friend Singleton;
    ServerController();
    ~ServerController();

    bool canRequest() const;
    TableRequest tableRequest(std::string zoneName, std::string gameType, int money, int time,
                              int tournamentID = -1) const;
    void requestLobbyRoom(const std::string& zoneName);
    void requestTable(const net::QuickJoinRequest& request);
    void leave(const std::optional<net::Room>& room);
    void requestUserCount();

    void onLobbyRoomJoined(const net::Room& room);
    void onGameRoomJoined(const net::Room& room);
    void onCreateOrJoinGameResponse(const net::CreateOrJoinGameResponse& response);
    void checkGame();
    void onTableJoinFailed(bool warn);
    void onLeaveRoom(int roomId);
    void onGenericError();

    void onLinkLost();
    void rejoinLobbyRoom();
    void rejoinTable();
    void endPendingRequests();
    void forgetRooms();

    std::unique_ptr<ServerLink> _link;
    std::vector<platform::Handle> _listeners;

    std::optional<net::Room> _room;
    std::optional<net::Room> _gameRoom;
    std::optional<int> _gameId;

    bool _roomJoining = false;
    bool _leaving = false;
    std::optional<TableJoin> _gameJoining;
    std::optional<Rejoin> _rejoin;  ///< Kept from the drop until the player is back, through further drops too.
};

}  // namespace game
