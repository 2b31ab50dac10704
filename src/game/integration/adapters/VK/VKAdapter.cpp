/*
 * Serves the game through VK's web API, the page's script API and a relay for pictures. Profiles
 * come in two calls, as the first gives cities as ids and the second gives their names. A wall
 * post is a chain: get an upload address, have the relay send the picture there, save the photo,
 * then call "wall.post" in the page. Each step starts from the reply to the one before, and
 * `_postRound` lets `CancelPosts` break off the chains under way.
 */
#include "game/integration/adapters/VK/VKAdapter.h"

#include "game/app/Config.h"
#include "game/app/DeploymentSettings.h"
#include "game/integration/adapters/VK/VKExternal.h"

namespace game {
namespace {

using engine::Json;

constexpr const char* PROFILE_FIELDS = "uid,first_name,last_name,sex,photo,photo_medium,photo_big,bdate,city,country";
constexpr int MALE = 2;

/// A city that is not among the places keeps its id.
std::optional<Profiles> withCityNames(Profiles profiles, const Json& places) {
    // Without a list of places there is no result at all, not even the profiles with their ids.
    if (!places.isArray()) return std::nullopt;
    std::map<std::string, std::string> names;
    // Ids are matched as text. Given a place with cid 1 and name "Moscow", the city "1" becomes
    // "Moscow", while a "7" that is not listed stays "7". If a cid is repeated, its first name
    // stays.
    for (const Json& place : places.items()) names.emplace(place["cid"].asText(), place["name"].asText());
    for (SocialProfileVO& profile : profiles) {
        if (!profile.City.empty() && names.contains(profile.City)) profile.City = names[profile.City];
    }
    return profiles;
}

}  // namespace

// An `api_url` from the page takes precedence over the address in the settings.
VKAdapter::VKAdapter(const Parameters& parameters)
    : NetworkAdapter(parameters),
      _api({.address = parameters.contains("api_url") ? parameter("api_url") : Config::settings().vkApi,
            .apiId = GetAppId(),
            .viewerId = Me(),
            .sid = parameter("sid"),
            .secret = parameter("secret")}) {}

void VKAdapter::InviteFriends(const std::string& /*message*/) {
    VKExternal::showInviteBox();
}

std::string VKAdapter::GetReferalId() const {
    const std::string id = parameter("user_id");
    // "0" and the player's own id both mean that nobody else brought the player.
    return id == "0" || id == Me() ? "" : id;
}

SocialProfileVO VKAdapter::readProfile(const Json& record) {
    SocialProfileVO profile = readCommonFields(
        record,
        {.uid = "uid", .picSmall = "photo", .picMedium = "photo_medium", .picBig = "photo_big", .birthDate = "bdate"});
    // VK's records are not asked for a profile address, so it is built from the id: "id5" after
    // the site's address for the user 5.
    profile.UrlProfile = Config::settings().vkSite + "id" + profile.Uid;
    profile.isMan = record["sex"].asInteger() == MALE;
    profile.City = record["city"].asText();
    profile.Country = record["country"].asText();
    return profile;
}

void VKAdapter::loadFriendIds(Friends which, Outcome<Uids> outcome, const StillWanted& wanted) {
    _api.call(friendsMethod(which), {}, reading(std::move(outcome), readIds), wanted);
}

void VKAdapter::loadFriendProfiles(Friends which, Outcome<Profiles> outcome) {
    loadFriendIds(which,
                  [this, which, outcome = std::move(outcome)](const std::optional<Uids>& ids) {
                      if (!ids) return outcome(std::nullopt);
                      // Nobody to look up, so the answer is an empty list without a second
                      // request.
                      if (ids->empty() && which == Friends::APP_USERS) return outcome(Profiles());
                      loadProfiles(joinIds(*ids), outcome, {});
                  },
                  {});
}

void VKAdapter::loadProfiles(const std::string& uids, Outcome<Profiles> outcome, const StillWanted& wanted) {
    _api.call(
        "getProfiles", {{"uids", uids}, {"fields", PROFILE_FIELDS}},
        [this, outcome = std::move(outcome), wanted](const std::optional<Json>& records) {
            // `readProfile` leaves the city's id in `City`; `nameCities` replaces it before the
            // caller sees the profiles.
            const auto profiles = records ? readProfiles(*records, readProfile) : std::nullopt;
            if (!profiles) return outcome(std::nullopt);
            nameCities(*profiles, outcome, wanted);
        },
        wanted);
}

void VKAdapter::nameCities(const Profiles& profiles, Outcome<Profiles> outcome, const StillWanted& wanted) {
    std::vector<std::string> cities;
    for (const SocialProfileVO& profile : profiles) {
        // Profiles without a city add nothing to the request, but stay in the answer. Two profiles
        // from one city send its id twice.
        if (!profile.City.empty()) cities.push_back(profile.City);
    }
    _api.call("places.getCityById", {{"cids", joinIds(cities)}},
              reading(std::move(outcome), [profiles](const Json& places) { return withCityNames(profiles, places); }),
              wanted);
}

void VKAdapter::PostToWall(const std::string& message, const std::string& picture) {
    SendNotification(message, Me(), picture);
}

void VKAdapter::SendNotification(const std::string& message, const std::string& uid, const std::string& picture) {
    // The post keeps the round in which it began. If that is 0 and `CancelPosts` makes
    // `_postRound` 1, its remaining checks fail, while a post made afterwards starts with 1 and
    // goes on.
    const NotificationInfo post{message, uid, picture, _postRound};
    _api.call(
        "photos.getWallUploadServer", {},
        [this, post](const std::optional<Json>& server) {
            if (server && server->has("upload_url")) uploadPicture(post, (*server)["upload_url"].asText());
        },
        stillWanted(post));
}

void VKAdapter::uploadPicture(const NotificationInfo& post, const std::string& uploadAddress) {
    _relay.get(Config::settings().vkUploadRelay + "VKImageUpload.ashx", {{"src", post.picture}, {"dst", uploadAddress}},
               [this, post](const std::optional<Json>& upload) {
                   // The relay's request takes no `wanted`, so the round is checked here;
                   // otherwise a cancelled post would go on to save its picture.
                   if (upload && upload->has("photo") && stillWanted(post)()) savePictureAndPost(post, *upload);
               });
}

void VKAdapter::savePictureAndPost(const NotificationInfo& post, const Json& upload) {
    const platform::Fields photo{{"photo", upload["photo"].asText()},
                                 {"hash", upload["hash"].asText()},
                                 {"server", upload["server"].asText()},
                                 {"message", post.msg},
                                 {"uid", post.uid}};
    _api.call(
        "photos.saveWallPhoto", photo,
        [post](const std::optional<Json>& saved) {
            // The reply is a list, and its first photo's id becomes the post's attachment. With no
            // id nothing is posted, not even the message alone.
            const std::string id = saved ? (*saved)[0]["id"].asText() : "";
            if (id.empty()) return;
            VKExternal::getAction("wall.post", {{"owner_id", post.uid}, {"message", post.msg}, {"attachment", id}});
        },
        stillWanted(post));
}

StillWanted VKAdapter::stillWanted(const NotificationInfo& post) const {
    // The round is copied, but `_postRound` is read afresh at each check, so a later cancellation
    // is noticed.
    return [this, round = post.round] { return round == _postRound; };
}

}  // namespace game
