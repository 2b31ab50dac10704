/*
 * Sets up the rating prompt on construction, records the player's answer in the RATER option, and
 * passes significant events on. OFF in that option means that the player has rated, and it is read
 * again before each event, so an answer given during this run stops further counting.
 */
#include "game/helper/RaterHelper.h"

#include "game/app/Config.h"
#include "game/app/DeploymentSettings.h"
#include "game/app/Language.h"
#include "game/helper/OptionsManager.h"
#include "game/helper/Quietly.h"
#include "platform/DeviceServices.h"
#include "platform/Platform.h"
#include "platform/services/RatingService.h"

namespace game {
namespace {

/// Null also once the player has rated.
platform::RatingService* serviceIfWanted() {
    // RATER defaults to ON, so a player who has never answered still gets the prompt.
    const bool hasRated = OptionsManager::getInstance().getOption(OptionsManager::RATER) == OptionsManager::OFF;
    return hasRated ? nullptr : platform::current().services().rating;
}

std::string storeId() {
    if (Config::PLATFORM == Config::ANDROID) return Config::settings().androidPackageId;
    return Config::PLATFORM == Config::IOS ? Config::settings().appStoreId : "";
}

}  // namespace

RaterHelper::RaterHelper() {
    platform::RatingService* service = serviceIfWanted();
    if (!service) return;
    quietly([&] {
        service->setUp({.eventsUntilPrompt = 1,
                        .title = Language::getText("backgammon"),
                        .timeBeforeReminding = 5,
                        .message = Language::getText("raterDescription"),
                        .storeId = storeId()});
        // Connected before applicationLaunched, so that an answer given from then on is stored. A
        // refusal stores ON, which leaves the prompt wanted.
        _answerListener = service->answered.connect([](bool rated) {
            OptionsManager::getInstance().changeOptions(OptionsManager::RATER,
                                                        rated ? OptionsManager::OFF : OptionsManager::ON);
        });
        service->applicationLaunched();
    });
}

void RaterHelper::significant() {
    if (platform::RatingService* service = serviceIfWanted()) quietly([service] { service->significantEvent(); });
}

}  // namespace game
