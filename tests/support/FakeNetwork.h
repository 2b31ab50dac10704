#pragma once

#include <vector>

#include "support/FakeLink.h"

namespace support {

/// Streams to a peer in the same process.
class FakeNetwork final : public platform::Network {
public:
    explicit FakeNetwork(FakeClock& clock) : _clock(clock) {}

    std::unique_ptr<platform::ByteStream> connect(const platform::StreamAddress& address,
                                                  platform::StreamListener listener) override;

    /// The newest attempt; there must have been one.
    FakeLink& lastLink() { return *links.at(links.size() - 1); }

    /// The peer: takes an attempt by setting the link's callbacks, or answers false to refuse it.
    /// It may stall the link to leave the attempt hanging. Without a peer every attempt is refused.
    std::function<bool(FakeLink&)> accept;
    /// Refuses every attempt without asking the peer.
    bool unreachable = false;
    /// Every attempt so far; a link lives as long as the platform.
    std::vector<std::shared_ptr<FakeLink>> links;

private:
    class Stream;

    FakeClock& _clock;
};

}  // namespace support
