#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "net/Frames.h"
#include "platform/Guard.h"
#include "standin/StandIn.h"
#include "standin/server/Payloads.h"
#include "standin/table/Terms.h"

namespace standin {

/// A bare client of the stand-in: sends frames, and keeps what comes back until a test takes it.
class Peer {
public:
    /// Connects without logging in.
    explicit Peer(StandIn& server) : _server(server), _connection(server.connect()) {}

    /// On a new link, if the last one is gone. Answers whether the login was accepted.
    bool logIn(const TypedMap& login = TypedMap().setString("type", "guest"), const std::string& resumeToken = "");
    void drop() { _connection.reset(); }
    bool isConnected() const { return _connection && _connection->isOpen(); }
    /// Logs in with the token and asks for the kept seat.
    bool rejoin();

    void send(const net::Request& request);
    void send(const TypedMap& payload) { send(net::PluginRequest{"Invoker", -1, -1, payload}); }
    void ask(std::string_view action) { send(message(action)); }
    void move(Move move) { send(message("changeChecker").setIntegerArray("checkerMove", {move.from, move.to})); }

    // Each answers whether a seat was had, and then gets ready to play there.
    bool quickJoin(const Terms& terms = {.stake = 150}, const std::string& zone = "14", bool createOnly = false);
    bool joinGame(int id, bool rejoin = false);
    /// Does what the join button of a challenge or tournament call does.
    bool follow(const TypedMap& call, bool thenGetReady = true);
    void leaveTable() { send(net::LeaveRoomRequest{_room.zoneId, _room.roomId}); }
    void getReady();
    /// Rolls or moves, if it is this player's turn to.
    void playStep();

    /// Takes the oldest event of this kind.
    template <typename Event>
    std::optional<Event> take() {
        return takeIf<Event>([](const Event&) { return true; });
    }
    std::optional<TypedMap> take(std::string_view action);
    /// Takes all plug-in messages, and gives their actions in order.
    std::vector<std::string> actions();
    void forget();

    const Account& account() const { return _server.control().account(pid); }
    TableView table() const { return _server.control().table(pid).value(); }

    int pid = 0;
    int gameId = -1;
    std::string token;

private:
    template <typename Event, typename Test>
    std::optional<Event> takeIf(Test test) {
        listen();
        for (auto each = _events.begin(); each != _events.end(); ++each) {
            if (const auto* event = std::get_if<Event>(&*each); event && test(*event)) {
                const Event found = *event;
                _events.erase(each);
                return found;
            }
        }
        return std::nullopt;
    }

    void listen();
    bool requestSeat(const net::Request& request, bool thenGetReady = true);

    StandIn& _server;
    std::unique_ptr<Connection> _connection;
    net::EventDecoder _decoder;
    std::deque<net::Event> _events;
    net::JoinRoomEvent _room;
};

/// A stand-in without sparring players, and two guests who have heard all there was to hear.
class StandinTest : public testing::Test {
protected:
    StandinTest();

    /// Ann in seat 0 and Bob in seat 1, with the start roll won by Ann.
    void startGame(const Terms& terms = {.stake = 150});
    void roll(Peer& player, int die1, int die2);

    platform::Handle faults = platform::faults().connect([](std::string_view what) { ADD_FAILURE() << what; });
    StandIn server{{.sparringPlayers = false, .dailyBonus = false}};
    Control& control = server.control();
    Peer ann{server};
    Peer bob{server};
};

/// An optional message with this value under this key.
MATCHER_P2(Has, key, value, "") {
    *result_listener << (arg ? arg->toString() : "no such message");
    return arg && arg->get(key) == TypedMap::Value(value);
}

}  // namespace standin
