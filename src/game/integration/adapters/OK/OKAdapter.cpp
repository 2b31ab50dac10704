/*
 * Serves the game through OK's REST API and the dialogs of the hosting page. Friends' profiles
 * take two steps: a list of ids, then the profiles of those ids, one group after another. A wall
 * post needs both sides: it is queued, its signature is shown in a dialog, and the answer's data
 * goes into the call that publishes it. `_unconfirmed` ties these steps together, and its first
 * post stays there until its dialog is answered or withdrawn.
 */
#include "game/integration/adapters/OK/OKAdapter.h"

#include <algorithm>

namespace game {
namespace {

using engine::Json;

// A field that `readProfile` reads has to be requested here too.
constexpr const char* PROFILE_FIELDS =
    "uid,first_name,last_name,url_profile,gender,pic_1,pic_2,pic_3,birthday,location";
// Goes both into the signed parameters and to the dialog, so the two name the same method.
constexpr const char* PUBLISH = "stream.publish";

/// One method answers the list itself, and another wraps it.
const Json& idListOf(const Json& reply) {
    return reply.isArray() ? reply : reply["uids"];
}

}  // namespace

// The base is built first, so its parameters can be read here. "fb.do" is appended without a
// separator, so `api_server` has to end with its own slash.
OKAdapter::OKAdapter(const Parameters& parameters)
    : NetworkAdapter(parameters),
      _bridge(parameter("apiconnection"), [this](const OKBridge::Event& event) { onBridgeEvent(event); }),
      _restLib({.address = parameter("api_server") + "fb.do",
                .applicationKey = GetAppId(),
                .sessionKey = parameter("session_key"),
                .secret = parameter("session_secret_key")}) {}

std::string OKAdapter::GetReferalId() const {
    // A `referer` that comes with another `refplace` does not count as an invitation.
    return parameter("refplace") == "friend_invitation" ? parameter("referer") : "";
}

SocialProfileVO OKAdapter::readProfile(const Json& record) {
    SocialProfileVO profile = readCommonFields(record, {"uid", "url_profile", "pic_1", "pic_2", "pic_3", "birthday"});
    // A null gender counts as male; a text other than "male" does not.
    profile.isMan = record["gender"].isNull() || record["gender"].asText() == "male";
    profile.City = record["location"]["city"].asText();
    profile.Country = record["location"]["country"].asText();
    return profile;
}

void OKAdapter::loadFriendIds(Friends which, Outcome<Uids> outcome, const StillWanted& /*wanted*/) {
    _restLib.CallMethod({{"method", friendsMethod(which)}},
                        reading(std::move(outcome), [](const Json& reply) { return readIds(idListOf(reply)); }));
}

void OKAdapter::loadFriendProfiles(Friends which, Outcome<Profiles> outcome) {
    _restLib.CallMethod({{"method", friendsMethod(which)}}, [this, outcome](const std::optional<Json>& reply) {
        if (!reply) return outcome(std::nullopt);
        loadGroups(readIds(idListOf(*reply)).value_or(Uids()), {}, outcome);
    });
}

void OKAdapter::loadProfiles(const std::string& uids, Outcome<Profiles> outcome, const StillWanted& /*wanted*/) {
    _restLib.CallMethod({{"method", "users.getInfo"}, {"uids", uids}, {"fields", PROFILE_FIELDS}},
                        reading(std::move(outcome), [](const Json& reply) {
                            // A null reply means that there are no profiles, not that the call
                            // failed.
                            return reply.isNull() ? Profiles() : readProfiles(reply, readProfile);
                        }));
}

void OKAdapter::loadGroups(std::span<const std::string> ids, Profiles loaded, Outcome<Profiles> outcome) {
    if (ids.empty()) return outcome(std::move(loaded));
    // With a limit of 100, for example, 250 ids would go as 100, 100 and 50, each group sent when
    // the one before has been answered.
    const auto group = ids.first(std::min(ids.size(), MAX_IDS_PER_REQUEST));
    const auto rest = ids.subspan(group.size());
    // `ids` only views the caller's list, which may be gone when the reply comes, so the lambda
    // owns a copy of the rest.
    loadProfiles(joinIds(group),
                 [this, rest = Uids(rest.begin(), rest.end()), loaded = std::move(loaded),
                  outcome = std::move(outcome)](const std::optional<Profiles>& profiles) mutable {
                     // One failed group fails the whole request; the profiles loaded so far are
                     // dropped.
                     if (!profiles) return outcome(std::nullopt);
                     loaded.insert(loaded.end(), profiles->begin(), profiles->end());
                     loadGroups(rest, std::move(loaded), outcome);
                 },
                 {});
}

void OKAdapter::PostToWall(const std::string& message, const std::string& picture) {
    const Json media = Json::array({Json().set("src", picture).set("type", "image")});
    const std::string attachment = Json().set("caption", message).set("media", media).dump();
    _unconfirmed.push_back({message, {{"method", PUBLISH}, {"message", message}, {"attachment", attachment}}});
    // Only a post that finds the queue empty opens its dialog here. With A waiting, B makes the
    // size 2 and is asked about once A's answer has removed A.
    if (_unconfirmed.size() == 1) askForConfirmation();
}

void OKAdapter::askForConfirmation() {
    // The queue must not be empty here. The post stays in it, as the answer will need the same
    // parameters that are signed now.
    const Post& post = _unconfirmed.front();
    _bridge.showConfirmation(PUBLISH, post.message, _restLib.signatureFor(post.parameters));
}

void OKAdapter::onBridgeEvent(const OKBridge::Event& event) {
    // The invite and notification dialogs report their ends through the same callback.
    if (_unconfirmed.empty() || event.method != OKBridge::CONFIRMATION) return;
    const Post& post = _unconfirmed.front();
    // An answer other than "ok" drops the post unpublished. The call comes before `pop_front`,
    // which ends the life of `post`.
    if (event.result == "ok" && !post.isCanceled) _restLib.callConfirmed(post.parameters, event.data);
    _unconfirmed.pop_front();
    if (!_unconfirmed.empty()) askForConfirmation();
}

void OKAdapter::CancelPosts() {
    if (_unconfirmed.empty()) return;
    // The first post is kept for now, as its dialog may be open. The check above matters: an empty
    // queue has no `begin() + 1`.
    _unconfirmed.erase(_unconfirmed.begin() + 1, _unconfirmed.end());
    // A withdrawn call had not reached the page, so no answer will come to remove the post, and
    // the queue must be emptied here.
    if (_bridge.withdraw(OKBridge::CONFIRMATION)) {
        _unconfirmed.clear();
    } else {
        // The open dialog's answer is still to come, and must not be taken for the next post's.
        _unconfirmed.front().isCanceled = true;
    }
}

void OKAdapter::SendNotification(const std::string& message, const std::string& uid, const std::string& /*picture*/) {
    _restLib.CallMethod({{"method", "notifications.sendSimple"}, {"uid", uid}, {"text", message}}, nullptr);
}

}  // namespace game
