/*
 * Keeps track of the lobby room and the table by matching requests with the client's events. A
 * request sets a pending mark before it is sent; the answer clears the mark, updates the rooms and
 * moves the screens. A lost link turns the rooms into a Rejoin record, which makes canRequest()
 * false until the lobby room and then the table have been restored or given up.
 */
#include "game/connection/ServerController.h"

#include "game/app/AppShell.h"
#include "game/app/Game.h"
#include "game/connection/MessageFactory.h"
#include "game/connection/ServerLink.h"
#include "game/connection/TableRequest.h"
#include "game/popup/PopupManager.h"
#include "game/screen/GameScreen.h"

namespace game {
namespace {

constexpr const char* LOBBY_PLUGIN = "InGamePlugin";
constexpr const char* SERVER_PLUGIN = "Invoker";
constexpr const char* PARTNER_SKIN_ZONE = "5";

/// Hands the table's details to the root; false, changing nothing, when one is missing.
bool takeGameDetails(const net::TypedMap& details) {
    try {
        // The getters throw while the argument is still being built, so a missing property ends
        // the call before the root sees anything.
        root().setGameDetails({.money = details.getInteger("money"),
                               .time = details.getInteger("time"),
                               .board = details.getInteger("board"),
                               .background = details.getInteger("background"),
                               .type = details.getString("gameType"),
                               .tournamentID = details.getInteger("tournamentID")});
        return true;
    } catch (const net::PayloadError&) {
        return false;
    }
}

void onPluginMessage(const net::PluginMessageEvent& event) {
    if (event.payload.doesPropertyExist("action")) {
        MessageFactory::parseAndApply(event.payload, event.payload.getString("action"));
    }
}

void onPublicMessage(const net::PublicMessageEvent& event) {
    if (GameScreen* screen = root().getGameScreen()) screen->setChatMessage(event.text);
}

}  // namespace

// Connects the client's events to the handlers below; the handles in _listeners belong to the
// controller.
ServerController::ServerController() : _link(std::make_unique<ServerLink>()) {
    net::Client& client = _link->client();
    // These events act on the screens, and no room is asked for before the screens exist.
    const auto onceScreensExist = [this](auto& signal, auto listener) {
        _listeners.push_back(signal.connect([listener](const auto&... event) {
            if (AppShell::created) listener(event...);
        }));
    };
    onceScreensExist(client.joinRoomEvent, [this, &client](const net::JoinRoomEvent& event) {
        const net::Room room = *client.zones().room(event.roomId);
        // The first join event during a pending table join is taken for the table's room; any
        // other is the lobby's.
        if (_gameJoining && !_gameJoining->onJoinRoomEventCame) {
            onGameRoomJoined(room);
        } else {
            onLobbyRoomJoined(room);
        }
    });
    onceScreensExist(client.leaveRoomEvent, [this](const net::LeaveRoomEvent& event) { onLeaveRoom(event.roomId); });
    onceScreensExist(client.createOrJoinGameResponse,
                     [this](const auto& response) { onCreateOrJoinGameResponse(response); });
    onceScreensExist(client.genericErrorResponse, [this](const auto&) { onGenericError(); });
    onceScreensExist(client.publicMessageEvent, onPublicMessage);
    onceScreensExist(client.usersInRoomResponse, [&client](const net::UsersInRoomResponse& response) {
        root().updateOnlineUser(client.zones().zoneName(response.zoneId), static_cast<int>(response.users.size()));
    });
    onceScreensExist(_link->ticked, [this] { requestUserCount(); });
    onceScreensExist(_link->lost, [this] { onLinkLost(); });
    onceScreensExist(_link->resumed, [this] { rejoinLobbyRoom(); });
    // Connected without the screen test, because MessageFactory does its own holding back until
    // the screens exist.
    _listeners.push_back(client.pluginMessageEvent.connect(onPluginMessage));
}

// Defined here because the header only declares ServerLink, and unique_ptr needs the complete type
// to delete it.
ServerController::~ServerController() = default;

void ServerController::init(std::function<void()> start) {
    // Clears the rooms, the Rejoin record and the held messages of the previous login before the
    // new one begins.
    logout();
    _link->init(std::move(start));
}

void ServerController::logout() {
    _link->logout();
    forgetRooms();
    _rejoin.reset();
    MessageFactory::reset();
}

// Requests

void ServerController::joinRoom(const std::string& zoneName) {
    if (_room) {
        leaveRoom();
    } else if (canRequest() && !_roomJoining) {
        root().setLoading();
        requestLobbyRoom(zoneName);
    }
}

void ServerController::leaveRoom() {
    leave(_room);
}

void ServerController::leaveGameRoom() {
    if (_gameRoom) {
        // The same conditions as in leave(), so the lobby screen is foreseen only when a leave
        // request goes out.
        if (canRequest() && !_leaving) root().foresee(Game::ZONE_SCREEN);
        leave(_gameRoom);
    } else if (canRequest() && !_gameJoining) {
        // A table message that came after the leave event has left the screen or a result behind.
        root().switchScreen(Game::ZONE_SCREEN);
    }
}

void ServerController::quickJoin(const std::string& gameType, bool createOnly, int money, int time) {
    // A created table takes its zone from the lobby room, so createOnly without one is refused
    // before _room is read below.
    if (!canRequest() || _gameRoom || _gameJoining || (createOnly && !_room)) return;
    const std::string zoneName = createOnly ? _room->zoneName : quickGameZone(gameType);
    requestTable(tableRequest(zoneName, gameType, money, time).publicTable(createOnly));
}

void ServerController::joinTournament(const std::string& gameType, int time, int tournamentID) {
    if (_gameRoom) {
        leaveGameRoom();
    } else if (canRequest() && !_gameJoining) {
        requestTable(tableRequest(tournamentZone(), gameType, 0, time, tournamentID).hiddenTable());
    }
}

bool ServerController::joinChallenge(const std::string& gameType, int money, int time) {
    if (!canRequest() || _gameJoining) return false;
    requestTable(tableRequest(challengeZone(), gameType, money, time).hiddenTable());
    return true;
}

void ServerController::quickJoinByID(int gameId) {
    if (_gameRoom) {
        leaveGameRoom();
    } else if (canRequest() && !_gameJoining) {
        requestTable({.criteria = net::SearchCriteria{.gameId = gameId}});
    }
}

void ServerController::joinGame(int gameId) {
    if (!canRequest() || _gameRoom || _gameJoining) return;
    _gameJoining = TableJoin{};
    root().foresee(Game::GAME_SCREEN);
    _link->client().send(net::JoinGameRequest{gameId});
}

bool ServerController::sendMessage(net::TypedMap payload) {
    if (!canRequest()) return false;
    // The table goes before the lobby: a player at a table opened from a lobby room has both rooms
    // set, and the payload goes to the table's plug-in. With neither, the server plug-in is
    // addressed with the ids of a default Room.
    const char* plugin = _gameRoom ? pluginName : _room ? LOBBY_PLUGIN : SERVER_PLUGIN;
    const net::Room room = _gameRoom.value_or(_room.value_or(net::Room{}));
    return _link->client().send(net::PluginRequest{plugin, room.zoneId, room.id, std::move(payload)});
}

void ServerController::sendChat(const std::string& text) {
    if (_gameRoom) _link->client().send(net::PublicMessageRequest{_gameRoom->zoneId, _gameRoom->id, text});
}

bool ServerController::canRequest() const {
    // False during a restore even when the login has succeeded. The restoring steps therefore send
    // through the client directly and don't ask here.
    return _link->client().isLoggedIn() && !_rejoin;
}

TableRequest ServerController::tableRequest(std::string zoneName, std::string gameType, int money, int time,
                                            int tournamentID) const {
    // Decided by the lobby room the player is in, not by the zone of the new table: a challenge in
    // zone "4" started from lobby zone "5" still gets the partner's board and background.
    const bool inPartnerRoom = _room && _room->zoneName == PARTNER_SKIN_ZONE;
    return {std::move(zoneName), std::move(gameType), money, time, tournamentID, inPartnerRoom};
}

void ServerController::requestLobbyRoom(const std::string& zoneName) {
    // No canRequest() test here, since rejoinLobbyRoom() calls this while _rejoin is set. Other
    // callers must test first.
    _roomJoining = true;
    _link->client().send(net::JoinRoomRequest{zoneName});
}

void ServerController::requestTable(const net::QuickJoinRequest& request) {
    root().setLoading();
    root().foresee(Game::GAME_SCREEN);
    _gameJoining = TableJoin{};
    _link->client().send(request);
}

void ServerController::leave(const std::optional<net::Room>& room) {
    // A second request for the same room would be answered by an event that reads as leaving the other.
    if (!room || !canRequest() || _leaving) return;
    root().setLoading();
    // The room itself stays set until onLeaveRoom(), so messages sent meanwhile are still
    // addressed to it.
    _leaving = true;
    _link->client().send(net::LeaveRoomRequest{room->zoneId, room->id});
}

void ServerController::requestUserCount() {
    // Runs on each tick, but the count is asked for only while the lobby screen is showing.
    if (root().currentScreenID() != Game::ZONE_SCREEN) return;
    if (_room) {
        _link->client().send(net::UsersInRoomRequest{_room->zoneId, _room->id});
    } else {
        MessageFactory::prepareAndSend(MessageFactory::ONLINE_PLAYER_COUNT);
    }
}

// Answers

void ServerController::onLobbyRoomJoined(const net::Room& room) {
    _room = room;
    _roomJoining = false;
    // During a restore the lobby room is only the first half; rejoinTable() finishes the work and
    // tells the table list.
    if (_rejoin) {
        rejoinTable();
        return;
    }
    root().removeLoading();
    root().roomJoined();
    // Asks for the user count at once instead of at the next timer period.
    _link->tick();
}

void ServerController::onGameRoomJoined(const net::Room& room) {
    _gameRoom = room;
    // The caller has checked that a table join is pending; checkGame() relies on that too.
    _gameJoining->onJoinRoomEventCame = true;
    checkGame();
}

void ServerController::onCreateOrJoinGameResponse(const net::CreateOrJoinGameResponse& response) {
    // An answer that comes after the join was ended, for instance by a generic error, is ignored.
    if (!_gameJoining) return;
    _roomJoining = false;
    // Details are read only from a successful answer, and incomplete ones count as a failed join.
    if (response.successful && takeGameDetails(response.gameDetails)) {
        _gameId = response.gameId;
        _gameJoining->onCreateOrJoinGameResponseCame = true;
        checkGame();
    } else {
        onTableJoinFailed(true);
    }
}

void ServerController::checkGame() {
    // The two answers may come in either order. If the room event is first, this returns with one
    // mark set, and the later answer passes both tests, so START_GAME is sent once per join.
    if (!_gameJoining->onJoinRoomEventCame || !_gameJoining->onCreateOrJoinGameResponseCame) return;
    _gameJoining.reset();
    // The server's "startGame" switches the screen, which takes the overlay or the banner away.
    _rejoin.reset();
    // Must follow the reset of _rejoin, because sendMessage() refuses everything while that is
    // set.
    MessageFactory::prepareAndSend(MessageFactory::START_GAME);
}

// Needs a pending table join. `warn` is false for a generic error, which ServerLink shows by
// itself.
void ServerController::onTableJoinFailed(bool warn) {
    // Read before endPendingRequests() destroys the record.
    const bool seated = _gameJoining->onJoinRoomEventCame;
    endPendingRequests();
    root().removeLoading();
    // Clearing _rejoin here also lets leaveGameRoom() below get past canRequest().
    if (std::exchange(_rejoin, std::nullopt)) {
        root().switchScreen(Game::ZONE_SCREEN);
    } else if (warn) {
        popupManager().warn("roomNotAvailable");
    }
    // A game room without its game would stand in the way of every later join.
    if (seated) leaveGameRoom();
}

void ServerController::onLeaveRoom(int roomId) {
    // The rooms were forgotten at the drop, and a leave event must not end the joins that are
    // restoring them.
    if (_rejoin) return;
    endPendingRequests();
    // Any id other than the table's is taken for the lobby room. Leaving a table keeps _room, so
    // the player is still in the lobby room afterwards.
    if (_gameRoom && _gameRoom->id == roomId) {
        _gameRoom.reset();
        _gameId.reset();
        root().switchScreen(Game::ZONE_SCREEN);
    } else {
        _room.reset();
        root().backToTop();
        root().removeLoading();
        _link->tick();
    }
}

/// The error names no request, so it ends whichever is pending.
void ServerController::onGenericError() {
    if (_gameJoining) {
        onTableJoinFailed(false);
        return;
    }
    // With nothing pending, no overlay of this class needs removing.
    if (!_roomJoining && !_leaving) return;
    if (_roomJoining) root().backToTop();
    endPendingRequests();
    // A lobby room that can't be restored doesn't stop the restore; the table is tried next.
    _rejoin ? rejoinTable() : root().removeLoading();
}

// Coming back after a drop; docs/protocol.md has the server's side.

void ServerController::onLinkLost() {
    // After a second drop during a restore the rooms are already empty, and a new record would
    // lose them. A player at table 7 from lobby zone "14" keeps both values until the restore
    // ends.
    if (!_rejoin) {
        _rejoin = Rejoin{.gameId = _gameId};
        if (_room) _rejoin->lobbyZone = _room->zoneName;
        // A lobby join that was still pending is not restored, so the screen goes back.
        if (_roomJoining) root().backToTop();
    }
    forgetRooms();
    root().removeLoading();
}

void ServerController::rejoinLobbyRoom() {
    if (_rejoin && _rejoin->lobbyZone) {
        requestLobbyRoom(*_rejoin->lobbyZone);
    } else {
        rejoinTable();
    }
}

// Last step of a restore. With a table to return to, _rejoin stays set until checkGame() or
// onTableJoinFailed() clears it; without one the restore ends here.
void ServerController::rejoinTable() {
    if (_rejoin && _rejoin->gameId) {
        _gameJoining = TableJoin{};
        _link->client().send(net::JoinGameRequest{*_rejoin->gameId, true});
        return;
    }
    _rejoin.reset();
    popupManager().openPopupOrUpdate(ReconnectArgs{.connected = true});
    // The table list asks for its next page only after an answer, and the last one was lost.
    if (_room) root().roomJoined();
}

// Leaves the rooms and _rejoin alone, so a failed request doesn't cost the player the room already
// held.
void ServerController::endPendingRequests() {
    _roomJoining = false;
    _leaving = false;
    _gameJoining.reset();
}

// Keeps _rejoin, which onLinkLost() has just filled; logout() clears it separately.
void ServerController::forgetRooms() {
    endPendingRequests();
    _room.reset();
    _gameRoom.reset();
    _gameId.reset();
}

}  // namespace game
