/*
 * Carries byte streams over non-blocking TCP sockets, with one detached thread for each stream.
 * The owner's side, `TcpStream`, only queues bytes or asks for a stop, and wakes the thread
 * through an eventfd. The thread looks up the host, tries its addresses in turn and then moves
 * bytes both ways. All it has to tell goes through the `Inbox` as posted calls, which hold the
 * listener weakly and do nothing once the stream is destroyed.
 */
#include "platform/desktop/TcpNetwork.h"

#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <thread>

#include "platform/desktop/Owned.h"

namespace platform {
namespace {

constexpr int CONNECT_LIMIT_MS = 10'000;
constexpr int NO_LIMIT = -1;
/// A peer that lets more than this pile up, in either direction, is given up.
constexpr size_t MAX_BACKLOG = 16 << 20;

// Sole owner of a file descriptor. Copying is ruled out because two owners would close the same
// number twice; a negative one, from a failed call, is not closed.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_descriptor >= 0) ::close(_descriptor);
    }

    int get() const { return _descriptor; }

private:
    int _descriptor;
};

// Reads `errno`, so it must directly follow the failed call. True means that the socket is still
// good and the call can be tried again later.
bool mustWait() {
    return errno == EAGAIN || errno == EINTR;
}

/// The half of a stream that runs on its thread. A name lookup can't be interrupted, so nobody waits for that
/// thread: it keeps this object alive, and ends soon after `stop`.
class Connection {
public:
    Connection(std::shared_ptr<Inbox> inbox, std::weak_ptr<StreamListener> listener)
        : _inbox(std::move(inbox)), _listener(std::move(listener)) {}

    // Takes bytes at any time: what is written before the connection stands waits in `_outgoing`
    // for the first `send`.
    void write(std::string_view bytes) {
        const std::lock_guard lock(_mutex);
        _outgoing += bytes;
        ::eventfd_write(_wake.get(), 1);
    }

    void stop() {
        // Set before the wake, so that the thread finds it when `poll` returns.
        _stopped = true;
        ::eventfd_write(_wake.get(), 1);
    }

    // Tells `opened` at most once, after an address answers, and `closed` last, also when the
    // lookup or every address failed.
    void run(const StreamAddress& address) {
        const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
        // Stays null when the lookup fails, and then the loop below has nothing to try.
        addrinfo* first = nullptr;
        ::getaddrinfo(address.host.c_str(), std::to_string(address.port).c_str(), &wanted, &first);
        const Owned<addrinfo, ::freeaddrinfo> found(first);

        for (const addrinfo* peer = first; peer && !_stopped; peer = peer->ai_next) {
            const Descriptor socket(::socket(peer->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
            if (!connect(socket.get(), *peer)) continue;
            tell(&StreamListener::opened);
            exchange(socket.get());
            break;
        }
        tell(&StreamListener::closed);
    }

private:
    bool connect(int socket, const addrinfo& peer) {
        // Small writes leave at once instead of being held back to be joined with later ones.
        const int on = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        if (::connect(socket, peer.ai_addr, peer.ai_addrlen) != 0 && errno != EINPROGRESS) return false;

        // Starts as WOKEN to enter the loop. A `write` during connecting also wakes the poll,
        // which then waits again with the full limit.
        Wait wait = Wait::WOKEN;
        while (wait == Wait::WOKEN && !_stopped) wait = waitFor(socket, POLLOUT, CONNECT_LIMIT_MS);
        // A socket turns writable when connecting fails as well, so its pending error decides.
        int error = 0;
        socklen_t size = sizeof error;
        return wait == Wait::READY && ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }

    void exchange(int socket) {
        std::string unsent;
        for (;;) {
            // Read before the bytes are taken, so that what was written just before `stop` still leaves.
            const bool last = _stopped;
            if (!send(socket, unsent) || last) return;
            // An idle socket is nearly always writable, so asking for POLLOUT with nothing unsent
            // would keep the loop spinning.
            const Wait wait = waitFor(socket, unsent.empty() ? POLLIN : POLLIN | POLLOUT, NO_LIMIT);
            if (wait == Wait::READY && !receive(socket)) return;
        }
    }

    bool send(int socket, std::string& unsent) {
        {
            const std::lock_guard lock(_mutex);
            // Only the hand-over is under the lock, so a `write` from the owner isn't held up by
            // the socket.
            unsent += std::exchange(_outgoing, {});
        }
        if (unsent.empty()) return true;
        // `MSG_NOSIGNAL` turns a broken connection into an error instead of a SIGPIPE that would
        // end the process. The socket may take only part: of 100 bytes with 60 sent, the last 40
        // stay for the next round.
        const ssize_t sent = ::send(socket, unsent.data(), unsent.size(), MSG_NOSIGNAL);
        if (sent < 0 && !mustWait()) return false;
        if (sent > 0) unsent.erase(0, static_cast<size_t>(sent));
        return unsent.size() <= MAX_BACKLOG;
    }

    bool receive(int socket) {
        std::array<char, 16 << 10> buffer;
        const ssize_t count = ::recv(socket, buffer.data(), buffer.size(), 0);
        // Zero means that the peer has closed its side. READY may also have been for writing
        // alone, and then `recv` finds nothing and the stream goes on.
        if (count <= 0) return count < 0 && mustWait();

        std::string bytes(buffer.data(), static_cast<size_t>(count));
        // Counted before posting, since the posted call subtracts the same number, perhaps at once
        // on the other thread. The size is also needed before `bytes` is moved away.
        const size_t backlog = *_undelivered += bytes.size();
        _inbox->post([weak = _listener, undelivered = _undelivered, bytes = std::move(bytes)] {
            *undelivered -= bytes.size();
            if (const auto listener = weak.lock(); listener && listener->received) listener->received(bytes);
        });
        return backlog <= MAX_BACKLOG;
    }

    void tell(std::function<void()> StreamListener::*event) {
        _inbox->post([weak = _listener, event] {
            if (const auto listener = weak.lock(); listener && *listener.*event) (*listener.*event)();
        });
    }

    enum class Wait { READY, WOKEN, TIMED_OUT };

    // READY wins when the socket and the wake come together. The wake is used up all the same, but
    // nothing is lost, as `exchange` looks at `_stopped` and `_outgoing` on each round.
    Wait waitFor(int socket, short events, int limit) {
        pollfd watched[] = {{socket, events}, {_wake.get(), POLLIN}};
        if (::poll(watched, std::size(watched), limit) == 0) return Wait::TIMED_OUT;
        // Reading sets the counter back to zero, so several wakes count as one; left unread, it
        // would end every later poll at once.
        eventfd_t wakes = 0;
        ::eventfd_read(_wake.get(), &wakes);
        return watched[0].revents ? Wait::READY : Wait::WOKEN;
    }

    std::shared_ptr<Inbox> _inbox;
    std::weak_ptr<StreamListener> _listener;
    // Bytes posted but not yet delivered. It is shared because a posted call can outlive this
    // object.
    std::shared_ptr<std::atomic<size_t>> _undelivered = std::make_shared<std::atomic<size_t>>(0);
    Descriptor _wake{::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)};
    std::mutex _mutex;
    std::string _outgoing;
    std::atomic<bool> _stopped = false;
};

class TcpStream final : public ByteStream {
public:
    TcpStream(std::shared_ptr<Inbox> inbox, const StreamAddress& address, StreamListener listener)
        : _listener(std::make_shared<StreamListener>(std::move(listener))),
          _connection(std::make_shared<Connection>(std::move(inbox), _listener)) {
        // The thread shares ownership of the connection and has its own copy of the address, so
        // neither depends on this stream living on.
        std::thread(&Connection::run, _connection, address).detach();
    }
    ~TcpStream() override { _connection->stop(); }

    void write(std::string_view bytes) override { _connection->write(bytes); }

private:
    std::shared_ptr<StreamListener> _listener;
    std::shared_ptr<Connection> _connection;
};

}  // namespace

std::unique_ptr<ByteStream> TcpNetwork::connect(const StreamAddress& address, StreamListener listener) {
    return std::make_unique<TcpStream>(_inbox, address, std::move(listener));
}

}  // namespace platform
