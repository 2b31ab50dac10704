#pragma once

#include "platform/ByteStream.h"
#include "platform/desktop/Inbox.h"

namespace platform {

/// Byte streams over TCP. Each has a thread of its own for looking up, connecting and waiting.
class TcpNetwork final : public Network {
public:
    explicit TcpNetwork(std::shared_ptr<Inbox> inbox) : _inbox(std::move(inbox)) {}

    std::unique_ptr<ByteStream> connect(const StreamAddress& address, StreamListener listener) override;

private:
    std::shared_ptr<Inbox> _inbox;
};

}  // namespace platform
