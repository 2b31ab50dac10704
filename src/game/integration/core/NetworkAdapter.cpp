/*
 * Turns the public requests for friends and profiles into calls of the virtual load functions,
 * which a network's adapter implements. The caller's callbacks are wrapped into a single outcome
 * that takes an optional result. Where the caller gets a handle, the outcome is wrapped once more,
 * so that it falls silent when the handle goes. The static helpers below serve the adapters in
 * reading the replies that end in those outcomes.
 */
#include "game/integration/core/NetworkAdapter.h"

#include <memory>

namespace game {
namespace {

// Without `failed` an empty result is dropped in silence; only GetProfiles() passes one on.
template <class Result>
Outcome<Result> answering(std::function<void(const Result&)> done, std::function<void()> failed = {}) {
    return [done = std::move(done), failed = std::move(failed)](const std::optional<Result>& result) {
        if (result) {
            done(*result);
        } else if (failed) {
            failed();
        }
    };
}

/// A request's handle, and what says whether the handle is still held.
std::pair<platform::Handle, StillWanted> holding() {
    // The closure in the handle keeps the only strong reference once this function returns.
    // `wanted` has a weak one, so it turns false when the handle runs or destroys its closure.
    auto awaited = std::make_shared<bool>(true);
    StillWanted wanted = [weak = std::weak_ptr(awaited)] { return !weak.expired(); };
    return {platform::Handle([awaited]() mutable { awaited.reset(); }), std::move(wanted)};
}

/// Passes the outcome on only while it is wanted.
template <class Result>
Outcome<Result> whileWanted(StillWanted wanted, Outcome<Result> outcome) {
    return [wanted = std::move(wanted), outcome = std::move(outcome)](const std::optional<Result>& result) {
        // Asked when the result arrives, not when the request is made, so a handle released in
        // between still silences it.
        if (wanted()) outcome(result);
    };
}

}  // namespace

platform::Handle NetworkAdapter::GetAppFriends(UidsCallback done) {
    auto [request, wanted] = holding();
    loadFriendIds(Friends::APP_USERS, whileWanted(wanted, answering(std::move(done))), wanted);
    // A structured binding is not moved implicitly on return, hence the explicit move.
    return std::move(request);
}

void NetworkAdapter::GetAppFriendProfiles(ProfilesCallback done) {
    loadFriendProfiles(Friends::APP_USERS, answering(std::move(done)));
}

void NetworkAdapter::GetFriends(UidsCallback done) {
    // No handle is given out here, so the request can't be withdrawn and the empty `wanted`
    // suffices.
    loadFriendIds(Friends::ALL, answering(std::move(done)), {});
}

void NetworkAdapter::GetFriendProfiles(ProfilesCallback done) {
    loadFriendProfiles(Friends::ALL, answering(std::move(done)));
}

platform::Handle NetworkAdapter::GetProfiles(const std::string& uids, ProfilesCallback done,
                                             std::function<void()> failed) {
    auto [request, wanted] = holding();
    loadProfiles(uids, whileWanted(wanted, answering(std::move(done), std::move(failed))), wanted);
    return std::move(request);
}

std::string NetworkAdapter::parameter(const std::string& name) const {
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? "" : found->second;
}

std::string NetworkAdapter::friendsMethod(Friends which) {
    return which == Friends::APP_USERS ? "friends.getAppUsers" : "friends.get";
}

SocialProfileVO NetworkAdapter::readCommonFields(const engine::Json& record, const ProfileKeys& keys) {
    // An empty key leaves its field empty without a look into the record.
    const auto text = [&](std::string_view key) { return key.empty() ? "" : record[key].asText(); };
    return {.Uid = text(keys.uid),
            .FirstName = text("first_name"),
            .LastName = text("last_name"),
            .UrlProfile = text(keys.page),
            .PicSmall = text(keys.picSmall),
            .PicMedium = text(keys.picMedium),
            .PicBig = text(keys.picBig),
            .BirthDate = text(keys.birthDate)};
}

std::optional<Profiles> NetworkAdapter::readProfiles(const engine::Json& list,
                                                     SocialProfileVO (*readProfile)(const engine::Json&)) {
    if (!list.isArray()) return std::nullopt;
    Profiles profiles;
    for (const engine::Json& record : list.items()) {
        // One record without an id voids the whole list, whereas a list without records is a
        // valid, empty result.
        if (profiles.emplace_back(readProfile(record)).Uid.empty()) return std::nullopt;
    }
    return profiles;
}

}  // namespace game
