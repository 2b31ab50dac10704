#pragma once

#include "game/app/Config.h"
#include "game/app/DeploymentSettings.h"
#include "services/RecordingKits.h"
#include "support/ClientTest.h"

namespace game {

/// The whole client, on a phone that has the vendors' kits or in a page.
class ServicesTest : public support::ClientTest {
protected:
    /// Ends the client while the kits are still there.
    ~ServicesTest() override { prepare(); }

    void onPhone(const char* system) {
        prepare({.device = {.description = system, .language = "en", .deviceId = "phone-1"}});
        kits.install(platform().services());
    }

    /// In the page of a network, with the session that the stand-in has there.
    void inPageOf(std::string_view network, const char* flag) {
        prepare({.page = support::PageParameters{{flag, "true"}}, .language = Language::ENGLISH});
        platform().page()->addParameters(world().networks().session(network));
    }

    void returnFromTable() {
        root().switchScreen(Game::GAME_SCREEN);
        root().switchScreen(Game::ZONE_SCREEN);
        platform().settle();
    }

    static const DeploymentSettings& settings() { return Config::settings(); }

    support::RecordingKits kits;
};

}  // namespace game
