#pragma once

#include "game/app/Config.h"
#include "game/connection/MessageFactory.h"
#include "game/connection/ServerController.h"
#include "support/ClientTest.h"
#include "support/SampleMessages.h"

namespace support {

/// A client whose link can be cut.
class DroppingTest : public ClientTest {
protected:
    static game::ServerController& controller() { return game::ServerController::getInstance(); }

    void settle() { platform().settle(); }
    void cutLink() {
        platform().network().lastLink().cut();
        settle();
    }
    bool bannerShows() const { return isOpen(game::PopupId::RECONNECT); }
    /// How often the client has tried to connect.
    size_t attempts() { return platform().network().links.size(); }
};

/// The test is the server, frame by frame. Only logins and pings are answered for it.
class ProtocolTest : public DroppingTest {
protected:
    /// Needed again after `prepare`.
    void scriptServer();
    void answerPings(bool on) { _answersPings = on; }
    /// The next login gets this answer, and then the server hangs up.
    void nextAttemptIsRefused(net::LoginResponse refusal) { _refusal = std::move(refusal); }

    /// Up to the login's answer.
    void beginLogIn();
    /// Up to the lobby, as the sample player with the id 1.
    void enterLobby();
    /// The room has the zone id 3 and the room id 30.
    void enterLobbyRoom(const std::string& zoneName);
    /// Starts a classic game in seat 0 of game 12, in the room with the zone id 4 and the room id 40.
    void sitDown();

    void receive(const net::Event& event) { server().send(event); }
    void receive(const net::TypedMap& payload) { server().send(payload); }

    /// The requests of one kind since they were last taken.
    template <typename Request>
    std::vector<Request> taken() {
        settle();
        return server().take<Request>();
    }
    template <typename Request>
    Request only() {
        const std::vector<Request> requests = taken<Request>();
        EXPECT_EQ(requests.size(), 1u);
        return requests.at(0);
    }
    /// Takes the plug-in requests.
    std::vector<std::string> sentActions();

private:
    bool _answersPings = true;
    std::optional<net::LoginResponse> _refusal;
};

}  // namespace support
