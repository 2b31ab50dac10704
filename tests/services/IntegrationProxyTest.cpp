/*
 * Checks how a social network is chosen and how profile requests are queued, joined with what is
 * known, cancelled and repeated. Most tests open a network in a fake page, load lists of ids, let
 * time pass, and compare two records: the ids that callbacks heard and the lists that were sent.
 * One test drives a ProfileQueue directly with an adapter that can answer inside the call, an
 * order that the fake page's requests do not show.
 */
#include <algorithm>
#include <set>

#include "game/integration/adapters/VK/VKApiClient.h"
#include "game/integration/core/NetworkAdapter.h"
#include "services/NetworkTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// Answers inside the call for the ids in `atOnce`, and holds the other answers until `answerHeld`.
class EagerAdapter final : public NetworkAdapter {
public:
    EagerAdapter() : NetworkAdapter({}) {}

    void answerHeld() {
        // The list is taken away before the loop, because an answer can make the queue send its
        // next request, which is added to the held ones. Such a request waits for the next call.
        for (auto& [uids, outcome] : std::exchange(_held, {})) outcome(Profiles{{.Uid = uids}});
    }

    std::set<std::string> atOnce;

private:
    void InviteFriends(const std::string& /*message*/) override {}
    std::string Me() const override { return ""; }
    std::string GetAuthData() const override { return ""; }
    std::string GetReferalId() const override { return ""; }
    std::string GetAppId() const override { return ""; }
    void PostToWall(const std::string& /*message*/, const std::string& /*picture*/) override {}
    void SendNotification(const std::string& /*message*/, const std::string& /*uid*/,
                          const std::string& /*picture*/) override {}
    void loadFriendIds(Friends /*which*/, Outcome<Uids> /*outcome*/, const StillWanted& /*wanted*/) override {}
    void loadFriendProfiles(Friends /*which*/, Outcome<Profiles> /*outcome*/) override {}
    void loadProfiles(const std::string& uids, Outcome<Profiles> outcome, const StillWanted& /*wanted*/) override {
        // The whole list is compared as one string, so "2" in the set does not cover a request for
        // "1,2".
        if (atOnce.contains(uids)) return outcome(Profiles{{.Uid = uids}});
        _held.emplace_back(uids, std::move(outcome));
    }

    std::vector<std::pair<std::string, Outcome<Profiles>>> _held;
};

class Facade : public NetworkTest {
protected:
    /// A callback that notes the ids of each of its answers in `heard`.
    ProfileQueue::Callback listener() {
        return callback([this](const Profiles& list) { heard.push_back(joinIds(idsOf(list))); });
    }
    // The callback is shared because cancelling goes by the pointer: one callback can stand behind
    // several requests, and all of them are given up together.
    static ProfileQueue::Callback callback(IDataAdapter::ProfilesCallback function) {
        return std::make_shared<IDataAdapter::ProfilesCallback>(std::move(function));
    }
    void load(std::string_view uids) { IntegrationProxy::batchLoadProfiles(uids, listener()); }
    std::vector<std::string> asked(std::string_view method = "users.getInfo") {
        std::vector<std::string> lists;
        for (const auto& call : calls(method)) lists.push_back(call.field("uids"));
        return lists;
    }

    std::vector<std::string> heard;
};

TEST_F(Facade, TakesTheFirstNetworkThatIsNamedAndKeepsIt) {
    using Type = SocialNetworkTypes;
    // Each row has the parameters, the type asked for and the type expected. The first three rows
    // fix the order of detection: app_id, even when empty, then api_id, then access_token, then
    // application_key. A named type beats the parameters, and one without an adapter gives NONE.
    const std::tuple<Parameters, Type, Type> CASES[]{
        {{{"application_key", "1"}, {"api_id", "1"}, {"app_id", ""}}, Type::AUTO_DETECT, Type::MY_WORLD},
        {{{"access_token", "1"}, {"api_id", "1"}}, Type::AUTO_DETECT, Type::VKONTAKTE},
        {{{"application_key", "1"}, {"access_token", "1"}}, Type::AUTO_DETECT, Type::FACEBOOK},
        {{{"application_key", "1"}}, Type::AUTO_DETECT, Type::ODNOKLASSNIKI},
        {{{"application_key", "1"}}, Type::VKONTAKTE, Type::VKONTAKTE},
        {{}, Type::GPLUS, Type::NONE},
    };
    for (const auto& [parameters, type, chosen] : CASES) {
        shutDown();
        IntegrationProxy::init(parameters, type);
        // A second init must change nothing, even where the first one found no network.
        IntegrationProxy::init(FACEBOOK, Type::MY_WORLD);
        EXPECT_EQ(IntegrationProxy::socialNetworkType(), chosen);
        EXPECT_EQ(IntegrationProxy::adapter() != nullptr, chosen != Type::NONE);
    }
}

TEST_F(Facade, AsksTheNetworkOnlyForIdsThatItHasNotAskedFor) {
    open(OK);
    knowEverybody();
    load("");
    load("2,,0,404");
    outside.settle();
    load("3,404,2,1");
    outside.settle();
    load("1,404,3");
    // Empty ids and 0 are dropped. In the second answer the known 2 comes before the new 3 and 1.
    // The third needs no request and comes without settling, and 404 is not asked for again
    // although it has no profile.
    EXPECT_THAT(heard, ElementsAre("2", "2,3,1", "1,3"));
    EXPECT_THAT(asked(), ElementsAre("2,404", "3,1"));

    load(joinIds(numbers(150)));
    outside.settle();
    // A list is cut to its first 100 ids, with the known 1, 2 and 3 counted among them.
    EXPECT_EQ(heard.back(), joinIds(numbers(100)));
}

TEST_F(Facade, ACancelledCallbackHearsNothingButItsProfilesAreKept) {
    open(OK);
    knowEverybody();
    const ProfileQueue::Callback cancelled = listener();
    for (const char* uids : {"1,404", "2", "3"}) IntegrationProxy::batchLoadProfiles(uids, cancelled);
    load("4");
    IntegrationProxy::batchLoadProfiles("5", cancelled);
    IntegrationProxy::cancelRequestByCallback(cancelled);
    outside.settle();
    load("1,404");
    outside.settle();
    EXPECT_THAT(heard, ElementsAre("4", "1"));
    // "1,404" had already gone out when it was cancelled, while 2, 3 and 5 were still waiting and
    // are never sent. The profile of 1 was kept, but 404 is asked for again.
    EXPECT_THAT(asked(), ElementsAre("1,404", "4", "404"));
}

TEST_F(Facade, TheQueueGoesOnPastAFailureAndPastACallbackThatAsksAgainAndThrows) {
    open(OK);
    knowEverybody();
    // The closing & keeps the pattern from matching ids that merely begin with 1.
    outside.http().fail("uids=1&");
    load("1");
    IntegrationProxy::batchLoadProfiles("2", callback([&](const Profiles&) {
                                            load("3");
                                            throw std::runtime_error("careless");
                                        }));
    outside.settle();
    EXPECT_THAT(asked(), ElementsAre("1", "2", "3"));
    EXPECT_THAT(heard, ElementsAre("3"));
}

TEST_F(Facade, AnAnswerThatComesAtOnceLeavesTheNextRequestItsOwn) {
    EagerAdapter adapter;
    adapter.atOnce = {"2"};
    // The queue is declared after the adapter that it uses, so it is destroyed first.
    ProfileQueue queue(adapter, 0);
    for (const char* uids : {"1", "2", "3"}) queue.load(uids, listener());
    // "1" sends "2", whose answer sends "3" before "2" is done being sent.
    adapter.answerHeld();
    adapter.answerHeld();
    EXPECT_THAT(heard, ElementsAre("1", "2", "3"));
}

TEST_F(Facade, OnVkRequestsAreSpacedAndAHastyOneEndsAtTheLimitOrWhenGivenUp) {
    const auto timesAsked = [this](const char* uids) {
        const std::vector<std::string> lists = asked("getProfiles");
        return std::count(lists.begin(), lists.end(), uids);
    };
    open(VK);
    replies["places.getCityById"] = R"({"response":[]})";
    replies["getProfiles"] = R"({"response":[{"uid":1}]})";
    load("1");
    load("2");
    load("3");
    outside.advance(290);
    EXPECT_THAT(asked("getProfiles"), SizeIs(1));
    // Set before "2" goes out, so that "2" meets the refusal from its first sending on.
    replies["getProfiles"] = R"({"error":{"error_code":6}})";
    outside.advance(50);
    EXPECT_THAT(asked("getProfiles"), ElementsAre("1", "2"));

    // VK finds every call too hasty: "2" goes out again twenty times, 350 ms apart, and then fails, so that the
    // queue goes on at once rather than when its patience ends.
    outside.advance(20 * 350 - 100);
    // That is the first sending and 19 repeats. The twentieth repeat falls in the next 400 ms and
    // is the last, which makes 21 and lets "3" go.
    EXPECT_EQ(timesAsked("2"), 20);
    EXPECT_EQ(timesAsked("3"), 0);
    outside.advance(400);
    EXPECT_EQ(timesAsked("2"), 21);
    EXPECT_EQ(timesAsked("3"), 1);
    // Slow refusals: the queue gives "3" up before the limit, and it is not sent again.
    outside.http().delay("://", 1500);
    outside.advance(ProfileQueue::PATIENCE + 30'000);
    const auto sent = timesAsked("3");
    // At 1500 ms for each refusal, patience runs out before the repeats do. The count must then
    // stand still for another minute.
    EXPECT_LT(sent, 1 + VKApiClient::REPEAT_LIMIT);
    outside.advance(60'000);
    EXPECT_EQ(timesAsked("3"), sent);
    EXPECT_THAT(heard, ElementsAre("1"));
}

}  // namespace
}  // namespace game
