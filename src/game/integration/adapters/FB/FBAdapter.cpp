/*
 * Loads profiles and friends through Facebook's Graph API, and leaves invitations, posts and
 * requests to functions of the hosting page. Both friend loads run through loadFriends, which
 * differs by the fields it asks for; replies become profiles in readProfile.
 */
#include "game/integration/adapters/FB/FBAdapter.h"

#include "game/app/Config.h"
#include "game/app/DeploymentSettings.h"
#include "game/util/Browser.h"
#include "platform/Url.h"

namespace game {

using engine::Json;

void FBAdapter::InviteFriends(const std::string& /*message*/) {
    callPage("InviteFriends", {});
}

std::string FBAdapter::GetAppId() const {
    return Config::FACEBOOK_APP_ID;
}

void FBAdapter::PostToWall(const std::string& message, const std::string& /*picture*/) {
    callPage("PostToWall", {message});
}

void FBAdapter::SendNotification(const std::string& message, const std::string& uid, const std::string& /*picture*/) {
    callPage("SendRequestTo", {uid, message});
}

SocialProfileVO FBAdapter::readProfile(const Json& user) {
    SocialProfileVO profile = readCommonFields(user, {.uid = "id", .page = "link"});
    // A user without a gender field counts as a man.
    profile.isMan = user["gender"].isNull() || user["gender"].asText() == "male";
    // Picture addresses are built from the id, not read from the reply, so the common fields must
    // be read first.
    const std::string picture =
        Config::settings().facebookPictures + platform::url::encode(profile.Uid) + "/picture?type=";
    profile.PicSmall = picture + "square";
    profile.PicMedium = picture + "normal";
    profile.PicBig = picture + "large";
    return profile;
}

void FBAdapter::loadFriendIds(Friends which, Outcome<Uids> outcome, const StillWanted& /*wanted*/) {
    // No fields are requested, since the id is enough here. A failed load is passed on as nullopt,
    // distinct from an empty list.
    loadFriends(which, "", [outcome = std::move(outcome)](const std::optional<Profiles>& friends) {
        if (!friends) return outcome(std::nullopt);
        Uids ids;
        for (const SocialProfileVO& profile : *friends) ids.push_back(profile.Uid);
        outcome(std::move(ids));
    });
}

void FBAdapter::loadFriendProfiles(Friends which, Outcome<Profiles> outcome) {
    loadFriends(which, "first_name,last_name,link,gender", std::move(outcome));
}

void FBAdapter::loadFriends(Friends which, std::string fields, Outcome<Profiles> outcome) {
    // The filter below needs "installed" in the reply. For APP_USERS the profile load thus asks
    // for "first_name,last_name,link,gender,installed", the id load for "installed" alone.
    if (which == Friends::APP_USERS) fields += fields.empty() ? "installed" : ",installed";
    const auto read = [which](const Json& reply) -> std::optional<Profiles> {
        // A reply without a "data" array is a failure, not a player without friends.
        if (!reply["data"].isArray()) return std::nullopt;
        Json users = Json::array();
        for (const Json& user : reply["data"].items()) {
            if (which == Friends::ALL || user["installed"].asBoolean()) users.push(user);
        }
        return readProfiles(users, readProfile);
    };
    platform::Fields query;
    if (!fields.empty()) query.emplace_back("fields", fields);
    _restLib.CallMethod("me/friends", reading(std::move(outcome), read), std::move(query));
}

void FBAdapter::loadProfiles(const std::string& uids, Outcome<Profiles> outcome, const StillWanted& /*wanted*/) {
    // For "ids" the Graph API answers with an object keyed by id, so its entries are gathered into
    // the array that readProfiles is given.
    const auto read = [](const Json& users) {
        return users.isObject() ? readProfiles(Json::array(users.items()), readProfile) : std::nullopt;
    };
    _restLib.CallMethod("", reading(std::move(outcome), read), {{"ids", uids}});
}

}  // namespace game
