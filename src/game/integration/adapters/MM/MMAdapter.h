/*
 * Joins two channels to Mail.ru: the loads go through _restLib, while invitations and posts go
 * through _bridge. Both are set up in the constructor from the settings, the REST session also
 * from the page's parameters.
 */
#pragma once

#include "game/integration/adapters/MM/MMBridge.h"
#include "game/integration/adapters/MM/RestLibMM.h"
#include "game/integration/core/NetworkAdapter.h"

namespace game {

/// Mail.ru: its REST API, and its script API in the page.
class MMAdapter final : public NetworkAdapter {
public:
    explicit MMAdapter(const Parameters& parameters);

    void InviteFriends(const std::string& message) override;
    std::string Me() const override { return parameter("vid"); }
    // Plays no part in the REST session, which is built from "session_key".
    std::string GetAuthData() const override { return parameter("authentication_key"); }
    std::string GetReferalId() const override { return parameter("referer_id"); }
    std::string GetAppId() const override { return parameter("app_id"); }
    void PostToWall(const std::string& message, const std::string& picture) override;
    void SendNotification(const std::string& message, const std::string& uid, const std::string& picture) override;

private:
    // Static, so the reader in callForProfiles can pass it on without holding the adapter.
    static SocialProfileVO readProfile(const engine::Json& record);

    void loadFriendIds(Friends which, Outcome<Uids> outcome, const StillWanted& wanted) override;
    void loadFriendProfiles(Friends which, Outcome<Profiles> outcome) override;
    void loadProfiles(const std::string& uids, Outcome<Profiles> outcome, const StillWanted& wanted) override;
    // The shared end of loadFriendProfiles and loadProfiles; `parameters` must already name the
    // method.
    void callForProfiles(platform::Fields parameters, Outcome<Profiles> outcome);
    void publish(const std::string& function, engine::Json entry, const std::string& message);

    MMBridge _bridge;
    RestLibMM _restLib;
};

}  // namespace game
