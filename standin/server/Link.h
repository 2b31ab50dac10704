#pragma once

#include <functional>
#include <string>
#include <utility>

#include "net/Frames.h"

namespace standin {

class Gateway;

/// The server's end of one game link.
class Link {
public:
    explicit Link(Gateway& gateway) : _gateway(&gateway) {}

    /// A broken frame closes the link.
    void receive(std::string_view bytes);
    void send(const net::Event& event);
    std::string takeOutput() { return std::exchange(_output, {}); }

    bool isOpen() const { return _gateway != nullptr; }
    void close();
    /// Closes without telling the gateway, which is going away.
    void orphan() { _gateway = nullptr; }

    int pid = 0;  ///< 0 until the login.
    std::function<void()> wake;

private:
    Gateway* _gateway;
    net::RequestDecoder _decoder;
    std::string _output;
};

}  // namespace standin
