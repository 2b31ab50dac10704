/*
 * Passes the client's calls on to a shared `Link` and closes that link on destruction.
 */
#include "standin/Connection.h"

#include "platform/Guard.h"
#include "standin/server/Link.h"

namespace standin {

Connection::Connection(std::shared_ptr<Link> link) : _link(std::move(link)) {}

Connection::~Connection() {
    // Cleared before closing, so that the close does not wake an owner that may itself be going
    // away.
    _link->wake = nullptr;
    platform::guarded([&] { _link->close(); });
}

void Connection::write(std::string_view bytes) {
    _link->receive(bytes);
}

std::string Connection::read() {
    return _link->takeOutput();
}

bool Connection::isOpen() const {
    return _link->isOpen();
}

void Connection::onActivity(std::function<void()> wake) {
    _link->wake = std::move(wake);
}

}  // namespace standin
