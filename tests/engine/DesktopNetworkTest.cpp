/*
 * Runs the HTTP client and the byte stream against real sockets on the loopback. A Peer takes one
 * connection on a thread of its own for each answer() asked of it, while the test's thread runs
 * the fixture's loop until the callback comes. The answer is asked for before the request, and its
 * future gives what the client has sent.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>

#include <future>

#include "engine/DesktopFixture.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/File.h"
#include "platform/desktop/TcpNetwork.h"

namespace {

using namespace platform;
using testing::HasSubstr;

/// A port on the loopback, whose connections a test answers one by one.
class Peer {
public:
    Peer() {
        // The port is left at zero, so the system picks a free one at bind(), and getsockname()
        // then writes it into the same address.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(::bind(_socket, generic, size) == 0 && ::listen(_socket, 8) == 0);
        ::getsockname(_socket, generic, &size);
        port = ntohs(address.sin_port);
    }
    ~Peer() { ::close(_socket); }

    /// Takes the next connection, reads up to `ending`, answers and hangs up. Gives what it has read.
    std::future<std::string> answer(std::string ending, std::string reply) {
        // The future of std::async waits for its thread when it is destroyed or assigned over, so
        // callers must keep it: dropped at once, it would block before the client has connected.
        // The thread uses the Peer's socket, so the Peer must outlive it.
        return std::async(std::launch::async, [this, ending, reply] {
            const int link = ::accept(_socket, nullptr, nullptr);
            std::string heard;
            char buffer[4096];
            // The ending is looked for before each read; one read more after a complete request
            // would block, as the client is then waiting for its reply. A closed or failed
            // connection ends the loop too.
            for (ssize_t count; !heard.ends_with(ending) && (count = ::read(link, buffer, sizeof buffer)) > 0;) {
                heard.append(buffer, static_cast<size_t>(count));
            }
            ::send(link, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(link);
            return heard;
        });
    }

    // `head` may hold further header lines after the status. Without a Content-Length the body
    // ends when the peer hangs up. The default ending is the blank line after the headers, so a
    // request with a body needs an ending of its own.
    std::future<std::string> answerHttp(const std::string& head, const std::string& body,
                                        std::string ending = "\r\n\r\n") {
        return answer(std::move(ending), "HTTP/1.1 " + head + "\r\nConnection: close\r\n\r\n" + body);
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

    int port = 0;

private:
    int _socket = ::socket(AF_INET, SOCK_STREAM, 0);
};

// The inbox belongs to the base class, so it exists before the two clients that are built with it.
class DesktopNetwork : public DesktopFixture {
protected:
    HttpResponse fetch(const HttpRequest& request) {
        return await<HttpResponse>([&](auto done) { return http.send(request, done); });
    }

    Peer peer;
    CurlHttp http{inbox};
    TcpNetwork network{inbox};
};

TEST_F(DesktopNetwork, PostsFormsAndUploads) {
    HttpRequest request{.url = peer.url(), .method = HttpRequest::Method::POST, .form = {{"to", "a&b"}, {"end", "1"}}};
    // "end=1" is the last field of the form, so the peer reads the whole body before it answers.
    // The "&" inside a value must arrive as %26, or it would start a new field.
    auto heard = peer.answerHttp("201 Created", "done", "end=1");
    const HttpResponse response = fetch(request);
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, "done");
    EXPECT_THAT(heard.get(), HasSubstr("\r\n\r\nto=a%26b&end=1"));

    // With an upload the form goes out as multipart, where values stand unescaped and the last
    // boundary ends in "--". The data has a zero byte in it, hence the length of 4.
    request.upload = {"photo", "wall.png", "image/png", {"P\0NG", 4}};
    heard = peer.answerHttp("200 OK", "", "--\r\n");
    EXPECT_TRUE(fetch(request).ok());
    EXPECT_THAT(heard.get(), testing::AllOf(HasSubstr("name=\"to\"\r\n\r\na&b"), HasSubstr("filename=\"wall.png\""),
                                            HasSubstr(request.upload->data)));
}

TEST_F(DesktopNetwork, FollowsOnlyWebAddresses) {
    replaceFile(folder / "secret", "secret");
    const std::string file = "file://" + (folder / "secret").string();
    // Status 0 means that no response was accepted. The file exists and can be read, so only its
    // kind of address can be the reason.
    EXPECT_EQ(fetch({.url = file}).status, 0);

    auto toFile = peer.answerHttp("302 Found\r\nLocation: " + file, "");
    EXPECT_EQ(fetch({.url = peer.url()}).status, 0);

    // A redirect to another web address is followed, which shows that the case above failed for
    // its target and not for being a redirect.
    Peer other;
    auto toOther = peer.answerHttp("302 Found\r\nLocation: " + other.url(), "");
    auto moved = other.answerHttp("200 OK", "moved");
    EXPECT_EQ(fetch({.url = peer.url()}).body, "moved");
}

TEST_F(DesktopNetwork, ALimitOrACutFailsThatRequestAlone) {
    const std::string body(100, 'x');
    auto heard = peer.answerHttp("200 OK", body);
    // The body has 100 bytes, one more than allowed; the last request below allows exactly 100 and
    // gets them.
    EXPECT_EQ(fetch({.url = peer.url(), .sizeLimit = 99}).status, 0);

    // The reply promises 200 bytes and hangs up after 100, which must not pass for a whole body.
    heard = peer.answerHttp("200 OK\r\nContent-Length: 200", body);
    EXPECT_EQ(fetch({.url = peer.url()}).status, 0);

    // Nothing accepts here, but the system completes the connection from the listen queue, so the
    // request is left waiting for a reply until its time limit.
    const Peer silent;
    EXPECT_EQ(fetch({.url = silent.url(), .timeLimit = 30}).status, 0);

    // Stays open while the next request runs, to show that one that hangs doesn't hold up another.
    const Handle hanging = http.send({.url = silent.url(), .timeLimit = 1e6}, [](auto) { ADD_FAILURE(); });
    heard = peer.answerHttp("200 OK", body);
    EXPECT_EQ(fetch({.url = peer.url(), .sizeLimit = 100}).body, body);
}

TEST_F(DesktopNetwork, AStreamCarriesMoreThanASocketHoldsAndEndsOnce) {
    const std::string sent = std::string(6 << 20, 'a') + "!";
    const std::string reply(1 << 20, 'b');
    auto heard = peer.answer("!", reply);
    std::string events, received;
    const auto stream = network.connect({"localhost", peer.port}, {.opened = [&] { events += "opened "; },
                                                                   .received = [&](auto bytes) { received += bytes; },
                                                                   .closed = [&] { events += "closed"; }});
    // Written before the loop has run and so before `opened` is told; the stream has to take it
    // all the same. The "!" at its end is the only one, so the peer replies only after the last
    // byte.
    stream->write(sent);
    runUntil([&] { return events.ends_with("closed"); });

    EXPECT_EQ(events, "opened closed");
    // EXPECT_TRUE keeps the megabytes out of a failure's message.
    EXPECT_TRUE(heard.get() == sent);
    EXPECT_TRUE(received == reply);
}

TEST_F(DesktopNetwork, ARefusedStreamOnlyClosesAndMayBeDestroyedInItsListener) {
    std::unique_ptr<ByteStream> stream;
    // The temporary Peer closes its socket at the end of this statement, which leaves a port where
    // nobody listens.
    const int closedPort = Peer().port;
    // The listener destroys the stream that is calling it, so the stream must not touch itself
    // after `closed`.
    stream = network.connect({"127.0.0.1", closedPort},
                             {.opened = [] { ADD_FAILURE(); }, .closed = [&] { stream.reset(); }});
    runUntil([&] { return !stream; });
}

}  // namespace
