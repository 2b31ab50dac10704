/*
 * Picks one social network from the page's parameters or an explicit type, then builds its adapter
 * and a profile queue on top of it. The static calls forward to that queue and do nothing while
 * there is none.
 */
#include "game/integration/IntegrationProxy.h"

#include "game/integration/adapters/FB/FBAdapter.h"
#include "game/integration/adapters/MM/MMAdapter.h"
#include "game/integration/adapters/OK/OKAdapter.h"
#include "game/integration/adapters/VK/VKAdapter.h"

namespace game {
namespace {

template <class Adapter>
std::unique_ptr<IDataAdapter> make(const NetworkAdapter::Parameters& parameters) {
    return std::make_unique<Adapter>(parameters);
}

// One network, with the page parameter that gives it away. The spacing is handed to the profile
// queue.
struct Rule {
    SocialNetworkTypes type;
    const char* tellingParameter;
    std::unique_ptr<IDataAdapter> (*makeAdapter)(const NetworkAdapter::Parameters&);
    platform::Milliseconds requestSpacing = 0;
};

// Order matters, as the first match wins: a page with both "app_id" and "api_id" gets MY_WORLD,
// even if the type says VKONTAKTE.
constexpr Rule RULES[]{
    {SocialNetworkTypes::MY_WORLD, "app_id", make<MMAdapter>},
    {SocialNetworkTypes::VKONTAKTE, "api_id", make<VKAdapter>, 300},
    {SocialNetworkTypes::FACEBOOK, "access_token", make<FBAdapter>},
    {SocialNetworkTypes::ODNOKLASSNIKI, "application_key", make<OKAdapter>},
};

}  // namespace

void IntegrationProxy::init(const platform::PageBridge::Parameters& parameters, SocialNetworkTypes type) {
    IntegrationProxy& self = getInstance();
    // The flag is set before the search, so a first call that finds no network also rules out a
    // later choice.
    if (std::exchange(self._initialised, true)) return;
    for (const Rule& rule : RULES) {
        if (type != rule.type && !parameters.contains(rule.tellingParameter)) continue;
        self._type = rule.type;
        self._adapter = rule.makeAdapter(parameters);
        self._queue = std::make_unique<ProfileQueue>(*self._adapter, rule.requestSpacing);
        return;
    }
}

void IntegrationProxy::batchLoadProfiles(std::string_view uids, ProfileQueue::Callback callback) {
    if (const auto& queue = getInstance()._queue) queue->load(uids, std::move(callback));
}

void IntegrationProxy::cancelRequestByCallback(const ProfileQueue::Callback& callback) {
    if (const auto& queue = getInstance()._queue) queue->cancel(callback);
}

}  // namespace game
