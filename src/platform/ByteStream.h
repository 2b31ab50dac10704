#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// Where the game server listens. The desktop uses host and port; a browser uses the WebSocket address.
struct StreamAddress {
    std::string host;
    int port = 0;
    std::string webSocketUrl;
};

/// Called from the frame loop, never from inside `connect` or `write`. Each may destroy the stream.
struct StreamListener {
    std::function<void()> opened;
    /// Bytes arrive in order, in pieces of any size.
    std::function<void(std::string_view)> received;
    /// The last call: the attempt failed, or the peer or the network ended the stream.
    std::function<void()> closed;
};

/// An ordered two-way stream. Destroying it closes it, and its listener hears nothing more.
class ByteStream {
public:
    virtual ~ByteStream() = default;

    /// Queues the bytes; never blocks.
    virtual void write(std::string_view bytes) = 0;
};

class Network {
public:
    virtual ~Network() = default;

    virtual std::unique_ptr<ByteStream> connect(const StreamAddress& address, StreamListener listener) = 0;
};

}  // namespace platform
