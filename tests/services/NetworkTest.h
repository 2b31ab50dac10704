/*
 * Provides the fixture for testing a network adapter in a fake page, without the rest of the game.
 * The constructor sets the configuration and routes requests to a table of replies. A test fills
 * the table, calls open to begin a run with one network's parameters, starts an operation, and
 * settles the platform so that the answers arrive. Requests stay in the platform's log, where
 * calls finds them by method.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Json.h"
#include "game/app/Config.h"
#include "game/app/DeploymentSettings.h"
#include "game/integration/IntegrationProxy.h"
#include "platform/Guard.h"
#include "standin/web/WebHost.h"
#include "support/FakePlatform.h"
#include "support/Files.h"

namespace game {

/// An adapter in a page, without the rest of the game. Its network is a table of replies.
class NetworkTest : public testing::Test {
protected:
    using Parameters = platform::PageBridge::Parameters;
    using Arguments = platform::PageBridge::Arguments;

    static inline const Parameters VK{{"api_id", "7"}, {"viewer_id", "100"}, {"sid", "S"}, {"secret", "hush"}};
    static inline const Parameters OK{
        {"application_key", "APP"},     {"logged_user_id", "100"},         {"session_key", "S"},
        {"session_secret_key", "hush"}, {"api_server", "http://ok.test/"}, {"apiconnection", "line"}};
    static inline const Parameters MAILRU{{"app_id", "7"}, {"vid", "100"}, {"session_key", "S"}};
    // The & in the token would end the value early in a query, so it shows whether the token is
    // escaped.
    static inline const Parameters FACEBOOK{{"access_token", "T&1"}, {"user_id", "100"}};

    NetworkTest() {
        DeploymentSettings settings = DeploymentSettings::parse(support::defaultSettings());
        settings.mailruPrivateKey = "0123456789abcdef0123456789abcdef";
        Config::detect(outside, settings);
        // The pattern is part of every full address, so this route catches whatever no other route
        // answers. The table is read at each request, so a test can change a reply halfway
        // through. A method without a reply gets 404.
        outside.http().route("://", [this](const platform::HttpRequest& request) {
            const auto found = replies.find(standin::WebRequest(request.url, request.form).field("method"));
            return found == replies.end() ? platform::HttpResponse{404} : platform::HttpResponse{200, found->second};
        });
    }
    // Ends the run while the platform, the engine and the fault listener still exist, since
    // members are destroyed only after this body.
    ~NetworkTest() override { shutDown(); }

    /// Begins a new run with these page parameters.
    static IDataAdapter& open(Parameters parameters, const Parameters& more = {}) {
        // The first init holds until a shutdown, so without this a second open would keep the old
        // network.
        shutDown();
        parameters.insert(more.begin(), more.end());
        IntegrationProxy::init(parameters, SocialNetworkTypes::AUTO_DETECT);
        // The parameters must name a network, because otherwise there is no adapter to refer to.
        return *IntegrationProxy::adapter();
    }

    /// The requests so far that name this "method"; Facebook's and the relay's name none.
    std::vector<standin::WebRequest> calls(std::string_view method) {
        std::vector<standin::WebRequest> found;
        for (const platform::HttpRequest& request : outside.http().requests) {
            const standin::WebRequest call(request.url, request.form);
            if (call.field("method") == method) found.push_back(call);
        }
        return found;
    }

    /// Every answer that an operation gives, while its handle, if it has one, is held.
    template <class Result, class Returned>
    std::vector<Result> answers(Returned (IDataAdapter::*operation)(std::function<void(const Result&)>)) {
        std::vector<Result> given;
        const auto ask = [&] {
            return (IntegrationProxy::adapter()->*operation)([&](const Result& result) { given.push_back(result); });
        };
        // An operation that returns nothing has no handle to store, so the two kinds need separate
        // branches. In the other, the handle must live until settling is over.
        if constexpr (std::is_void_v<Returned>) {
            ask();
            outside.settle();
        } else {
            const Returned request = ask();
            outside.settle();
        }
        return given;
    }

    Profiles profiles(const std::string& uids) {
        Profiles given;
        // A failed request marks the test as failed and leaves the result empty.
        const platform::Handle request = IntegrationProxy::adapter()->GetProfiles(
            uids, [&](const Profiles& result) { given = result; }, [] { ADD_FAILURE() << "the request failed"; });
        outside.settle();
        return given;
    }

    static Uids idsOf(const Profiles& list) {
        Uids ids;
        for (const SocialProfileVO& profile : list) ids.push_back(profile.Uid);
        return ids;
    }

    /// "1" to the count.
    static Uids numbers(int count) {
        Uids ids;
        for (int id = 1; id <= count; ++id) ids.push_back(std::to_string(id));
        return ids;
    }

    /// From now on "users.getInfo" knows everybody but "404".
    void knowEverybody() {
        // Takes the ids from the address alone, not from the form. For "2,404" the reply is an
        // array with one user, 2, which gives tests an id that is asked for but has no profile.
        outside.http().route("users.getInfo", [](const platform::HttpRequest& request) {
            engine::Json users = engine::Json::array();
            for (const std::string& id : splitIds(standin::WebRequest(request.url).field("uids"))) {
                if (id != "404") users.push(engine::Json().set("uid", id));
            }
            return platform::HttpResponse{200, users.dump()};
        });
    }

    // The order of these members matters: the engine and the page reference are both made from the
    // platform, so it comes first. An empty set of parameters is still given so that there is a
    // page.
    support::FakePlatform outside{{.page = Parameters{}}};
    engine::Engine runningEngine{outside};
    support::FakePage& page = *outside.page();
    std::map<std::string, std::string> replies;  ///< By method.

private:
    // Makes the test fail on a reported fault that no check looks for. As the last member it is
    // the first to be destroyed.
    platform::Handle _faults = platform::faults().connect([](std::string_view fault) { ADD_FAILURE() << fault; });
};

}  // namespace game
