#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "standin/Account.h"
#include "standin/web/WebHost.h"

namespace standin {

struct World;

/// The social networks and the portal, under /networks/. On each of them one visitor is signed in, whose friends are
/// most of the sparring players and a few people who don't play yet. The web APIs refuse a call whose session or
/// signature is wrong, each with its network's error object.
class Networks {
public:
    using Parameters = std::map<std::string, std::string>;

    /// What has been published through a web API: a confirmed post, a notification, a wall picture.
    struct Publication {
        std::string method;
        std::string text;
        bool operator==(const Publication&) const = default;
    };

    Networks(World& world, WebHost& web);
    Networks(const Networks&) = delete;
    Networks& operator=(const Networks&) = delete;

    /// What the visitor's session amounts to at "facebook", "vk", "ok", "mailru", "portal" or "portal-auto". For
    /// the Russian networks and the last, these are page parameters. Empty for any other name.
    Parameters session(std::string_view network) const;
    /// The latest, oldest first.
    const std::deque<Publication>& publications() const { return _publications; }

private:
    struct Person {
        std::string id;
        std::string firstName;
        std::string lastName;
        std::string picture;
        bool isMan = false;
        bool plays = false;
    };
    using People = std::vector<Person>;

    static Person personOf(const Identity& identity, bool plays);

    /// The session and the friends to invite, for the script that plays the network in the page.
    nlohmann::json visit(const WebRequest& request) const;
    WebResponse graph(const WebRequest& request) const;
    nlohmann::json vk(const WebRequest& request);
    nlohmann::json vkResponse(const WebRequest& request);
    WebResponse relay(const WebRequest& request) const;
    nlohmann::json ok(const WebRequest& request);
    nlohmann::json mailru(const WebRequest& request) const;

    /// Those of the comma-separated ids that are known, in that order.
    People find(const std::string& ids) const;
    /// Whom "friends.get" or "friends.getAppUsers" lists.
    People friends(std::string_view method) const;
    std::string address(const std::string& path) const;
    void publish(const WebRequest& request, const char* textField);

    const Options& _options;
    const WebHost& _web;
    const std::string _sessionKey;
    const std::string _secret;
    People _friends;
    std::map<std::string, Person, std::less<>> _visitors;  ///< By network.
    std::deque<Publication> _publications;
};

}  // namespace standin
