#pragma once

#include <memory>

#include "standin/StandIn.h"

namespace standin {

/// Puts a stand-in on the loopback interface and on the real clock: the game link over TCP on one port; on the
/// other the web host, with the same game link as a WebSocket at /link.
class Sockets {
public:
    /// Listens at once, so clients may connect before `run`. Port 0 asks for a free one. The web address of
    /// `options` is replaced by the real one. Throws std::runtime_error when a port is taken.
    Sockets(Options options, int gamePort, int webPort);
    ~Sockets();

    int gamePort() const;
    int webPort() const;

    /// Serves on the calling thread until `stop`, which any thread may call.
    void run();
    void stop();
    /// Makes SIGINT and SIGTERM end `run`.
    void stopOnSignal();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace standin
