/*
 * Keeps one link to a game server and turns its bytes into signals. `connect` tries the server's
 * connections in order; once one opens, received bytes pass through the decoder to `dispatch`,
 * which updates the login state and the rooms and emits the matching signal. Requests leave
 * through `send`, which refuses them while there is no link.
 */
#include "net/Client.h"

#include "platform/Guard.h"
#include "platform/Overloaded.h"

namespace net {
using platform::Overloaded;

Client::Client(platform::Network& network, Server server) : _network(network), _server(std::move(server)) {}

void Client::connect() {
    // Does nothing while an attempt or a link exists, so a second call doesn't disturb the first.
    if (_state == State::CLOSED) tryConnection(0);
}

void Client::abandonAttempt() {
    // An attempt that fails by itself comes here too, through the stream's `closed` callback.
    if (isConnecting()) tryConnection(_connectionIndex + 1);
}

// Emits nothing; `onLost` adds the signal. The resume token is left in place, so that `resume` can
// present it on a later link.
void Client::close() {
    _state = State::CLOSED;
    _stream.reset();
    _decoder = {};
    _zones.clear();
}

void Client::login(TypedMap loginObject) {
    // Forgets the former session, while a direct `resume` sends the token of the last successful
    // login.
    _resumeToken.clear();
    resume(std::move(loginObject));
}

void Client::resume(TypedMap loginObject) {
    send(LoginRequest{std::move(loginObject), _resumeToken});
}

bool Client::send(const Request& request) {
    if (!isConnected()) return false;
    const std::string frame = encode(request);
    // The server reads with the same limits, and would close the link at a frame beyond them.
    RequestDecoder check;
    check.append(frame);
    try {
        // Only whether this throws matters; the decoded request is dropped.
        check.next();
    } catch (const WireError&) {
        return false;
    }
    _stream->write(frame);
    return true;
}

void Client::tryConnection(std::size_t index) {
    // Drops the former attempt's stream and any half-read bytes before the next one.
    close();
    // With two connections, 0 and 1 are tried and 2 reports the failure. The state is already
    // CLOSED then, so a listener may call `connect` again.
    if (index >= _server.connections.size()) {
        connectionResponse.emit({false, "ConnectionFailed"});
        return;
    }
    _state = State::CONNECTING;
    _connectionIndex = index;
    _stream = _network.connect(_server.connections[index],
                               {.opened = [this] { onOpened(); },
                                .received = [this](std::string_view bytes) { onReceived(bytes); },
                                .closed = [this] { isConnecting() ? abandonAttempt() : onLost(); }});
}

void Client::onOpened() {
    _state = State::CONNECTED;
    connectionResponse.emit({true});
}

void Client::onReceived(std::string_view bytes) {
    // The bytes may end in the middle of an event or hold several; the loop takes out what is
    // complete.
    _decoder.append(bytes);
    try {
        // A listener that closes the link empties the decoder, which ends the loop.
        while (const auto event = _decoder.next()) platform::guarded([&] { dispatch(*event); });
    } catch (const WireError&) {
        onLost();
    }
}

void Client::onLost() {
    // Closing comes before the signal, so a listener that calls `connect` at once finds the state
    // CLOSED and its new attempt is left alone.
    close();
    connectionClosed.emit();
}

void Client::dispatch(const Event& event) {
    if (const auto* response = std::get_if<LoginResponse>(&event)) {
        if (isLoggedIn()) return;  // Nobody asked.
        if (response->successful) {
            // State and token are set before the signal below, so its listeners already find the
            // client logged in.
            _state = State::LOGGED_IN;
            _resumeToken = response->resumeToken;
        }
    }
    std::visit(Overloaded{
                   [this](const LoginResponse& response) { loginResponse.emit(response); },
                   [this](const PingResponse&) { pingResponse.emit(); },
                   [this](const JoinRoomEvent& joined) {
                       // A room is added before its signal and removed only after the one for
                       // leaving, so listeners find it in `_zones` both times.
                       _zones.add({joined.roomId, joined.zoneId, joined.zoneName});
                       joinRoomEvent.emit(joined);
                   },
                   [this](const LeaveRoomEvent& left) {
                       leaveRoomEvent.emit(left);
                       _zones.remove(left.roomId);
                   },
                   [this](const CreateOrJoinGameResponse& response) { createOrJoinGameResponse.emit(response); },
                   [this](const PluginMessageEvent& message) { pluginMessageEvent.emit(message); },
                   [this](const PublicMessageEvent& message) { publicMessageEvent.emit(message); },
                   [this](const UsersInRoomResponse& response) { usersInRoomResponse.emit(response); },
                   [this](const GenericErrorResponse& error) { genericErrorResponse.emit(error); },
                   [this](const ServerKickUserEvent& kick) { serverKickUserEvent.emit(kick); },
               },
               event);
}

}  // namespace net
