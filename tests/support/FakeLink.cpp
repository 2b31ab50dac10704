/*
 * Carries bytes and ends of stream between a client and its peer as timed packets in one queue,
 * which both directions share. `transmit` adds a packet, and `scheduleDelivery` keeps one clock
 * call pending, for the packet in front. Each end has a flag that says it has gone, which stops
 * further sending from that end.
 */
#include "support/FakeLink.h"

namespace support {

FakeLink::FakeLink(FakeClock& clock, platform::StreamAddress address, platform::StreamListener client)
    : address(std::move(address)), _clock(clock), _client(std::move(client)) {}

void FakeLink::send(std::string_view bytes) {
    if (_peerGone) return;
    transmit([this, bytes = std::string(bytes)] {
        // With a `fragment` of 4, ten bytes arrive as 4, 4 and 2.
        const size_t piece = fragment > 0 ? fragment : bytes.size();
        for (size_t at = 0; at < bytes.size(); at += piece) {
            // Copied anew for each piece, since the client may leave while it hears one, which
            // empties `_client`; the remaining pieces are then dropped.
            if (const auto hear = _client.received) hear(std::string_view(bytes).substr(at, piece));
        }
    });
}

void FakeLink::close() {
    _peerGone = true;
    transmit([this] { tellClientOfEnd(); });
}

void FakeLink::cut() {
    // On an empty wire the first packet below replaces the delivery that was pending for a lost
    // one.
    _wire.clear();
    _stalled = false;
    transmit([this] { tellPeerOfEnd(); });
    transmit([this] { tellClientOfEnd(); });
}

void FakeLink::stall(bool on) {
    _stalled = on;
    scheduleDelivery();
}

void FakeLink::open() {
    transmit([this] {
        if (const auto hear = _client.opened) hear();
    });
}

void FakeLink::clientWrote(std::string_view bytes) {
    if (_clientGone) return;
    ++clientWrites;
    transmit([this, bytes = std::string(bytes)] {
        if (const auto hear = received; hear && !_peerGone) hear(bytes);
    });
}

void FakeLink::clientLeft() {
    _client = {};
    _clientGone = true;
    transmit([this] { tellPeerOfEnd(); });
}

void FakeLink::tellClientOfEnd() {
    _clientGone = true;
    // Emptied before the call, so the client hears of the end once at most and gets nothing after
    // it.
    if (const auto hear = std::exchange(_client, {}).closed) hear();
}

void FakeLink::tellPeerOfEnd() {
    // `close` has set the flag already, so a peer that hung up itself isn't told.
    if (std::exchange(_peerGone, true)) return;
    if (const auto hear = closed) hear();
}

void FakeLink::transmit(std::function<void()> arrive) {
    _wire.push_back({_clock.now() + latency, std::move(arrive)});
    if (_wire.size() == 1) scheduleDelivery();
}

void FakeLink::scheduleDelivery() {
    _delivery.reset();
    if (_stalled || _wire.empty()) return;
    _delivery = _clock.after(_wire.front().due - _clock.now(), [this] {
        const auto keptAlive = shared_from_this();
        const Packet packet = std::move(_wire.front());
        _wire.pop_front();
        // Set up before the packet runs, so that a packet which stalls or cuts the link has the
        // last word.
        scheduleDelivery();
        packet.arrive();
    });
}

}  // namespace support
