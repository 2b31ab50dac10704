#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/app/Singleton.h"
#include "platform/Handle.h"

namespace game {

/// The player's Facebook friends and invitations, in the editions outside the Russian networks.
class FacebookHelper : public Singleton<FacebookHelper> {
public:
    /// Gets the network ids of the friends who play. A reply that can't be read gives none; a request that fails,
    /// or is overtaken by the next one, gets no answer.
    void getFriends(std::function<void(const std::vector<std::string>&)> done);
    /// Opens the page's or the device's dialog for inviting friends; a guest on a device is warned instead.
    void invite();
    /// Tells the server who has been invited; `ids` are separated by commas.
    static void requestSended(const std::string& ids);
    /// Drops the login's friends and stops waiting for its answers, so that none of them reaches the next login.
    void forgetLogin();

private:
    friend Singleton;
    FacebookHelper() = default;

    static void onFacebookEvent(const std::string& data);

    std::vector<std::string> _friends;  ///< They play already, so invitations leave them out.
    platform::Handle _request;
    platform::Handle _dialogListener;
    platform::Handle _pageCallback;
};

}  // namespace game
