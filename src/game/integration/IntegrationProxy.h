#pragma once

#include <memory>

#include "game/app/Singleton.h"
#include "game/integration/core/IDataAdapter.h"
#include "game/integration/core/ProfileQueue.h"
#include "game/integration/core/SocialNetworkTypes.h"
#include "platform/PageBridge.h"

namespace game {

/// Chooses the adapter of the page's social network, and holds it for the run.
class IntegrationProxy : public Singleton<IntegrationProxy> {
public:
    /// The first network that `type` or one of the parameters points to is taken. Later calls change nothing.
    static void init(const platform::PageBridge::Parameters& parameters, SocialNetworkTypes type);
    /// Null before `init`, and when nothing named a network.
    static IDataAdapter* adapter() { return getInstance()._adapter.get(); }
    static SocialNetworkTypes socialNetworkType() { return getInstance()._type; }

    /// See `ProfileQueue`. Without an adapter there is no answer.
    static void batchLoadProfiles(std::string_view uids, ProfileQueue::Callback callback);
    static void cancelRequestByCallback(const ProfileQueue::Callback& callback);

private:
    friend Singleton;
    IntegrationProxy() = default;

    bool _initialised = false;
    SocialNetworkTypes _type = SocialNetworkTypes::NONE;
    std::unique_ptr<IDataAdapter> _adapter;
    std::unique_ptr<ProfileQueue> _queue;
};

}  // namespace game
