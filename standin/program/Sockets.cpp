// All that names Boost is in this one file, because each inclusion of Beast costs many seconds of compiling.
#include "standin/program/Sockets.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "net/Wire.h"
#include "platform/Guard.h"
#include "standin/program/Gzip.h"
#include "standin/web/Forms.h"

namespace standin {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Socket = asio::ip::tcp::socket;
using Acceptor = asio::ip::tcp::acceptor;
using WebSocket = beast::websocket::stream<Socket, false>;
using Error = boost::system::error_code;
/// One type for every completion keeps Beast's templates from multiplying.
using Done = std::function<void(Error, size_t)>;

constexpr std::chrono::milliseconds TICK(25);
constexpr size_t READ_SIZE = 16 * 1024;
// The backlog at which a link is dropped. It counts the bytes waiting behind the write in flight,
// not those in that write.
constexpr size_t MAX_UNSENT = 16 * net::MAX_FRAME_SIZE;
constexpr size_t MAX_REQUEST_BODY = 8 << 20;

// These overloads give a TCP socket and a WebSocket the same two calls, so that LinkSession needs
// one body for both.
void readSome(Socket& stream, asio::mutable_buffer buffer, Done done) {
    stream.async_read_some(buffer, std::move(done));
}
void readSome(WebSocket& stream, asio::mutable_buffer buffer, Done done) {
    stream.async_read_some(buffer, std::move(done));
}
void writeAll(Socket& stream, asio::const_buffer buffer, Done done) {
    asio::async_write(stream, buffer, std::move(done));
}
// A WebSocket sends the buffer as one complete message, whereas on TCP the bytes just join the
// stream.
void writeAll(WebSocket& stream, asio::const_buffer buffer, Done done) {
    stream.async_write(buffer, std::move(done));
}

/// Carries one game link. Like every session here, it lives as long as an operation of its own is pending.
template <typename Stream>
class LinkSession : public std::enable_shared_from_this<LinkSession<Stream>> {
public:
    explicit LinkSession(Socket socket) : _stream(std::move(socket)) {}

    Stream& stream() { return _stream; }

    // The session must already be owned by a shared_ptr, because the callback and read() both call
    // shared_from_this. Posting puts flush off until the caller of the callback has returned;
    // flush may destroy the connection through end(), which must not happen inside a call from
    // that connection.
    void start(StandIn& standIn) {
        _connection = standIn.connect();
        _connection->onActivity(
            [this] { asio::post(_stream.get_executor(), [self = this->shared_from_this()] { self->flush(); }); });
        read();
    }

private:
    void read() {
        // The captured `self` keeps the session and its buffer alive while the read is pending.
        // The connection is checked too, since flush may have ended the link in the meantime.
        readSome(_stream, asio::buffer(_incoming), [this, self = this->shared_from_this()](Error error, size_t size) {
            if (error || !_connection) return end();
            _connection->write({_incoming.data(), size});
            read();
        });
    }

    // Runs on activity and again after each successful write. At most one write is in flight, and
    // a non-empty _sending is the mark of it; bytes that arrive meanwhile gather in _unsent and
    // leave together in the next write.
    void flush() {
        if (!_connection) return;
        // Drained even while a write is pending, so that the limit below sees the whole backlog of
        // a client that reads too slowly.
        _unsent += _connection->read();
        if (_unsent.size() > MAX_UNSENT) return end();
        if (!_sending.empty()) return;
        if (_unsent.empty()) {
            if (!_connection->isOpen()) end();
            return;
        }
        // _sending is empty at this point, so the swap also empties _unsent. The buffer handed to
        // the write must stay untouched until the handler runs.
        _sending.swap(_unsent);
        writeAll(_stream, asio::buffer(_sending), [this, self = this->shared_from_this()](Error error, size_t) {
            // Must come before flush, which would otherwise take the finished write for one still
            // in flight and return.
            _sending.clear();
            error ? end() : flush();
        });
    }

    // May run more than once, as the read and the write can both fail. Without a connection, a
    // later flush does nothing; closing the socket makes pending operations finish, and their
    // handlers then let go of the session.
    void end() {
        _connection.reset();
        Error ignored;
        beast::get_lowest_layer(_stream).close(ignored);
    }

    Stream _stream;
    std::unique_ptr<Connection> _connection;
    std::array<char, READ_SIZE> _incoming{};
    std::string _unsent;
    std::string _sending;
};

// Serves one HTTP connection, one request after another, until an error, an answer without
// keep-alive, or the upgrade that hands its socket to a LinkSession.
class WebSession : public std::enable_shared_from_this<WebSession> {
public:
    WebSession(Socket socket, StandIn& standIn, Gzip& gzip)
        : _socket(std::move(socket)), _standIn(standIn), _gzip(gzip) {}

    void read() {
        // A Beast parser reads a single message, so each request gets a new one. _buffer is kept,
        // because it may already hold the start of the next request.
        _parser.emplace();
        _parser->body_limit(MAX_REQUEST_BODY);
        // On an error nothing new is started, so the last reference goes and the socket closes
        // with the session.
        http::async_read(_socket, _buffer, *_parser, Done([self = shared_from_this()](Error error, size_t) {
                             if (!error) self->serve(self->_parser->get());
                         }));
    }

private:
    using Request = http::request<http::string_body>;

    void serve(const Request& request) {
        if (beast::websocket::is_upgrade(request) && request.target() == "/link") return upgrade(request);

        WebResponse answer;
        // An OPTIONS request skips the web host and gets a default WebResponse with the headers
        // below.
        if (request.method() != http::verb::options) {
            WebRequest asked(request.target(), formFields(request[http::field::content_type], request.body()));
            asked.ifNoneMatch = request[http::field::if_none_match];
            answer = _standIn.web().handle(asked);
        }
        // Assigning a whole new response also drops the headers and body left from the previous
        // request on this connection.
        _response = {static_cast<http::status>(answer.status), request.version()};
        _response.set(http::field::content_type, answer.contentType);
        _response.set(http::field::cache_control, answer.cacheControl);
        if (!answer.etag.empty()) _response.set(http::field::etag, answer.etag);
        // A page opened as "localhost" still asks 127.0.0.1 for its content.
        _response.set(http::field::access_control_allow_origin, "*");
        if (Gzip::suits(answer.contentType)) {
            // Set even when the body goes out plain, since a cache must know that the answer
            // depends on this request header.
            _response.set(http::field::vary, "Accept-Encoding");
            if (!answer.body.empty() && request[http::field::accept_encoding].contains("gzip")) {
                _response.set(http::field::content_encoding, "gzip");
                answer.body = _gzip.compress(answer.body);
            }
        }
        // A 304 has no body, and says nothing of the length of the one that the client holds.
        if (answer.status != 304) _response.content_length(answer.body.size());
        // The length was set from the body first, so HEAD reports what GET would send, without
        // sending it.
        if (request.method() != http::verb::head) _response.body() = std::move(answer.body);
        _response.keep_alive(request.keep_alive());

        // The write refers to _response until it completes, which is why the response is a member
        // and the next read waits for the handler.
        http::async_write(_socket, _response, Done([self = shared_from_this()](Error error, size_t) {
                              if (!error && self->_response.keep_alive()) self->read();
                          }));
    }

    void upgrade(const Request& request) {
        const auto session = std::make_shared<LinkSession<WebSocket>>(std::move(_socket));
        WebSocket& stream = session->stream();
        stream.binary(true);
        stream.async_accept(request, [session, &standIn = _standIn](Error error) {
            if (!error) session->start(standIn);
        });
    }

    Socket _socket;
    StandIn& _standIn;
    Gzip& _gzip;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    http::response<http::string_body> _response;
};

// Binds and listens in the acceptor's constructor. The error is rethrown with the port number,
// which the system's message lacks.
Acceptor listenOn(asio::io_context& io, int port) {
    try {
        return {io, {asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)}};
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": " + error.code().message());
    }
}

// Accepts again before serving, so an exception from `serve` cannot end the accepting. The
// acceptor is held by reference and must outlive the pending accept.
void keepAccepting(Acceptor& acceptor, std::function<void(Socket)> serve) {
    acceptor.async_accept([&acceptor, serve = std::move(serve)](Error error, Socket socket) {
        keepAccepting(acceptor, serve);
        if (!error) socket.set_option(asio::ip::tcp::no_delay(true), error);
        if (!error) serve(std::move(socket));
    });
}

}  // namespace

struct Sockets::State {
    State(int gamePort, int webPort) : game(listenOn(io, gamePort)), web(listenOn(io, webPort)) {}

    void keepTime() {
        const std::chrono::duration<Milliseconds, std::milli> elapsed = std::chrono::steady_clock::now() - started;
        standIn->advance(elapsed.count() - standIn->now());
        ticker.expires_after(TICK);
        ticker.async_wait([this](Error) { keepTime(); });
    }

    // Declared first and so destroyed last, after the acceptors, timer and signal set that use it.
    asio::io_context io{1};
    Acceptor game;
    Acceptor web;
    asio::steady_timer ticker{io};
    asio::signal_set signals{io};
    const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    Gzip gzip;
    /// Goes first, so that the sessions which die with `io` find their links closed.
    std::optional<StandIn> standIn;
};

Sockets::Sockets(Options options, int gamePort, int webPort) : _state(std::make_unique<State>(gamePort, webPort)) {
    State& state = *_state;
    options.webAddress = "http://127.0.0.1:" + std::to_string(this->webPort());
    state.standIn.emplace(std::move(options));
    state.keepTime();
    keepAccepting(state.game, [&state](Socket socket) {
        std::make_shared<LinkSession<Socket>>(std::move(socket))->start(*state.standIn);
    });
    keepAccepting(state.web, [&state](Socket socket) {
        std::make_shared<WebSession>(std::move(socket), *state.standIn, state.gzip)->read();
    });
}

// Defined here because the unique_ptr needs the complete State to delete it.
Sockets::~Sockets() = default;

int Sockets::gamePort() const {
    return _state->game.local_endpoint().port();
}

int Sockets::webPort() const {
    return _state->web.local_endpoint().port();
}

// The pending accepts and the ticker keep io.run() busy. If an exception from a handler leaves it,
// the context is not stopped and the loop can enter it again.
void Sockets::run() {
    while (!_state->io.stopped()) platform::guarded([&] { _state->io.run(); });
}

// The context is not restarted anywhere here, so a `run` that comes after `stop` returns at once.
void Sockets::stop() {
    _state->io.stop();
}

void Sockets::stopOnSignal() {
    _state->signals.add(SIGINT);
    _state->signals.add(SIGTERM);
    _state->signals.async_wait([this](Error, int) { stop(); });
}

}  // namespace standin
