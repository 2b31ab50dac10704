#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/Frames.h"
#include "net/ZoneRegistry.h"
#include "platform/ByteStream.h"
#include "platform/Signal.h"

namespace net {

/// One game server and the ways to reach it, in the order in which they are tried.
struct Server {
    std::string id;
    std::vector<platform::StreamAddress> connections;
};

/// The one answer to `Client::connect`.
struct ConnectionResponse {
    bool successful = false;
    std::string error;
};

/// The game server's client library: one link, requests out and events in.
///
/// A listener may send, close and connect. An exception that leaves it ends there, and the next frame is
/// handled as usual.
class Client {
public:
    Client(platform::Network& network, Server server);
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    /// Tries the server's connections in order. Does nothing while a link is open or being opened.
    void connect();
    /// Stops waiting for the connection that is being tried, as if it had failed.
    void abandonAttempt();
    /// Ends the link or the attempt. `connectionClosed` is not emitted.
    void close();

    bool isConnecting() const { return _state == State::CONNECTING; }
    bool isConnected() const { return _state == State::CONNECTED || isLoggedIn(); }
    bool isLoggedIn() const { return _state == State::LOGGED_IN; }

    void login(TypedMap loginObject);
    /// Logs in again as whoever was logged in when the link was lost.
    void resume(TypedMap loginObject);
    /// False when the request was dropped: there is no link, or it is beyond a limit of the wire format.
    bool send(const Request& request);

    /// Knows a room from before its join event until after its leave event.
    const ZoneRegistry& zones() const { return _zones; }

    platform::Signal<const ConnectionResponse&> connectionResponse;
    /// The server or the network ended the link, or a broken frame did.
    platform::Signal<> connectionClosed;
    platform::Signal<const LoginResponse&> loginResponse;
    platform::Signal<> pingResponse;
    platform::Signal<const JoinRoomEvent&> joinRoomEvent;
    platform::Signal<const LeaveRoomEvent&> leaveRoomEvent;
    platform::Signal<const CreateOrJoinGameResponse&> createOrJoinGameResponse;
    platform::Signal<const PluginMessageEvent&> pluginMessageEvent;
    platform::Signal<const PublicMessageEvent&> publicMessageEvent;
    platform::Signal<const UsersInRoomResponse&> usersInRoomResponse;
    platform::Signal<const GenericErrorResponse&> genericErrorResponse;
    platform::Signal<const ServerKickUserEvent&> serverKickUserEvent;

private:
    enum class State { CLOSED, CONNECTING, CONNECTED, LOGGED_IN };

    void tryConnection(std::size_t index);
    void onOpened();
    void onReceived(std::string_view bytes);
    void onLost();
    void dispatch(const Event& event);

    platform::Network& _network;
    Server _server;
    State _state = State::CLOSED;
    std::size_t _connectionIndex = 0;
    std::unique_ptr<platform::ByteStream> _stream;
    EventDecoder _decoder;
    ZoneRegistry _zones;
    std::string _resumeToken;
};

}  // namespace net
