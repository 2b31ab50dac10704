/*
 * Turns incoming bytes into requests for the gateway and events into buffered output, which the
 * owner collects after `wake`. A null `_gateway` means closed.
 */
#include "standin/server/Link.h"

#include "platform/Guard.h"
#include "standin/server/Gateway.h"

namespace standin {

void Link::receive(std::string_view bytes) {
    if (!isOpen()) return;
    _decoder.append(bytes);
    try {
        // Handling a request can close the link, so this is checked before each one; an incomplete
        // frame waits in the decoder.
        while (isOpen()) {
            const auto request = _decoder.next();
            if (!request) break;
            platform::guarded([&] { _gateway->handle(*this, *request); });
        }
    } catch (const net::WireError&) {
        close();
    }
}

void Link::send(const net::Event& event) {
    if (!isOpen()) return;
    _output += net::encode(event);
    if (wake) wake();
}

void Link::close() {
    if (!isOpen()) return;
    if (wake) wake();
    // The pointer is cleared first, so a `send` or `close` during `closed` does nothing.
    std::exchange(_gateway, nullptr)->closed(*this);
}

}  // namespace standin
