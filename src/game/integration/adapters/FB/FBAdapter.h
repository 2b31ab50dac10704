#pragma once

#include "game/integration/adapters/FB/RestLibFB.h"
#include "game/integration/core/NetworkAdapter.h"

namespace game {

/// Facebook, for a page that passes an access token: the Graph API, and the page's own dialogs.
class FBAdapter final : public NetworkAdapter {
public:
    explicit FBAdapter(const Parameters& parameters) : NetworkAdapter(parameters), _restLib(GetAuthData()) {}

    void InviteFriends(const std::string& message) override;
    std::string Me() const override { return parameter("user_id"); }
    std::string GetAuthData() const override { return parameter("access_token"); }
    std::string GetReferalId() const override { return ""; }
    std::string GetAppId() const override;
    void PostToWall(const std::string& message, const std::string& picture) override;
    void SendNotification(const std::string& message, const std::string& uid, const std::string& picture) override;

private:
    static SocialProfileVO readProfile(const engine::Json& user);

    void loadFriendIds(Friends which, Outcome<Uids> outcome, const StillWanted& wanted) override;
    void loadFriendProfiles(Friends which, Outcome<Profiles> outcome) override;
    void loadProfiles(const std::string& uids, Outcome<Profiles> outcome, const StillWanted& wanted) override;
    /// The friends, with no more in their profiles than the id and the comma-separated `fields`.
    void loadFriends(Friends which, std::string fields, Outcome<Profiles> outcome);

    RestLibFB _restLib;
};

}  // namespace game
