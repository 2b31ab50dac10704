/*
 * Signs the player in on construction and reports scores afterwards. The service pointer is null
 * off iOS, which turns every submission there into a no-op.
 */
#include "game/helper/GameCenterHelper.h"

#include "game/app/Config.h"
#include "game/helper/Quietly.h"
#include "platform/DeviceServices.h"
#include "platform/Platform.h"
#include "platform/services/GameCenter.h"

namespace game {

GameCenterHelper::GameCenterHelper()
    : _service(Config::PLATFORM == Config::IOS ? platform::current().services().gameCenter : nullptr) {
    if (!_service) return;
    const auto signIn = [this] {
        _service->init();
        _service->authenticate();
    };
    // If either sign-in call throws, init alone is tried once more, without authenticate.
    if (!quietly(signIn)) quietly([this] { _service->init(); });
}

void GameCenterHelper::submitScore(int score) {
    quietly([&] {
        if (_service && _service->isAuthenticated()) _service->reportScore(score, gameLeaderboard);
    });
}

}  // namespace game
