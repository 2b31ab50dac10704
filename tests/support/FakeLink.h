#pragma once

#include <deque>
#include <memory>

#include "platform/ByteStream.h"
#include "support/FakeClock.h"

namespace support {

/// The far end of one stream that the client has opened, and the wire between the two.
/// Both directions are delivered from the frame loop.
class FakeLink : public std::enable_shared_from_this<FakeLink> {
public:
    FakeLink(FakeClock& clock, platform::StreamAddress address, platform::StreamListener client);

    /// Sends bytes to the client.
    void send(std::string_view bytes);
    /// The peer hangs up; what it has sent still arrives.
    void close();
    /// The network fails: what is under way is lost, and both ends hear of the end.
    void cut();
    /// While stalled nothing moves in either direction, and neither end is told.
    void stall(bool on);

    /// Whether neither end has closed.
    bool isOpen() const { return !_clientGone && !_peerGone; }

    const platform::StreamAddress address;
    /// What the peer hears: the client's bytes, and that the client or the network ended the stream.
    std::function<void(std::string_view)> received;
    std::function<void()> closed;
    /// The client gets its bytes in pieces of at most this size; 0 leaves them as they were sent.
    size_t fragment = 0;
    /// Of each direction.
    platform::Milliseconds latency = 0;
    /// How often the client has written, so that a count of its allocations can leave out the wire's own.
    int clientWrites = 0;

private:
    friend class FakeNetwork;

    void open();
    void clientWrote(std::string_view bytes);
    void clientLeft();
    void tellClientOfEnd();
    void tellPeerOfEnd();
    void transmit(std::function<void()> arrive);
    void scheduleDelivery();

    struct Packet {
        platform::Milliseconds due;
        std::function<void()> arrive;
    };

    FakeClock& _clock;
    platform::StreamListener _client;
    std::deque<Packet> _wire;
    platform::Handle _delivery;
    bool _stalled = false;
    bool _clientGone = false;
    bool _peerGone = false;
};

}  // namespace support
