#pragma once

#include "game/integration/adapters/VK/VKApiClient.h"
#include "game/integration/core/NetworkAdapter.h"

namespace game {

/// VK: its web API, its script API in the page, and the partner's relay that uploads a post's picture.
class VKAdapter final : public NetworkAdapter {
public:
    explicit VKAdapter(const Parameters& parameters);

    void InviteFriends(const std::string& message) override;
    std::string Me() const override { return parameter("viewer_id"); }
    std::string GetAuthData() const override { return parameter("auth_key"); }
    std::string GetReferalId() const override;
    bool isAppUser() const override { return parameter("is_app_user") == "1"; }
    std::string GetAppId() const override { return parameter("api_id"); }
    void PostToWall(const std::string& message, const std::string& picture) override;
    void SendNotification(const std::string& message, const std::string& uid, const std::string& picture) override;
    void CancelPosts() override { ++_postRound; }

private:
    /// A wall post on its way through the steps; it stops at the first that fails.
    struct NotificationInfo {
        std::string msg;
        std::string uid;  ///< Whose wall it goes on.
        std::string picture;
        unsigned round;  ///< The posts' round that it belongs to; it ends with it.
    };

    static SocialProfileVO readProfile(const engine::Json& record);

    void loadFriendIds(Friends which, Outcome<Uids> outcome, const StillWanted& wanted) override;
    void loadFriendProfiles(Friends which, Outcome<Profiles> outcome) override;
    void loadProfiles(const std::string& uids, Outcome<Profiles> outcome, const StillWanted& wanted) override;
    void nameCities(const Profiles& profiles, Outcome<Profiles> outcome, const StillWanted& wanted);
    void uploadPicture(const NotificationInfo& post, const std::string& uploadAddress);
    void savePictureAndPost(const NotificationInfo& post, const engine::Json& upload);
    StillWanted stillWanted(const NotificationInfo& post) const;

    VKApiClient _api;
    RestClient _relay;
    unsigned _postRound = 0;
};

}  // namespace game
