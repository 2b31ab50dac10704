/*
 * Checks the web side of the server at two levels. The first tests hand a WebRequest straight to
 * the handler, with no socket between, over a small tree of files built anew for each test; they
 * cover which files are served, how long they may be kept, and the image proxy. The socket tests
 * run the server on its own thread and talk to it through TcpClient, over the game port and then
 * as HTTP and WebSocket over the web port.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "net/Frames.h"
#include "standin/program/Sockets.h"
#include "standin/web/Forms.h"
#include "support/Files.h"

namespace standin {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// A content tree and a site, with a secret beside them.
class StandinWeb : public testing::Test {
protected:
    StandinWeb() {
        // Each file holds its own name, so a body shows which file was served. The folder
        // content-secret begins with the same letters as content, and the link inside content
        // leads out of it.
        for (const char* name : {"content/portraits/1.png", "content/sounds/roll.mp3", "site/index.html",
                                 "site/settings.json", "site/page.js", "content-secret/key", "secret"}) {
            fs::create_directories((root / name).parent_path());
            std::ofstream(root / name) << name;
        }
        fs::create_symlink(root / "secret", root / "content/link");
    }
    ~StandinWeb() override { fs::remove_all(root); }

    // The process id keeps runs side by side apart. This member must stay above options, which is
    // built from it.
    const fs::path root = fs::path(testing::TempDir()) / ("standin-" + std::to_string(getpid()));
    const Options options{.contentFolder = root / "content", .siteFolder = root / "site"};
};

TEST_F(StandinWeb, ServesItsFoldersAndNothingOutsideThem) {
    StandIn server(options);
    const auto get = [&](const std::string& target) { return server.web().handle(WebRequest(target)); };
    EXPECT_EQ(get("/?fb=1").body, "site/index.html");
    EXPECT_EQ(get("http://127.0.0.1:9900/content/portraits/1.png?width=70").contentType, "image/png");

    const std::string secret = root / "secret";
    // Each target has its own reason for a 404: dots plain and encoded, a sibling folder with the
    // same prefix, a symlink, absolute paths, a folder, an encoded zero byte, something that is no
    // path, and a name too long for the file system.
    for (const std::string& target : std::vector<std::string>{
             "/../secret", "/content/../secret", "/content/%2e%2e%2fsecret", "/content/../content-secret/key",
             "/content/link", "/content/" + secret, "/" + secret, "/content/portraits", "/index.html%00.png", "*",
             "/content/" + std::string(5000, 'a')}) {
        EXPECT_EQ(get(target).status, 404) << target;
    }
}

TEST_F(StandinWeb, FilesCarryAValidatorAndThoseWithAVersionAreKeptForGood) {
    StandIn server(options);
    const auto get = [&](const std::string& target, const std::string& held = {}) {
        WebRequest request(target);
        request.ifNoneMatch = held;
        return server.web().handle(request);
    };
    const WebResponse page = get("/");
    ASSERT_FALSE(page.etag.empty());
    EXPECT_EQ(page.cacheControl, "no-cache");
    // For content, any version that is not empty is enough; site files follow a stricter rule,
    // tested below.
    EXPECT_EQ(get("/content/portraits/1.png?v=3").cacheControl, "public, max-age=31536000, immutable");
    EXPECT_EQ(get("/content/portraits/1.png?v=").cacheControl, "no-cache");
    EXPECT_NE(get("/content/portraits/1.png").etag, page.etag);

    // Without its first two characters, the W/ of a weak validator, the tag must still match,
    // since If-None-Match compares weakly.
    std::string bare = page.etag;
    bare.erase(0, 2);
    for (const std::string& held : {page.etag, bare, "\"other\", " + page.etag + " ", std::string("*")}) {
        const WebResponse again = get("/", held);
        EXPECT_EQ(again.status, 304) << held;
        EXPECT_EQ(again.body, "") << held;
        EXPECT_EQ(again.etag, page.etag) << held;
    }
    EXPECT_EQ(get("/", "\"other\"").status, 200);
    // A star matches whatever exists, so a missing file is still a 404 and not a 304.
    EXPECT_EQ(get("/nothing", "*").status, 404);

    std::ofstream(root / "site/index.html") << "changed";
    const WebResponse changed = get("/", page.etag);
    EXPECT_EQ(changed.status, 200);
    EXPECT_EQ(changed.body, "changed");
    EXPECT_NE(changed.etag, page.etag);
}

TEST_F(StandinWeb, ASiteFileIsKeptForGoodOnlyAtTheVersionOfItsBytesAndThePageNever) {
    StandIn server(options);
    const std::string forGood = "public, max-age=31536000, immutable";
    // The start of the SHA-256 of "site/page.js", and of "site/index.html".
    const std::string pageScript = "bcde4fe6dee50039";
    const std::string page = "aef9cf1e2772f383";
    // A site file is kept for good only if v is all 16 digits of its own hash; the first 8, or 16
    // wrong ones, are not enough. The page is not kept even at its right hash or spelled with a
    // dot.
    for (const auto& [target, cacheControl] : std::vector<std::pair<std::string, std::string>>{
             {"/", "no-cache"},
             {"/?v=x", "no-cache"},
             {"/index.html?v=" + page, "no-cache"},
             {"/./index.html?v=" + page, "no-cache"},
             {"/settings.json?v=x", "no-cache"},
             {"/page.js?v=" + pageScript, forGood},
             {"/page.js?v=" + pageScript.substr(0, 8), "no-cache"},
             {"/page.js?v=" + std::string(16, '0'), "no-cache"},
             {"/page.js", "no-cache"},
             {"/content/sounds/roll.mp3?v=x", forGood},
         }) {
        const WebResponse response = server.web().handle(WebRequest(target));
        EXPECT_EQ(response.status, 200) << target;
        EXPECT_EQ(response.cacheControl, cacheControl) << target;
    }
    EXPECT_EQ(server.web().handle(WebRequest("/content/sounds/roll.mp3")).contentType, "audio/mpeg");
}

TEST_F(StandinWeb, TheSiteSettingsNameTheHostThatServesThem) {
    std::ofstream(root / "site/settings.json")
        << R"({"a": "http://127.0.0.1:9900/app", "b": "ws://127.0.0.1:9900/link"})";
    Options elsewhere = options;
    // Only an http address is set, yet the ws link in the settings must follow the same host and
    // port.
    elsewhere.webAddress = "http://127.0.0.1:4321";
    for (const auto& [host, expected] : std::vector<std::pair<Options, std::string>>{
             {options, R"({"a": "http://127.0.0.1:9900/app", "b": "ws://127.0.0.1:9900/link"})"},
             {elsewhere, R"({"a": "http://127.0.0.1:4321/app", "b": "ws://127.0.0.1:4321/link"})"}}) {
        StandIn server(host);
        const WebResponse settings = server.web().handle(WebRequest("/settings.json"));
        EXPECT_EQ(settings.body, expected);
        EXPECT_EQ(settings.contentType, "application/json");
        EXPECT_NE(settings.etag, "");
    }
}

TEST_F(StandinWeb, TheImageProxyNeedsItsPasswordAndKnowsOnlyOurContent) {
    StandIn server(options);
    const auto settings = nlohmann::json::parse(support::defaultSettings());
    const auto fetch = [&](const std::string& url, const std::string& password) {
        return server.web().handle(WebRequest(
            "/app/image.php?17",
            {{"method", "getImage"}, {"userId", settings["imageProxyUserId"]}, {"pass", password}, {"url", url}}));
    };
    const std::string password = settings["imageProxyPassword"];
    const std::string portrait = server.control().account(server.control().sparringPlayers()[0]).identity.image;

    EXPECT_EQ(fetch(portrait, password).body, "content/portraits/1.png");
    EXPECT_EQ(fetch(portrait, "wrong").status, 403);
    // The right password does not open other addresses. Here the path fits but the host does not;
    // in the next line the host fits but the path lies outside the content.
    EXPECT_EQ(fetch("http://elsewhere.example/content/portraits/1.png", password).status, 404);
    EXPECT_EQ(fetch(options.webAddress + "/app/image.php", password).status, 404);
}

TEST(StandinForms, AnUploadBecomesAField) {
    const std::string body =
        "--b\r\nContent-Disposition: form-data; name=\"to\"\r\n\r\n7\r\n"
        "--b\r\nContent-Disposition: form-data; name=\"photo\"; filename=\"a.png\"\r\n\r\nP\r\n\r\nNG\r\n--b--\r\n";
    // The photo itself contains a blank line. Only the first blank line ends a part's headers, and
    // only the line break right before the boundary is cut off, so the rest of the bytes survive.
    EXPECT_EQ(formFields("multipart/form-data; boundary=b", body),
              (platform::Fields{{"to", "7"}, {"photo", "P\r\n\r\nNG"}}));
}

/// A blocking loopback socket.
class TcpClient {
public:
    explicit TcpClient(int port) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        // A server that does not answer ends a read after 20 seconds instead of hanging the test.
        const timeval patience{.tv_sec = 20};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~TcpClient() { close(_socket); }

    void write(std::string_view bytes) { EXPECT_GT(send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), 0); }

    /// Up to and including `end`, or all until the server closes.
    std::string readUntil(std::string_view end) {
        std::string bytes;
        // Reading one byte at a time swallows nothing after the end mark, so the next call goes on
        // from there. A close and a timeout both end the loop with what has come so far.
        for (char byte = 0; !bytes.ends_with(end) && recv(_socket, &byte, 1, 0) == 1;) bytes += byte;
        return bytes;
    }

private:
    int _socket;
};

class StandinSockets : public StandinWeb {
protected:
    // The thread runs a member, so it must have ended before the members go; a std::thread
    // destroyed while joinable ends the program.
    ~StandinSockets() override {
        sockets.stop();
        thread.join();
    }

    static void expectLoginAndPong(std::string_view bytes) {
        net::EventDecoder decoder;
        decoder.append(bytes);
        EXPECT_TRUE(std::get<net::LoginResponse>(decoder.next().value()).successful);
        EXPECT_EQ(decoder.next(), net::Event(net::PingResponse{}));
    }

    // The ping comes last so that its pong marks the end of the answers. The two together must
    // stay below 126 bytes, because the WebSocket test writes their size into the seven length
    // bits of a frame.
    const std::string loginAndPing =
        net::encode(net::LoginRequest{net::TypedMap().setString("type", "guest")}) + net::encode(net::PingRequest{});
    const std::string pong = net::encode(net::PingResponse{});
    // Port 0 lets the system choose a free port. This member must stay above the thread, which
    // uses it at once.
    Sockets sockets{options, 0, 0};
    std::thread thread{[this] { sockets.run(); }};
};

TEST_F(StandinSockets, ALoginAndAPingOverTcpAndABrokenFrameEndsTheLink) {
    TcpClient client(sockets.gamePort());
    // Three bytes are less than a frame, so the server must hold them until the rest arrives.
    client.write(loginAndPing.substr(0, 3));
    client.write(loginAndPing.substr(3));
    expectLoginAndPong(client.readUntil(pong));

    client.write("GET / HTTP/1.1\r\n\r\n");
    EXPECT_EQ(client.readUntil(pong), "");
}

TEST_F(StandinSockets, TheWebPortServesGzipAndThenTheSameLinkAsAWebSocket) {
    TcpClient page(sockets.webPort());
    page.write("GET / HTTP/1.1\r\nAccept-Encoding: gzip, br\r\nConnection: close\r\n\r\n");
    // The two bytes after the blank line open every gzip stream, so finding them shows that the
    // body itself is compressed.
    const std::string headers = page.readUntil("\r\n\r\n\x1f\x8b");
    EXPECT_THAT(headers, HasSubstr("Content-Encoding: gzip"));
    EXPECT_THAT(headers, HasSubstr("Vary: Accept-Encoding"));
    const std::string etag = headers.substr(headers.find("ETag: ") + 6,
                                            headers.find("\r\n", headers.find("ETag: ")) - headers.find("ETag: ") - 6);

    // Held, the page comes back as a bare 304, and the link stays open for the next request.
    TcpClient revisit(sockets.webPort());
    // Both requests go out in one write, so the second must not be lost while the first is
    // answered. The tag came with a gzip answer and this request accepts no gzip, so both forms
    // share one tag.
    revisit.write("GET / HTTP/1.1\r\nIf-None-Match: " + etag + "\r\n\r\nGET /index.html HTTP/1.1\r\n\r\n");
    const std::string first = revisit.readUntil("\r\n\r\n");
    EXPECT_THAT(first, HasSubstr(" 304 "));
    EXPECT_THAT(first, HasSubstr("ETag: " + etag));
    EXPECT_THAT(revisit.readUntil("\r\n\r\n"), HasSubstr(" 200 "));

    TcpClient client(sockets.webPort());
    client.write(
        "GET /link HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    ASSERT_THAT(client.readUntil("\r\n\r\n"), HasSubstr(" 101 "));
    // One binary message, masked with zeros.
    client.write(std::string{'\x82', static_cast<char>(0x80 | loginAndPing.size()), 0, 0, 0, 0} + loginAndPing);
    // The server's frame is not masked and has a two-byte header. Cutting off just those two bytes
    // works because both answers come in one message.
    const std::string answer = client.readUntil(pong);
    ASSERT_TRUE(answer.starts_with('\x82'));
    expectLoginAndPong(answer.substr(2));
}

}  // namespace
}  // namespace standin
