/*
 * Runs the client library against a fake network: trying addresses in turn, cutting the stream
 * into frames, losing the link, resuming a login and dropping oversized requests. Bytes sent by
 * the client go into a request decoder, and what the client reports is collected in order as plain
 * words, so a test can compare the whole course of events at once. connect() and receive() let the
 * platform settle before they return, so their effects can be checked straight away.
 */
#include "net/Client.h"

#include <gmock/gmock.h>

#include "platform/Guard.h"
#include "support/FakePlatform.h"

namespace {

using support::FakeLink;
using testing::ElementsAre;

/// The client library against a bare stream. Of its three addresses, "down" refuses and "silent" never answers.
class ClientLibrary : public testing::Test {
protected:
    ClientLibrary() {
        platform.network().accept = [this](FakeLink& link) {
            link.stall(link.address.host == "silent");
            link.received = [this](std::string_view bytes) { requests.append(bytes); };
            return link.address.host != "down";
        };
        listeners.push_back(client.connectionResponse.connect(
            [this](const auto& response) { heard.push_back(response.successful ? "connected" : response.error); }));
        listeners.push_back(client.connectionClosed.connect([this] { heard.push_back("closed"); }));
        listeners.push_back(
            client.publicMessageEvent.connect([this](const auto& event) { heard.push_back(event.text); }));
    }

    // The first settling is refused by "down" and then hangs on "silent". Abandoning that attempt
    // lets the second settling reach "up".
    void connect() {
        client.connect();
        platform.settle();
        client.abandonAttempt();
        platform.settle();
    }

    void receive(const std::string& bytes) {
        platform.network().lastLink().send(bytes);
        platform.settle();
    }

    static std::string say(const std::string& text) { return encode(net::PublicMessageEvent{text}); }

    support::FakePlatform platform;
    net::Client client{platform.network(), {"server1", {{"down"}, {"silent"}, {"up"}}}};
    net::RequestDecoder requests;
    std::vector<std::string> heard;
    // Declared last and therefore destroyed first, while the client and the list that the
    // callbacks write to still exist.
    std::vector<platform::Handle> listeners;
};

TEST_F(ClientLibrary, TriesTheAddressesInOrderAndAnswersOnce) {
    EXPECT_FALSE(client.send(net::PingRequest{}));
    connect();
    EXPECT_THAT(heard, ElementsAre("connected"));
    EXPECT_EQ(platform.network().lastLink().address.host, "up");

    client.close();
    // All three addresses now fail, yet a single failure is reported, and the deliberate close()
    // before it was not reported at all.
    platform.network().unreachable = true;
    connect();
    EXPECT_THAT(heard, ElementsAre("connected", "ConnectionFailed"));
}

TEST_F(ClientLibrary, ABrokenFrameClosesTheLinkAndTheNextLinkStartsClean) {
    connect();
    // The four ff bytes read as a frame length of 4294967295, far beyond any limit. The frame
    // before them is delivered, the one after them is lost with the link.
    receive(say("before") + "\xff\xff\xff\xff" + say("after"));
    EXPECT_FALSE(platform.network().lastLink().isOpen());

    connect();
    receive(say("again"));
    EXPECT_THAT(heard, ElementsAre("connected", "before", "closed", "connected", "again"));
}

TEST_F(ClientLibrary, AListenerThatThrowsLosesOneFrameAndOneThatClosesLosesTheRest) {
    std::string fault;
    const auto faults = platform::faults().connect([&](std::string_view what) { fault = what; });
    const auto listener = client.publicMessageEvent.connect([&](const auto& event) {
        if (event.text == "throw") throw std::runtime_error("thrown");
        if (event.text == "close") client.close();
    });
    connect();
    // All three frames arrive in one read. The fixture's own listener was connected first, so it
    // hears "throw" and "close" before this test's listener acts; closing then discards the frame
    // still waiting.
    receive(say("throw") + say("close") + say("unheard"));

    EXPECT_THAT(heard, ElementsAre("connected", "throw", "close"));
    EXPECT_EQ(fault, "thrown");
}

TEST_F(ClientLibrary, OnlyAResumedLoginCarriesTheToken) {
    // value() and std::get both throw, so a missing request or one of another type fails the test
    // instead of passing as an empty token.
    const auto tokenSent = [&] {
        platform.settle();
        return std::get<net::LoginRequest>(requests.next().value()).resumeToken;
    };
    connect();
    receive(encode(net::LoginResponse{.successful = true, .resumeToken = "secret"}));
    platform.network().lastLink().cut();
    platform.settle();

    connect();
    client.resume({});
    EXPECT_EQ(tokenSent(), "secret");
    client.login({});
    EXPECT_EQ(tokenSent(), "");
}

TEST_F(ClientLibrary, ARequestBeyondTheReadersLimitsIsDroppedAndTheLinkStays) {
    connect();
    // The text alone fills the largest frame, so with its other fields the request must exceed the
    // limit.
    EXPECT_FALSE(client.send(net::PublicMessageRequest{1, 1, std::string(net::MAX_FRAME_SIZE, 'x')}));
    const std::vector<std::string> ids(net::MAX_LIST_ITEMS + 1, "1");
    EXPECT_FALSE(client.send(net::PluginRequest{.payload = net::TypedMap().setStringArray("fpids", ids)}));
    net::TypedMap deep;
    // Wraps an empty map MAX_MAP_DEPTH times, which makes it one level too deep.
    for (int depth = 0; depth < net::MAX_MAP_DEPTH; ++depth) deep = net::TypedMap().setTypedMap("in", deep);
    EXPECT_FALSE(client.send(net::PluginRequest{.payload = deep}));
    EXPECT_TRUE(client.send(net::PingRequest{}));
    platform.settle();
    // The ping is the first request to be decoded, so the refused ones left no bytes on the link.
    EXPECT_EQ(requests.next(), net::Request(net::PingRequest{}));
}

}  // namespace
