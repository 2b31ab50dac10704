#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/integration/SocialProfileVO.h"

namespace game {

/// One social network.
// SEAM
class IDataAdapter {
public:
    using ProfilesCallback = std::function<void(const std::vector<SocialProfileVO>&)>;
    using UidsCallback = std::function<void(const std::vector<std::string>&)>;

    virtual ~IDataAdapter() = default;

    /// The player's id at the network.
    virtual std::string Me() const = 0;
    /// `uids` are separated by commas.
    virtual void GetProfiles(const std::string& uids, ProfilesCallback done) = 0;
    /// The ids of the player's friends who use the application.
    virtual void GetAppFriends(UidsCallback done) = 0;
    virtual void InviteFriends(const std::string& message) = 0;
};

}  // namespace game
