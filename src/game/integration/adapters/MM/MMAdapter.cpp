/*
 * Loads friends and profiles over Mail.ru's REST API, and sends invitations and posts through its
 * script API in the page. The loads differ in method and parameters and share the readers for ids
 * and profiles. Wall and guestbook posts meet in publish, which adds title and text.
 */
#include "game/integration/adapters/MM/MMAdapter.h"

#include "game/app/Config.h"
#include "game/app/DeploymentSettings.h"

namespace game {

using engine::Json;

// The base class comes first because parameter(), and with it GetAppId() and Me(), reads what it
// keeps.
MMAdapter::MMAdapter(const Parameters& parameters)
    : NetworkAdapter(parameters),
      _bridge(Config::settings().pageElementId, Config::settings().mailruPrivateKey),
      _restLib({.address = Config::settings().mailruApi,
                .appId = GetAppId(),
                .sessionKey = parameter("session_key"),
                .userId = Me(),
                .privateKey = Config::settings().mailruPrivateKey}) {}

void MMAdapter::InviteFriends(const std::string& /*message*/) {
    _bridge.call("mailru.app.friends.invite", {});
}

SocialProfileVO MMAdapter::readProfile(const Json& record) {
    constexpr int MALE = 0;
    SocialProfileVO profile = readCommonFields(record, {"uid", "link", "pic_small", "pic", "pic_big", "birthday"});
    // A missing "sex" reads as -1 and so does not count as male, unlike a missing gender in
    // FBAdapter.
    profile.isMan = record["sex"].asInteger(-1) == MALE;
    profile.City = record["location"]["city"]["name"].asText();
    profile.Country = record["location"]["country"]["name"].asText();
    return profile;
}

void MMAdapter::loadFriendIds(Friends which, Outcome<Uids> outcome, const StillWanted& /*wanted*/) {
    // With "ext" at 0 the reply lists bare ids, which readIds takes; at 1 it carries whole
    // profiles, as loadFriendProfiles needs.
    _restLib.CallMethod({{"method", friendsMethod(which)}, {"ext", "0"}}, reading(std::move(outcome), readIds));
}

void MMAdapter::loadFriendProfiles(Friends which, Outcome<Profiles> outcome) {
    callForProfiles({{"method", friendsMethod(which)}, {"ext", "1"}}, std::move(outcome));
}

void MMAdapter::loadProfiles(const std::string& uids, Outcome<Profiles> outcome, const StillWanted& /*wanted*/) {
    callForProfiles({{"method", "users.getInfo"}, {"uids", uids}}, std::move(outcome));
}

void MMAdapter::callForProfiles(platform::Fields parameters, Outcome<Profiles> outcome) {
    _restLib.CallMethod(std::move(parameters), reading(std::move(outcome), [](const Json& reply) {
                            return readProfiles(reply, readProfile);
                        }));
}

void MMAdapter::PostToWall(const std::string& message, const std::string& /*picture*/) {
    publish("mailru.common.stream.post", Json::object(), message);
}

void MMAdapter::SendNotification(const std::string& message, const std::string& uid, const std::string& picture) {
    Json entry = Json().set("uid", uid);
    // The key is left out when there is no picture, so that no empty address is sent.
    if (!picture.empty()) entry.set("img_url", picture);
    publish("mailru.common.guestbook.post", std::move(entry), message);
}

// Takes the entry by value and completes it, so callers set just what is special to their
// function, such as "uid" for the guestbook.
void MMAdapter::publish(const std::string& function, Json entry, const std::string& message) {
    entry.set("title", Config::settings().mailruPostTitle).set("text", message);
    // These functions expect to be given a callback.
    _bridge.call(function, {std::move(entry)}, [](const std::string&) {});
}

}  // namespace game
