#pragma once

#include "game/integration/IDataAdapter.h"
#include "platform/PageBridge.h"

namespace game {

enum class SocialNetworkTypes { AUTO_DETECT = -1 };

/// Chooses and holds the adapter of the page's social network.
// SEAM
class IntegrationProxy {
public:
    static void init(const platform::PageBridge::Parameters& /*parameters*/, SocialNetworkTypes /*type*/) {}
    /// Null before `init`, and when the parameters name no network.
    static IDataAdapter* adapter() { return nullptr; }
};

}  // namespace game
