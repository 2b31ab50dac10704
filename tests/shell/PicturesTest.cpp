/*
 * Tests the queue that loads players' pictures one at a time, the pictures it keeps and the slot
 * that shows them. The request helpers create loaders and write each outcome into one string, so a
 * single comparison checks the order, the failures and the silence of cancelled loads. A picture
 * takes 100 ms by default, which lets a test act while one is loading and others wait.
 */
#include <deque>
#include <memory>

#include "game/util/ProxyImageHelper.h"
#include "shell/ShellTest.h"

namespace {

using namespace game;
using namespace testing;
using support::FakeImageCodec;

class Pictures : public ShellTest {
protected:
    void SetUp() override {
        logIn();
        platform().http().answer("//pictures/", FakeImageCodec::png(80, 40), 200, 100);
    }
    void TearDown() override {
        // The loaders go before the client does, as they still belong to its queue and their
        // callbacks write into this fixture.
        _loaders.clear();
        ShellTest::TearDown();
    }

    /// `_results` gets the name, with "!" for a failure.
    ProxyImageLoader& request(const std::string& name, bool priority = false) {
        return requestAt(FB_USER, "http://pictures/" + name, name, priority);
    }
    ProxyImageLoader& requestAt(UserType type, const std::string& url, const std::string& name, bool priority = false) {
        // Takes the name by value, since the callback runs long after this method has returned.
        const auto note = [this, name](const engine::Texture& picture) { _results += name + (picture ? "" : "!"); };
        _loaders.emplace_back().refresh(type, url, note, priority);
        return _loaders.back();
    }

    // A deque, because request hands out references to its elements, and adding at the end of a
    // deque leaves those valid. A vector would move them when it grows.
    std::deque<ProxyImageLoader> _loaders;
    std::string _results;
};

// A starts at once, as nothing else is loading. Q then overtakes P, being the later of the two
// priority requests, and B and C follow in their order. X was cancelled while waiting and leaves
// no trace.
TEST_F(Pictures, LoadOneAtATimeWithTheLatestPriorityRequestFirst) {
    request("A");
    request("B");
    ProxyImageLoader& dropped = request("X");
    request("C");
    request("P", true);
    request("Q", true);
    dropped.cancel();
    EXPECT_THAT(platform().http().requestsTo("//pictures/"), SizeIs(1));
    wait(1000);
    EXPECT_EQ(_results, "AQPBC");
}

TEST_F(Pictures, CancelledLoadsDeliverNothingAndFreeTheQueue) {
    ProxyImageLoader& running = request("A");
    request("B");
    request("C");
    // Cancelling A lets B start at once. After 150 ms B has arrived and C is loading, so cancelAll
    // hits C, and D finds the queue free.
    running.cancel();
    wait(150);
    ProxyImageHelper::getInstance().cancelAll();
    request("D");
    wait(1000);
    EXPECT_EQ(_results, "BD");
}

// A loader without a callback still takes its place in the queue. U is destroyed while it waits
// and is never requested; V stays alive and is loaded, though nobody is told.
TEST_F(Pictures, ALoadThatNoOneHearsIsQueuedAndLeavesTheQueueWithItsLoader) {
    request("A");
    auto unheard = std::make_unique<ProxyImageLoader>();
    unheard->refresh(FB_USER, "http://pictures/U", nullptr);
    EXPECT_TRUE(unheard->isPending());
    unheard.reset();
    request("B");
    unheard = std::make_unique<ProxyImageLoader>();
    unheard->refresh(FB_USER, "http://pictures/V", nullptr);
    wait(1000);
    EXPECT_EQ(_results, "AB");
    EXPECT_FALSE(unheard->isPending());
    EXPECT_THAT(platform().http().requestsTo("//pictures/U"), IsEmpty());
    EXPECT_THAT(platform().http().requestsTo("//pictures/V"), SizeIs(1));
}

TEST_F(Pictures, NoBadAddressIsFollowedOrHoldsTheQueue) {
    requestAt(GUEST_USER, "http://pictures/g", "guest");
    requestAt(static_cast<UserType>(99), "http://pictures/g", "alien");
    requestAt(FB_USER, "file:///etc/passwd", "file");
    requestAt(VK_USER, "gopher://inside/", "proxied");
    // Read without any wait: these four are turned down inside the call. The last would go through
    // the proxy, but its scheme is refused before a request is made.
    EXPECT_EQ(std::exchange(_results, ""), "guest!alien!file!proxied!");
    EXPECT_THAT(platform().http().requestsTo("image.php"), IsEmpty());

    // One address never answers, one sends a valid picture followed by 5 MB of blanks, and one
    // sends no picture. Each must fail and let the next go on, so that A still arrives.
    platform().http().stall("/S");
    platform().http().answer("/H", FakeImageCodec::png(8, 8) + std::string(5 << 20, ' '));
    platform().http().answer("/T", "<html>");
    for (const char* name : {"S", "H", "T", "A"}) request(name);
    wait(10'000);
    EXPECT_EQ(_results, "S!H!T!A");
}

TEST_F(Pictures, RussianNetworksGoThroughTheProxy) {
    // The status is 500, yet the picture is delivered: a body that decodes is what counts here.
    platform().http().answer("image.php", FakeImageCodec::jpeg(50, 50), 500);
    requestAt(OD_USER, "https://ok/p?a=1&b=2", "A");
    wait(100);
    EXPECT_EQ(_results, "A");

    const platform::HttpRequest post = platform().http().requestsTo("image.php").at(0);
    EXPECT_THAT(post.url, MatchesRegex(R"(http://127.0.0.1:9900/app/image.php\?[0-9]{1,5})"));
    EXPECT_EQ(post.method, platform::HttpRequest::Method::POST);
    // The picture's address travels as a single form field, so its own "&" does not split it.
    EXPECT_THAT(post.form, UnorderedElementsAre(Pair("method", "getImage"), Pair("pass", "local-proxy-pass"),
                                                Pair("userId", "local"), Pair("url", "https://ok/p?a=1&b=2")));
}

TEST_F(Pictures, APictureLoadedLatelyComesBackWithoutARequestWhileAFailureIsAskedForAgain) {
    platform().http().answer("/F", "<html>");
    request("A");
    request("F");
    wait(1000);
    EXPECT_EQ(std::exchange(_results, ""), "AF!");

    // The kept picture is found by address and way of loading together. A comes back without a
    // request, the same address for another network goes to the proxy and fails there, and F is
    // asked for again because failures are not kept.
    request("A");
    requestAt(OD_USER, "http://pictures/A", "proxied");
    request("F");
    EXPECT_EQ(_results, "A") << "a kept picture arrives at once";
    wait(1000);
    EXPECT_EQ(std::exchange(_results, ""), "Aproxied!F!");
    EXPECT_THAT(platform().http().requestsTo("//pictures/A"), SizeIs(1));
    EXPECT_THAT(platform().http().requestsTo("image.php"), SizeIs(1)) << "another network's way is another picture";
    EXPECT_THAT(platform().http().requestsTo("//pictures/F"), SizeIs(2));

    // Some hundreds of other faces later, the first has made room for them.
    for (int other = 0; other < 400; ++other) request("B" + std::to_string(other));
    // Allows 200 ms for each picture that takes 100, so the queue is empty before A is requested
    // again. A second request for A shows that it had been dropped.
    wait(400 * 200);
    request("A");
    wait(1000);
    EXPECT_THAT(platform().http().requestsTo("//pictures/A"), SizeIs(2));
    EXPECT_THAT(_results, EndsWith("B399A"));
}

TEST_F(Pictures, ASlotKeepsItsBoxLoadsAnAddressOnceAndMayGoWhileItLoads) {
    auto& slot = root().add<PictureSlot>(engine::Size{50, 50});
    // The rounds start at 0, 60 and 120 ms, so the address is shown again once while it loads and
    // once after it has arrived. Neither may cause another request.
    for (int round = 0; round < 3; ++round) {
        slot.show(FB_USER, "http://pictures/A");
        wait(60);
    }
    EXPECT_TRUE(slot.hasPicture());
    // The picture is 80 by 40, but the slot keeps the size it was made with.
    EXPECT_EQ(slot.bounds().size(), (engine::Size{50, 50}));
    EXPECT_THAT(platform().http().requestsTo("//pictures/"), SizeIs(1));

    slot.show(FB_USER, "http://pictures/B");
    EXPECT_FALSE(slot.hasPicture()) << "one player's face never stands for another";
    // A cancelled address counts as not loaded, so showing it again makes a second request.
    slot.cancel();
    slot.show(FB_USER, "http://pictures/B");
    EXPECT_THAT(platform().http().requestsTo("//pictures/B"), SizeIs(2));

    // Removed in the middle of a load. The slot must not be used from here on, and the queue has
    // to go on to C.
    slot.removeFromParent();
    request("C");
    wait(1000);
    EXPECT_EQ(_results, "C");
}

}  // namespace
