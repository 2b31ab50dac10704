#pragma once

#include "platform/ByteStream.h"

namespace platform {

/// Byte streams as the binary messages of a WebSocket; the messages' borders mean nothing.
class WebSocketNetwork final : public Network {
public:
    std::unique_ptr<ByteStream> connect(const StreamAddress& address, StreamListener listener) override;
};

}  // namespace platform
