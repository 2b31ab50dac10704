#pragma once

#include <optional>

#include "game/integration/core/IDataAdapter.h"
#include "game/integration/core/RestClient.h"
#include "platform/PageBridge.h"

namespace game {

/// What the adapters share: the page parameters, the reading of replies, and the rule that a failure gets no answer.
class NetworkAdapter : public IDataAdapter {
public:
    using Parameters = platform::PageBridge::Parameters;

    explicit NetworkAdapter(Parameters parameters) : _parameters(std::move(parameters)) {}

    bool isAppUser() const override { return true; }
    platform::Handle GetAppFriends(UidsCallback done) final;
    void GetAppFriendProfiles(ProfilesCallback done) final;
    void GetFriends(UidsCallback done) final;
    void GetFriendProfiles(ProfilesCallback done) final;
    platform::Handle GetProfiles(const std::string& uids, ProfilesCallback done, std::function<void()> failed) final;
    void UploadToAlbum(const platform::Bytes& /*data*/, const std::string& /*name*/) final {}
    void ShowNotification(const std::string& /*message*/) override {}
    void CancelPosts() override {}

protected:
    enum class Friends { APP_USERS, ALL };

    /// The members of a user record that each network calls by another name.
    struct ProfileKeys {
        std::string_view uid, page, picSmall, picMedium, picBig, birthDate;
    };

    /// `wanted` tells a network that repeats a request when to stop.
    virtual void loadFriendIds(Friends which, Outcome<Uids> outcome, const StillWanted& wanted) = 0;
    virtual void loadFriendProfiles(Friends which, Outcome<Profiles> outcome) = 0;
    virtual void loadProfiles(const std::string& uids, Outcome<Profiles> outcome, const StillWanted& wanted) = 0;

    /// Empty when the page has not passed it.
    std::string parameter(const std::string& name) const;

    /// The method that lists these friends; the Russian networks agree on it.
    static std::string friendsMethod(Friends which);
    /// All of a profile but the sex and the place.
    static SocialProfileVO readCommonFields(const engine::Json& record, const ProfileKeys& keys);
    /// Nothing unless the value is a list of records that all have an id.
    static std::optional<Profiles> readProfiles(const engine::Json& list,
                                                SocialProfileVO (*readProfile)(const engine::Json&));

    /// Passes a reply on as `read` understands it. `read` gives nothing for a reply of the wrong shape.
    template <class Result, class Read>
    static Outcome<engine::Json> reading(Outcome<Result> outcome, Read read) {
        return [outcome = std::move(outcome), read](const std::optional<engine::Json>& reply) {
            outcome(reply ? read(*reply) : std::nullopt);
        };
    }

private:
    Parameters _parameters;
};

}  // namespace game
