/*
 * Opens a user's page: by id through a page call on NEXT_GAME, by the profile's address in the
 * browser elsewhere.
 */
#include "game/integration/core/SocialProfileVO.h"

#include "game/integration/IntegrationProxy.h"
#include "game/util/Browser.h"

namespace game {

void SocialProfileVO::GotoUserPage() const {
    if (IntegrationProxy::socialNetworkType() == SocialNetworkTypes::NEXT_GAME) {
        callPage("users.showProfile", {Uid});
    } else {
        openInBrowser(UrlProfile);
    }
}

}  // namespace game
