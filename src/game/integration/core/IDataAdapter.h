#pragma once

#include <functional>
#include <string>

#include "game/integration/core/Ids.h"
#include "game/integration/core/SocialProfileVO.h"
#include "platform/Handle.h"
#include "platform/Types.h"

namespace game {

/// One social network, as seen from the page that it hosts the game in.
///
/// A request answers later and at most once. It gets no answer when it fails on its way, or when the reply is an
/// error object or has the wrong shape; an answer that is still due ends with the adapter.
class IDataAdapter {
public:
    using ProfilesCallback = std::function<void(const Profiles&)>;
    using UidsCallback = std::function<void(const Uids&)>;

    virtual ~IDataAdapter() = default;

    /// Opens the network's dialog for inviting friends. Only OK shows the message.
    virtual void InviteFriends(const std::string& message) = 0;

    /// The player's id at the network.
    virtual std::string Me() const = 0;
    virtual std::string GetAuthData() const = 0;
    /// The id of the user whose invitation brought the player; empty when there is none.
    virtual std::string GetReferalId() const = 0;
    /// Whether the player has installed the application.
    virtual bool isAppUser() const = 0;
    virtual std::string GetAppId() const = 0;

    /// The player's friends who use the application. Letting the handle go gives the request up, as for
    /// `GetProfiles`.
    virtual platform::Handle GetAppFriends(UidsCallback done) = 0;
    virtual void GetAppFriendProfiles(ProfilesCallback done) = 0;
    /// All the player's friends.
    virtual void GetFriends(UidsCallback done) = 0;
    virtual void GetFriendProfiles(ProfilesCallback done) = 0;
    /// `uids` are separated by commas; the answer is in the network's order. `failed`, if there is one, runs when
    /// there will be no answer. Letting the handle go gives the request up: nothing more is heard of it, and it
    /// is not sent again.
    virtual platform::Handle GetProfiles(const std::string& uids, ProfilesCallback done,
                                         std::function<void()> failed) = 0;

    /// No adapter does anything with it.
    virtual void UploadToAlbum(const platform::Bytes& data, const std::string& name) = 0;
    /// Posts on the player's own wall, with the picture at that address where the network takes one.
    virtual void PostToWall(const std::string& message, const std::string& picture) = 0;
    /// A wall post, a notification or a guestbook entry for another user, as the network has it.
    virtual void SendNotification(const std::string& message, const std::string& uid, const std::string& picture) = 0;
    /// Opens the network's notification dialog. Only OK has one.
    virtual void ShowNotification(const std::string& message) = 0;
    /// Ends the posts that are still on their way, such as those that wait for the player to confirm them: they
    /// speak for a player who has gone.
    virtual void CancelPosts() = 0;
};

}  // namespace game
