/*
 * Plays the server's part of a login, a lobby room and a table, so that a test can begin at any of
 * these stages. Each step makes the client ask, checks the request where it matters and sends the
 * answer. The steps build on each other: enterLobby continues beginLogIn, and rooms and tables
 * need the lobby.
 */
#include "protocol/ProtocolTest.h"

namespace support {

void ProtocolTest::scriptServer() {
    server().intercept([this](const net::Request& request) {
        if (std::holds_alternative<net::PingRequest>(request) && _answersPings) receive(net::PingResponse{});
        if (std::holds_alternative<net::LoginRequest>(request)) {
            receive(_refusal.value_or(net::LoginResponse{.successful = true}));
            // The exchange empties the refusal as it tests it, so the next attempt succeeds.
            if (std::exchange(_refusal, std::nullopt)) platform().network().lastLink().close();
        }
        return true;
    });
}

void ProtocolTest::beginLogIn() {
    scriptServer();
    if (attempts() == 0) launch();
    tap("GuestButton");
}

void ProtocolTest::enterLobby() {
    beginLogIn();
    receive(sampleMessage("updateUserVariable"));
    awaitLobby();
}

void ProtocolTest::enterLobbyRoom(const std::string& zoneName) {
    controller().joinRoom(zoneName);
    EXPECT_EQ(only<net::JoinRoomRequest>(), net::JoinRoomRequest{zoneName});
    receive(net::JoinRoomEvent{3, 30, zoneName});
}

void ProtocolTest::sitDown() {
    controller().joinGame(12);
    EXPECT_EQ(only<net::JoinGameRequest>(), net::JoinGameRequest{12});
    receive(net::JoinRoomEvent{4, 40, "14"});
    receive(net::CreateOrJoinGameResponse{true, "", 12, sampleDetails()});
    receive(sampleMessage("startGame"));
    // The request may come late, since a table skin that is still loading holds it back.
    waitUntil([this] { return !server().received("opponent").empty(); }, "the request for the opponent");
    receive(sampleMessage("opponent"));
}

std::vector<std::string> ProtocolTest::sentActions() {
    std::vector<std::string> actions;
    for (const auto& request : taken<net::PluginRequest>()) actions.push_back(request.payload.getString("action"));
    return actions;
}

}  // namespace support
