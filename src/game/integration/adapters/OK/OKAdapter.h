#pragma once

#include <deque>

#include "game/integration/adapters/OK/OKBridge.h"
#include "game/integration/adapters/OK/RestLibOK.h"
#include "game/integration/core/NetworkAdapter.h"

namespace game {

/// OK: its REST API, and its dialogs in the page.
class OKAdapter final : public NetworkAdapter {
public:
    explicit OKAdapter(const Parameters& parameters);

    void InviteFriends(const std::string& message) override { _bridge.showInvite(message); }
    std::string Me() const override { return parameter("logged_user_id"); }
    std::string GetAuthData() const override { return parameter("auth_sig") + '/' + parameter("session_key"); }
    std::string GetReferalId() const override;
    std::string GetAppId() const override { return parameter("application_key"); }
    /// The user must confirm each post. An answer does not say which post it is for, so they are asked one at a time.
    void PostToWall(const std::string& message, const std::string& picture) override;
    void SendNotification(const std::string& message, const std::string& uid, const std::string& picture) override;
    void ShowNotification(const std::string& message) override { _bridge.showNotification(message); }
    void CancelPosts() override;

private:
    struct Post {
        std::string message;
        platform::Fields parameters;
        bool isCanceled = false;  ///< Its dialog is open, but it is no longer to be published.
    };

    static SocialProfileVO readProfile(const engine::Json& record);

    void loadFriendIds(Friends which, Outcome<Uids> outcome, const StillWanted& wanted) override;
    void loadFriendProfiles(Friends which, Outcome<Profiles> outcome) override;
    void loadProfiles(const std::string& uids, Outcome<Profiles> outcome, const StillWanted& wanted) override;
    /// Adds the profiles of `ids` to `loaded`, a group at a time.
    void loadGroups(std::span<const std::string> ids, Profiles loaded, Outcome<Profiles> outcome);
    void askForConfirmation();
    void onBridgeEvent(const OKBridge::Event& event);

    OKBridge _bridge;
    RestLibOK _restLib;
    std::deque<Post> _unconfirmed;  ///< The first is being asked about.
};

}  // namespace game
