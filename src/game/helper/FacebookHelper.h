#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/app/Singleton.h"

namespace game {

/// The player's Facebook friends, invitations and the device's sign-in.
// SEAM
class FacebookHelper : public Singleton<FacebookHelper> {
public:
    /// Gets the network ids of the friends who play.
    void getFriends(std::function<void(const std::vector<std::string>&)> /*done*/) {}
    /// Opens the edition's way to invite friends.
    void invite() {}

private:
    friend Singleton;
    FacebookHelper() = default;
};

}  // namespace game
